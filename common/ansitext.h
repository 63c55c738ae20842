#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// Windows-1252 text with CR LF line ends: the one format of every file and
// wire message of the system. Readers also accept LF alone.
namespace AnsiText {

QString decode(const QByteArray &bytes);
// Characters outside Windows-1252 become '?'; use canEncode() to refuse them first.
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

struct ReadResult {
    bool ok = false;
    QStringList lines;
    QString error;  // what went wrong, for the caller's message
};

// Splits at CR LF or LF. A final line end does not add an empty line;
// an empty line before it does (so "a\r\n\r\n" is two lines).
QStringList splitLines(const QByteArray &bytes);
QByteArray joinLines(const QStringList &lines);

ReadResult readLines(const QString &path);

// Writes each line followed by CR LF, atomically (see saveAtomically).
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Replaces the file as a whole or not at all. When the folder lets no
// temporary file be created (some SMB/CIFS shares), writes in place instead;
// a write that fails never falls back. Reports the failure in error.
bool saveAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Why a write to file failed, for a message. Qt 6.4 reports a full disk met
// while flushing as "Unknown error": that case is named as the system does,
// "No space left on device", when the file's disk has less room than the
// bytes still to write.
QString writeFailure(const QFileDevice &file, qint64 stillToWrite);

// Test seam for machines where a test may not mount a small file system:
// every save into folder (or below it) then fails in its write as on a full
// disk, after part of the bytes went out. An empty folder ends it.
void setFullDiskForTesting(const QString &folder);

}  // namespace AnsiText
