/*
 * Keeps a picture's one-line description in a UTF-8 text file beside the picture; read and write
 * both find that file through pathFor.
 */
#include "picturedescription.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Enough for a sentence or two; a longer file is not a description.
constexpr qint64 maxBytes = 2000;

}  // namespace

namespace PictureDescription {

QString pathFor(const QString &picturePath)
{
    return picturePath.isEmpty() ? QString() : picturePath + QStringLiteral(".txt");
}

QString read(const QString &picturePath)
{
    QFile file(pathFor(picturePath));
    if (picturePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // At most maxBytes are read, so a longer file is cut; simplified() folds line breaks and runs
    // of blanks into single blanks.
    return QString::fromUtf8(file.read(maxBytes)).simplified();
}

bool write(const QString &picturePath, const QString &description)
{
    const QString path = pathFor(picturePath);
    if (path.isEmpty())
        return false;
    const QString text = description.simplified();
    // An empty description means none: the file is removed, and a file already absent counts as
    // success.
    if (text.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8() + '\n');
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the previous description.
    return file.commit();
}

}  // namespace PictureDescription
