#pragma once

#include "questionimport.h"

#include <QList>
#include <QString>
#include <QStringList>

// GIFT, Moodle's question text format, for its multiple-choice questions:
// "::name:: question { =right ~wrong ~wrong }", questions apart by blank
// lines, "//" comment lines, "$CATEGORY:" lines, the special characters
// ~ = # { } : and backslash escaped by a backslash. UTF-8 text.
//
// Reading follows Moodle's reader. A question is multiple-choice when its
// answers hold a "~" (even with "->" in one); "=" and "~%100%" are right,
// "~" and "~%n%" with n of 0 or less wrong, text before the first "~" or "="
// a wrong answer too; partial credit counts as several right answers, and
// empty answers are left out. Feedback ("#...", the last "####...") and
// question names are dropped (a "::" never closed is dropped alone, so the
// text goes on after it); a missing-word question ("text {answers} text")
// gets "_____" where its answers stood; line breaks in a text become blanks.
// Each text has the format of its own marker ("[plain]", "[html]",
// "[moodle]", "[markdown]", in lower case), else the question's, else
// Moodle's default "moodle": HTML and Markdown texts lose their markup, and a
// question with a picture in them is skipped. True/false, short answer,
// matching, numerical and essay questions, descriptions and questions with
// answers in more than one place are skipped. The title is the last part of
// the first "$CATEGORY:", or else the file's name. Where Moodle refuses a
// file, Tessarin is more lenient: a blank line inside the braces does not end
// a question, and a "$CATEGORY:" line needs no blank line after it.
namespace GiftFormat {

QuestionImport read(const QString &path);
QuestionImport parse(const QStringList &lines, const QString &title);

// A text with the special characters escaped.
QString escape(const QString &text);

// "$CATEGORY: title" (when there is one), then each question in plain text
// format with its correct answer first and its non-empty wrong answers. A
// question without a wrong answer would read back as a short-answer question:
// it is left out, and left, when given, receives which were and why.
QStringList toLines(const QString &title, const QList<QuestionRecord> &records,
                    QList<QuestionImportText::LeftOut> *left = nullptr);
bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records,
           QString *error = nullptr, QList<QuestionImportText::LeftOut> *left = nullptr);

}  // namespace GiftFormat
