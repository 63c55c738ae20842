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
// Reading takes "=" and "~%100%" as right, "~" and "~%n%" with n of 0 or
// less as wrong (as in Moodle, only "~" answers carry a weight); partial
// credit counts as several right answers. Feedback
// ("#...", "####...") and question names are dropped; a missing-word question
// ("text {answers} text") gets "_____" where its answers stood; line breaks
// in a text become blanks; "[html]" texts lose their tags and entities.
// True/false, short answer, matching, numerical and essay questions and
// descriptions are skipped. The title is the last part of the first
// "$CATEGORY:", or else the file's name.
namespace GiftFormat {

QuestionImport read(const QString &path);
QuestionImport parse(const QStringList &lines, const QString &title);

// A text with the special characters escaped.
QString escape(const QString &text);

// "$CATEGORY: title" (when there is one), then each question in plain text
// format with its correct answer first and its non-empty wrong answers. A
// question without a wrong answer would read back as a short-answer question:
// it is left out, and left, when given, receives how many were.
QStringList toLines(const QString &title, const QList<QuestionRecord> &records, int *left = nullptr);
bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records,
           QString *error = nullptr, int *left = nullptr);

}  // namespace GiftFormat
