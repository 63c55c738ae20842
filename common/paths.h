#pragma once

#include <QString>
#include <QStringList>

// Paths inside the installation. Folder and file names are matched without
// regard to case on every platform ("CommonFiles" is "commonfiles"); a name
// that does not exist yet keeps the canonical spelling given by the caller.
namespace Paths {

// The folder of the running program (master, creator, startup).
QString programFolder();

// base joined with each part in turn, every part matched case-insensitively
// against what exists. Parts are single names, never paths.
QString resolve(const QString &base, const QStringList &parts);

// As resolve(), creating the missing folders. Returns an empty string when a
// folder cannot be created.
QString ensureFolder(const QString &base, const QStringList &parts);

// True for a plain file name: not empty, no folder separator, no drive,
// not "." or ".." (nor only dots and blanks), not a Windows device name
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension).
// Names read from files must pass this before use.
bool isBareFileName(const QString &name);

// True when path lies inside root and really there: no part of it below
// root is a symbolic link, junction or shortcut, so nothing done with path
// can reach a place a link leads to. root itself is trusted (the program's
// own folders); parts that do not exist yet pass, since whoever acts next
// creates them as real folders and files. Everything a program reads, moves,
// writes or deletes in a folder that others may write (commonfiles) passes
// this rule first.
bool isRealPathInside(const QString &root, const QString &path);

// The picture folder of a question file: its folder, "tessarinimages", then
// the file name followed by "images".
QString pictureFolder(const QString &questionFilePath);
QString pictureFolder(const QString &folder, const QString &fileName);

// The file a record's picture line names: the picture folder joined with the
// name, or an empty string when the record has no picture ("blank_picture" or
// an empty line) or the name is not a bare file name (a name read from a file
// never leads out of its picture folder).
QString picturePath(const QString &pictureFolder, const QString &pictureName);

// Full path of a program of the installation ("master", "student", ...),
// with ".exe" on Windows.
QString programPath(const QString &folder, const QString &program);

// Well-known places of the installation.
QString questionsFolder(const QString &programFolder);
QString commonFilesFolder(const QString &programFolder);
QString slotFolder(const QString &programFolder, int slot);

}  // namespace Paths
