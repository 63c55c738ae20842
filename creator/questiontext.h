#pragma once

#include <QString>

// Hints of the question editor.
namespace QuestionText {

// The hint shown when a character that a question file cannot hold
// (AnsiText::firstUnwritable) is typed or pasted.
QString unkeepableHint(const QString &character);
// The hint shown beside a question too long to be read whole on the game
// screen at 1024 x 768 (QuestionFit decides).
QString tooLongHint();

}  // namespace QuestionText
