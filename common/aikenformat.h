#pragma once

#include "questionimport.h"

#include <QList>
#include <QString>
#include <QStringList>

// Aiken, Moodle's plain multiple-choice format: the question on a line, its
// answers on lines "A. text" or "A) text", then "ANSWER: letter"; blank
// lines between questions are optional. UTF-8 text.
//
// Reading: a question's first line is always its text (even when it looks
// like an answer); further text lines before the first answer continue it.
// "ANSWER:" may be in any case. Blanks around texts are dropped.
namespace AikenFormat {

QuestionImport read(const QString &path);
// The file's lines; title is what the result's title becomes.
QuestionImport parse(const QStringList &lines, const QString &title);

// Each question with its correct answer as "A." and its non-empty wrong
// answers after it. A question without a wrong answer, or one that begins
// like the ANSWER line, cannot be written and is left out; left, when given,
// receives how many were. The title has no
// place in the format (the file's name carries it).
QStringList toLines(const QList<QuestionRecord> &records, int *left = nullptr);
bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records,
           QString *error = nullptr, int *left = nullptr);

}  // namespace AikenFormat
