/*
 * Builds paths inside the installation and checks names and paths read from files before they are
 * used. resolve and ensureFolder pass the parts one at a time through matchEntry, so each part is
 * matched inside the spelling already found for the one before it. The picture, questions,
 * commonfiles and slot folders are all built on resolve. isBareFileName and isRealPathInside are
 * the checks for names and paths that come from files.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The exact name is tried first, and only then is the folder listed and the first entry equal
// without regard to case returned. A name that matches nothing comes back as given, so folders
// made later get the caller's spelling.
QString matchEntry(const QString &base, const QString &name)
{
    const QDir dir(base);
    if (dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

}  // namespace

namespace Paths {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString resolve(const QString &base, const QStringList &parts)
{
    QString path = base;
    for (const QString &part : parts)
        path = QDir(path).filePath(matchEntry(path, part));
    return QDir::cleanPath(path);
}

QString ensureFolder(const QString &base, const QStringList &parts)
{
    QString path = base;
    for (const QString &part : parts) {
        path = QDir(path).filePath(matchEntry(path, part));
        // Stops at the first part that is not a folder and cannot be created, and returns empty;
        // folders created before that part stay in place.
        if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
            return {};
    }
    return QDir::cleanPath(path);
}

bool isBareFileName(const QString &name)
{
    // Only dots and blanks: ".", "..", and names Windows trims to nothing.
    if (name.isEmpty() || std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u' '; }))
        return false;
    // Separators and ":" rule out folders and drive prefixes such as "C:x", and the check below
    // 0x20 rules out control characters.
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    // Windows opens a device, not a file, for these names, whatever the
    // extension and with trailing blanks ("nul.jpg", "COM1 .gif").
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9]|conin\\$|conout\\$) *(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return !device.match(name).hasMatch();
}

bool isRealPathInside(const QString &root, const QString &path)
{
    if (root.isEmpty() || path.isEmpty())
        return false;
    // Both paths are made absolute and clean before comparing. "sub/x" goes on; ".", "..", "../x"
    // and an absolute result (another drive on Windows) are not inside root.
    const QString base = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString relative = QDir(base).relativeFilePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..") ||
        relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return false;
    QString walked = base;
    // Each step from root down is checked, so a link at any depth rejects the whole path.
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked = QDir(walked).filePath(part);
        const QFileInfo info(walked);
        // isSymLink() also covers Windows shortcuts; a junction is a folder link.
        if (info.isSymLink() || info.isJunction())
            return false;
        // Nothing below a part that does not exist can exist, so no link can follow and the walk
        // ends here.
        if (!info.exists())
            return true;
    }
    return true;
}

QString pictureFolder(const QString &questionFilePath)
{
    const QFileInfo info(questionFilePath);
    return pictureFolder(info.path(), info.fileName());
}

QString pictureFolder(const QString &folder, const QString &fileName)
{
    // For "/q/geo.txt" this gives "/q/tessarinimages/geo.txtimages", each part matched without
    // regard to case.
    return resolve(folder, {QStringLiteral("tessarinimages"), fileName + QStringLiteral("images")});
}

QString picturePath(const QString &pictureFolder, const QString &pictureName)
{
    // An empty name fails isBareFileName, so it also gives an empty result.
    if (pictureFolder.isEmpty() || pictureName == QLatin1String("blank_picture") || !isBareFileName(pictureName))
        return {};
    return resolve(pictureFolder, {pictureName});
}

QString programPath(const QString &folder, const QString &program)
{
#ifdef Q_OS_WIN
    // Joined directly rather than through resolve, so the program name keeps the case the caller
    // gives.
    return QDir(folder).filePath(program + QStringLiteral(".exe"));
#else
    return QDir(folder).filePath(program);
#endif
}

QString questionsFolder(const QString &programFolder)
{
    return resolve(programFolder, {QStringLiteral("questions")});
}

QString commonFilesFolder(const QString &programFolder)
{
    return resolve(programFolder, {QStringLiteral("commonfiles")});
}

QString slotFolder(const QString &programFolder, int slot)
{
    // Slot 3 gives "gamedata/game3" under the program folder.
    return resolve(programFolder, {QStringLiteral("gamedata"), QStringLiteral("game%1").arg(slot)});
}

}  // namespace Paths
