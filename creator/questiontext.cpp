#include "questiontext.h"

#include "ansitext.h"

#include <QCoreApplication>

namespace QuestionText {

QString firstUnkeepable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!AnsiText::canEncode(character))
            return character;
        i += length - 1;
    }
    return {};
}

QString unkeepableHint(const QString &character)
{
    return QCoreApplication::translate("QuestionText", "The character \"") + character +
           QCoreApplication::translate("QuestionText", "\" cannot be kept in a question file. Please write it another way.");
}

QString tooLongHint()
{
    return QCoreApplication::translate("QuestionText",
                                       "This question will not fit the game screen at 1024x768 without scrolling. "
                                       "Please make it shorter.");
}

}  // namespace QuestionText
