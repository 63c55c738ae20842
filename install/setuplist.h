#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The list of files to install, setup.lst: one path a line, relative to the
// distribution folder, with "\" (or "/") between the names; the same path
// names the copy's place under the installation folder. The paths come from
// a file, so each is checked before it touches the file system.
namespace SetupList {

// One line of the list: its names, or why it is refused.
struct Entry {
    QString text;       // the line as written
    QStringList parts;  // folder names then the file name, when accepted
    QString refusal;    // why it is refused; empty when accepted

    bool accepted() const { return refusal.isEmpty(); }
};

// Refuses an absolute path, a drive, "." or "..", an empty name (as in "a\\b"
// or a trailing "\"), control characters and the device names of Windows
// (CON, NUL, COM1, ... with or without an extension).
Entry check(const QString &line);

struct ReadResult {
    bool ok = false;
    QList<Entry> entries;  // blank lines are left out
    QString error;         // why the list could not be read
};

ReadResult read(const QString &path);

}  // namespace SetupList
