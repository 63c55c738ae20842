/*
 * Builds one line of prefix and path that fits a pixel width, giving up the folder's middle before
 * any of the file name.
 */
#include "pathelide.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

#include <algorithm>

namespace PathElide {

QString text(const QFontMetrics &metrics, int width, const QString &prefix, const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    const QString whole = prefix + native;
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString tail = QDir::separator() + name;
    // The folder is the native path without the separator and name, e.g. /home/u/quiz.que gives
    // /home/u.
    const QString folder = native.left(native.size() - tail.size());
    const int room = width - metrics.horizontalAdvance(prefix + tail);
    const QString ellipsis(QChar(0x2026));
    // If not even an ellipsis fits before the name, the folder is dropped and the ellipsis plus
    // name is elided as one string in the width after the prefix, never below 0.
    if (room >= metrics.horizontalAdvance(ellipsis))
        return prefix + metrics.elidedText(folder, Qt::ElideMiddle, room) + tail;
    return prefix + metrics.elidedText(ellipsis + tail, Qt::ElideMiddle,
                                       std::max(0, width - metrics.horizontalAdvance(prefix)));
}

}  // namespace PathElide
