#pragma once

#include "questionimport.h"

#include <QList>
#include <QString>
#include <QStringList>

// Aiken, Moodle's plain multiple-choice format: the question on a line, its
// answers on lines "A. text" or "A) text", then "ANSWER: letter"; blank
// lines between questions are optional. UTF-8 text.
//
// Reading follows Moodle's reader: a line of fewer than two characters is
// passed over; a capital letter and "." or ")" start an answer, with or
// without a blank after them; the first letter after "ANSWER:" names the
// right answer ("ANSWER: B." and "ANSWER: B) 4" name B); a last question the
// file ends before its ANSWER line is skipped. Where Moodle would refuse the
// file, Tessarin is more lenient: a question's first line is always its text
// (even when it looks like an answer), further text lines before the first
// answer continue it, and a lower-case "answer:" line ends a question that has
// its answers. An ANSWER line that lists several letters ("A, C") is skipped
// as several right answers. Blanks around texts are dropped.
namespace AikenFormat {

QuestionImport read(const QString &path);
// The file's lines; title is what the result's title becomes.
QuestionImport parse(const QStringList &lines, const QString &title);

// Each question with its correct answer as "A." and its non-empty wrong
// answers after it. A question that Moodle would not read as it is cannot be
// written and is left out: one without a wrong answer, and one whose text
// Moodle takes for another line (an answer, the ANSWER line, or a line too
// short to count). left, when given, receives which were and why. The title
// has no place in the format (the file's name carries it).
QStringList toLines(const QList<QuestionRecord> &records, QList<QuestionImportText::LeftOut> *left = nullptr);
bool write(const QString &path, const QList<QuestionRecord> &records, QString *error = nullptr,
           QList<QuestionImportText::LeftOut> *left = nullptr);

}  // namespace AikenFormat
