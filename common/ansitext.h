#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// The text of every file and wire message of the system, with CR LF line
// ends (readers also accept LF alone). Text that fits Windows-1252 keeps the
// bytes it always had; other text is UTF-8, which a file announces with a
// byte order mark and a wire message by being valid UTF-8 (see decode()).
// Nothing is ever replaced by '?'.
namespace AnsiText {

// ---- code pages of unmarked files ----
// Files without a byte order mark written by older installations are in the
// code page of the machine that wrote them: Windows-1252 in Western Europe,
// 1250 for Polish or Czech, 1251 for Cyrillic, 1253 for Greek, 1254 for Turkish.
constexpr int defaultCodePage = 1252;
bool isReadableCodePage(int codePage);
// The code page unmarked files are read in: the environment variable
// TESSARIN_CODEPAGE (a trial, tests), the per-user setting "codepage" of
// QSettings("Tessarin", "Tessarin"), the line "codepage=" of tessarin.ini in
// the program folder (the installation's setting), else 1252. A value that
// is no readable code page is passed over. Read once.
int unmarkedCodePage();
// Replaces the setting for this program run; 0 returns to the setting.
void setUnmarkedCodePage(int codePage);
// bytes read in one of the readable code pages.
QString decode(QByteArrayView bytes, int codePage);

// ---- one text: the wire's rule ----
// True when every character has a byte in Windows-1252.
bool canEncode(const QString &text);
// Text that fits Windows-1252 as its 1252 bytes, any other text as UTF-8.
QByteArray encode(const QString &text);
// The reverse: bytes that are valid UTF-8 and decode to a text beyond
// Windows-1252 are UTF-8, all other bytes Windows-1252. Never fails.
QString decode(QByteArrayView bytes);
// True when decode(encode(text)) gives text back. Only a Windows-1252 text
// whose every accented letter pairs with the next character into a UTF-8
// sequence ("ß…" is the bytes of "߅") does not; the name rule refuses such names.
bool survivesWire(const QString &text);

// ---- files ----
// The first character of text that no line of a file can hold as it is, or
// an empty string: a line break or another control character (a tab is
// kept), or half of a surrogate pair without its other half. Any letter,
// sign or script is kept.
QString firstUnwritable(const QString &text);

struct ReadResult {
    bool ok = false;
    QStringList lines;
    QString error;  // what went wrong, for the caller's message
};

// Splits at CR LF or LF. A final line end does not add an empty line;
// an empty line before it does (so "a\r\n\r\n" is two lines). Bytes that
// begin with a byte order mark are UTF-8 (a damaged sequence reads as
// U+FFFD), other bytes are read in unmarkedCodePage().
QStringList splitLines(const QByteArray &bytes);
// Each line followed by CR LF: in Windows-1252 when every line fits it (and
// reads back the same in unmarkedCodePage()), else UTF-8 after a byte order mark.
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
