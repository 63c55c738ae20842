#include "ansitext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == c)
            return int(0x80 + i);
    return -1;
}

QString &fullDiskFolder()
{
    static QString folder;
    return folder;
}

bool onFullDisk(const QString &path)
{
    const QString &folder = fullDiskFolder();
    if (folder.isEmpty())
        return false;
    const QString file = QFileInfo(path).absoluteFilePath();
    return file.startsWith(folder + u'/');
}

}  // namespace

namespace AnsiText {

QString decode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const int b = encodeChar(c.unicode());
        *out++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool canEncode(const QString &text)
{
    for (const QChar c : text)
        if (encodeChar(c.unicode()) < 0)
            return false;
    return true;
}

QStringList splitLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        qsizetype stop = end;
        if (!last && stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(decode(bytes.mid(start, stop - start)));
        start = end + 1;
    }
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

ReadResult readLines(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.lines = splitLines(bytes);
    result.ok = true;
    return result;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return saveAtomically(path, joinLines(lines), error);
}

bool saveAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and renames it over the target on
    // commit. With the direct-write fallback it writes in place only when the
    // temporary file cannot be created; a failed write is never committed.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (onFullDisk(path)) {
        file.write(bytes.left(bytes.size() / 2));
        if (error)
            *error = QCoreApplication::translate("AnsiText", "No space left on device");
        file.cancelWriting();
        return false;
    }
    // The bytes may still sit in the file's buffer after write(); a failed
    // flush at commit() does not stop the rename (seen with Qt 6.4 on a full
    // disk: the target became an empty file and commit() reported success).
    // So they are flushed, and checked, before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = writeFailure(file, bytes.size());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString writeFailure(const QFileDevice &file, qint64 stillToWrite)
{
    const QString reported = file.errorString();
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    const bool full = disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < stillToWrite;
    if (full && (reported.isEmpty() || reported == QLatin1String("Unknown error")
                 || reported == QCoreApplication::translate("QIODevice", "Unknown error")))
        return QCoreApplication::translate("AnsiText", "No space left on device");
    return reported.isEmpty() ? QCoreApplication::translate("AnsiText", "Unknown error") : reported;
}

void setFullDiskForTesting(const QString &folder)
{
    fullDiskFolder() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

}  // namespace AnsiText
