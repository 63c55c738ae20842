/*
 * Builds the question editor's translated hints; the refused character is joined between two
 * separately translated fragments, so each half can be worded on its own.
 */
#include "questiontext.h"

#include <QCoreApplication>

namespace QuestionText {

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
