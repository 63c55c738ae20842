#pragma once

#include <QString>

// What a question file can hold, checked before the text reaches it: the
// file is Windows-1252, so any other character would be written as "?"
// while the editor still showed the original.
namespace QuestionText {

// The first character of text that a question file cannot hold (a whole
// surrogate pair for characters beyond the basic plane), or an empty string.
QString firstUnkeepable(const QString &text);
// The hint shown when such a character is typed or pasted.
QString unkeepableHint(const QString &character);
// The hint shown beside a question too long to be read whole on the game
// screen at 1024 x 768 (QuestionFit decides).
QString tooLongHint();

}  // namespace QuestionText
