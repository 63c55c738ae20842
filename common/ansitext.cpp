/*
 * Turns line lists into file bytes and back. A file that starts with the byte order mark is UTF-8;
 * any other file is single-byte text in the unmarked code page, one of five Windows code pages
 * taken from an override, TESSARIN_CODEPAGE, the user's settings or tessarin.ini, in that order.
 * Writing uses Windows-1252 with CRLF ends, and the whole file becomes marked UTF-8 when a line
 * has no such bytes or would read back differently. The encode/decode pair tells UTF-8 from
 * Windows-1252 by the bytes alone, and saving checks every write before QSaveFile commits.
 */
#include "ansitext.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSaveFile>
#include <QStorageInfo>

#include <array>
#include <atomic>

namespace {

using HighHalf = std::array<char16_t, 128>;

// The characters of the bytes 0x80..0xFF in each code page an unmarked file
// may be in. Bytes a code page leaves unassigned read as the C1 control of
// the same number, as Windows reads them.
constexpr HighHalf kCp1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr HighHalf kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
constexpr HighHalf kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
constexpr HighHalf kCp1253 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0x00D2, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0x00FF,
};
constexpr HighHalf kCp1254 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

// Only these five pages are readable; nullptr for any other number is how isReadableCodePage and
// codePageFromSetting reject a page.
const HighHalf *highHalf(int codePage)
{
    switch (codePage) {
    case 1250: return &kCp1250;
    case 1251: return &kCp1251;
    case 1252: return &kCp1252;
    case 1253: return &kCp1253;
    case 1254: return &kCp1254;
    default: return nullptr;
    }
}

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// The Windows-1252 byte of c, or -1.
int encodeChar(char16_t c)
{
    // ASCII and U+00A0..U+00FF keep their number as the byte, since kCp1252 maps 0xA0..0xFF to
    // themselves; only 0x80..0x9F need the search, where entry i gives byte 0x80 + i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < 32; ++i)
        if (kCp1252[i] == c)
            return int(0x80 + i);
    // Other characters, lone surrogates among them, have no byte; -1 sends encode and joinLines to
    // UTF-8.
    return -1;
}

// The Windows-1252 bytes of text, or nothing when a character has none.
// table, when given, is the code page the bytes must also read back in.
bool encodeInto(QStringView text, char *out, const HighHalf *table)
{
    for (const QChar c : text) {
        const int b = encodeChar(c.unicode());
        // With a table, a byte of 0x80 or more must map back to the same character in that page;
        // ASCII reads alike everywhere. out needs room for text.size() bytes, and on false part of
        // it is already written.
        if (b < 0 || (b >= 0x80 && table && (*table)[b - 0x80] != c.unicode()))
            return false;
        *out++ = static_cast<char>(b);
    }
    return true;
}

// One QChar per byte, so out must hold bytes.size() characters; bytes below 0x80 pass through
// unchanged.
void decodeInto(QByteArrayView bytes, const HighHalf &table, QChar *out)
{
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = QChar(b < 0x80 ? char16_t(b) : table[b - 0x80]);
    }
}

bool isAscii(QByteArrayView bytes)
{
    for (const char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p++;
        if (b < 0x80)
            continue;
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // low and high bound only the first continuation byte: 0xE0 and 0xF0 raise low against
        // overlong forms, 0xED lowers high against surrogates, 0xF4 lowers it to stop at U+10FFFF.
        // Lead bytes 0x80..0xC1 and 0xF5..0xFF reach the else and fail.
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end fails too: a lone 0xC3 as the last byte sets more to 1
        // with no byte left, so false.
        if (end - p < more || *p < low || *p > high)
            return false;
        ++p;
        for (int i = 1; i < more; ++i, ++p)
            if (*p < 0x80 || *p > 0xBF)
                return false;
    }
    return true;
}

int codePageFromSetting(const QVariant &value)
{
    bool ok = false;
    const int page = value.toString().trimmed().toInt(&ok);
    // 0 means no usable setting: a non-number, a blank or a page without a table all give it, and
    // the caller tries the next source.
    return ok && highHalf(page) ? page : 0;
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

std::atomic<int> &chosenCodePage()
{
    // 0 means no override; setUnmarkedCodePage stores only readable pages, so a nonzero value
    // always has a table.
    static std::atomic<int> page{0};
    return page;
}

int codePageSetting()
{
    // The first source naming a readable page wins: environment, then the user's settings, then
    // the installation's tessarin.ini, then the default.
    if (const int page = codePageFromSetting(qEnvironmentVariable("TESSARIN_CODEPAGE")))
        return page;
    const QSettings user(QStringLiteral("Tessarin"), QStringLiteral("Tessarin"));
    if (const int page = codePageFromSetting(user.value(QStringLiteral("codepage"))))
        return page;
    // The program folder is known once the program runs (not in fuzz targets).
    if (QCoreApplication::instance()) {
        const QString file = Paths::resolve(Paths::programFolder(), {QStringLiteral("tessarin.ini")});
        if (QFileInfo(file).isFile()) {
            const QSettings installation(file, QSettings::IniFormat);
            if (const int page = codePageFromSetting(installation.value(QStringLiteral("codepage"))))
                return page;
        }
    }
    return AnsiText::defaultCodePage;
}

}  // namespace

namespace AnsiText {

bool isReadableCodePage(int codePage)
{
    return highHalf(codePage) != nullptr;
}

int unmarkedCodePage()
{
    if (const int chosen = chosenCodePage().load())
        return chosen;
    // Looked up once, on the first call without an override; later changes to the environment or
    // settings are not seen during the run.
    static const int setting = codePageSetting();
    return setting;
}

void setUnmarkedCodePage(int codePage)
{
    // An unreadable page clears the override, so 0 or any unknown number returns to the setting.
    chosenCodePage() = isReadableCodePage(codePage) ? codePage : 0;
}

QString decode(QByteArrayView bytes, int codePage)
{
    const HighHalf *table = highHalf(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    // An unknown code page decodes as Windows-1252.
    decodeInto(bytes, table ? *table : kCp1252, text.data());
    return text;
}

bool canEncode(const QString &text)
{
    for (const QChar c : text)
        if (encodeChar(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray encode(const QString &text)
{
    // One byte per UTF-16 unit is exactly a full Windows-1252 encoding; when any character has no
    // byte, the text goes out as UTF-8 with no mark.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (encodeInto(text, bytes.data(), nullptr))
        return bytes;
    return text.toUtf8();
}

QString decode(QByteArrayView bytes)
{
    // Valid UTF-8 counts as UTF-8 only when its text could not have come from encode as
    // Windows-1252: encodable text would have been sent as single bytes, so such bytes are
    // Windows-1252 that happen to form UTF-8.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (isValidUtf8(bytes)) {
        QString text = QString::fromUtf8(bytes);
        if (!canEncode(text))
            return text;
    }
    // Invalid UTF-8 and encodable text both end here, in Windows-1252 whatever the unmarked code
    // page.
    return decode(bytes, 1252);
}

bool survivesWire(const QString &text)
{
    // False when the Windows-1252 bytes of text also form valid UTF-8 for characters without a
    // Windows-1252 byte, since decode then reads them as UTF-8.
    return decode(encode(text)) == text;
}

QString firstUnwritable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is one character beyond the BMP and passes; a lone surrogate is
        // returned below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // Controls other than tab are returned, line breaks included; the result is the offending
        // unit, or empty when every character can be written.
        if (c.isSurrogate() || (c.category() == QChar::Other_Control && c != u'\t'))
            return QString(c);
    }
    return {};
}

QStringList splitLines(const QByteArray &bytes)
{
    // A marked file is UTF-8 after its mark; any other is read byte by byte in the unmarked code
    // page.
    const bool utf8 = bytes.startsWith(kByteOrderMark);
    const HighHalf *table = highHalf(utf8 ? 1252 : unmarkedCodePage());
    QStringList lines;
    qsizetype start = utf8 ? kByteOrderMark.size() : 0;
    // Lines end at LF with one CR before it dropped; a lone CR stays. "a\r\nb\n\nc" gives a, b,
    // empty, c; a final line end adds no empty line, and empty input gives no lines.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        qsizetype stop = end;
        // stop > start keeps an empty line from testing the byte before its own start, which for
        // an empty first line would be bytes[-1].
        if (!last && stop > start && bytes[stop - 1] == '\r')
            --stop;
        const QByteArrayView line(bytes.constData() + start, stop - start);
        if (utf8) {
            lines.append(QString::fromUtf8(line));
        } else {
            QString text(line.size(), Qt::Uninitialized);
            decodeInto(line, *table, text.data());
            lines.append(std::move(text));
        }
        start = end + 1;
    }
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    // Exact for the Windows-1252 path: one byte per UTF-16 unit plus CR and LF per line.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    // Unmarked bytes are read in the code page of the setting: a text whose
    // Windows-1252 bytes read differently there is written in UTF-8.
    const int page = unmarkedCodePage();
    // Page 1252 needs no read-back check; in another page a line whose 1252 bytes mean other
    // characters there makes the whole file UTF-8.
    const HighHalf *readBack = page == 1252 ? nullptr : highHalf(page);
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    bool fits = true;
    for (const QString &line : lines) {
        if (!encodeInto(line, out, readBack)) {
            // One failing line sends every line to UTF-8; the partly filled buffer is replaced
            // below.
            fits = false;
            break;
        }
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    // Windows-1252 text that begins with "ï»¿" has the bytes of the mark.
    if (fits && !bytes.startsWith(kByteOrderMark))
        return bytes;
    // The mark makes splitLines read the file as UTF-8 whatever the unmarked page.
    bytes = kByteOrderMark.toByteArray();
    for (const QString &line : lines) {
        bytes += line.toUtf8();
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
    // For a path under the folder set by setFullDiskForTesting, half the bytes are written and the
    // save is cancelled, so callers see a full disk's error.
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
    // Space is checked on the file's folder; an invalid volume or a negative figure never counts
    // as full. With 4096 bytes to write, 1000 free and "Unknown error" reported, the full-disk
    // message is returned.
    const bool full = disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < stillToWrite;
    if (full && (reported.isEmpty() || reported == QLatin1String("Unknown error")
                 || reported == QCoreApplication::translate("QIODevice", "Unknown error")))
        return QCoreApplication::translate("AnsiText", "No space left on device");
    // Otherwise Qt's own message stays, with a translated "Unknown error" when it gave none.
    return reported.isEmpty() ? QCoreApplication::translate("AnsiText", "Unknown error") : reported;
}

void setFullDiskForTesting(const QString &folder)
{
    // Stored absolute so onFullDisk can compare it with absolute file paths; an empty folder turns
    // the hook off.
    fullDiskFolder() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

}  // namespace AnsiText
