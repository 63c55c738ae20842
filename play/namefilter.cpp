#include "namefilter.h"

#include "ansitext.h"
#include "paths.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <utility>

namespace NameFilter {

const QStringList &bannedStrings()
{
    static const QStringList list = {
        QStringLiteral("fuck"),   QStringLiteral("Shit"),    QStringLiteral("Dick"),    QStringLiteral("Cunt"),
        QStringLiteral("Pussy"),  QStringLiteral("whore"),   QStringLiteral("prick"),   QStringLiteral("slut"),
        QStringLiteral("asshole"), QStringLiteral("lick"),   QStringLiteral("tongue"),  QStringLiteral("ass"),
        QStringLiteral("hole"),   QStringLiteral("butt"),    QStringLiteral("poop"),    QStringLiteral("vagina"),
        QStringLiteral("penis"),  QStringLiteral("Blow"),    QStringLiteral("Oral"),    QStringLiteral("sex"),
        QStringLiteral("peni5"),  QStringLiteral("pen1s"),   QStringLiteral("pu55y"),   QStringLiteral("pu5sy"),
        QStringLiteral("sux"),    QStringLiteral("suk"),     QStringLiteral("gay"),     QStringLiteral("cock"),
        QStringLiteral("porn"),   QStringLiteral("fag"),     QStringLiteral("suck"),    QStringLiteral("fukk"),
        QStringLiteral("mother"), QStringLiteral("twat"),    QStringLiteral("rapper"),  QStringLiteral("eat"),
        QStringLiteral("dong"),   QStringLiteral("*"),       QStringLiteral("spliff"),  QStringLiteral("dope"),
        QStringLiteral("pot"),    QStringLiteral("maryjane"), QStringLiteral("reefer"), QStringLiteral("/"),
    };
    return list;
}

Match matchOf(const QString &entry)
{
    // Entries that begin ordinary names (Dickson, Assunta, Eaton, Potter,
    // Cockburn, Butterfield, Sexton, Gaynor, Fagan, Suckling, Motherwell,
    // Holeman, Sukhdeep, Pornchai, Dongmei, Oralia) count as whole words only.
    static const QSet<QString> wholeWords = {
        QStringLiteral("dick"), QStringLiteral("ass"), QStringLiteral("hole"), QStringLiteral("butt"),
        QStringLiteral("oral"), QStringLiteral("sex"), QStringLiteral("suk"),  QStringLiteral("gay"),
        QStringLiteral("cock"), QStringLiteral("porn"), QStringLiteral("fag"), QStringLiteral("suck"),
        QStringLiteral("mother"), QStringLiteral("eat"), QStringLiteral("dong"), QStringLiteral("pot"),
    };
    // Entries that ordinary names hold inside a word (Kinoshita, Flick,
    // Outwater, Sandoperez) but rarely at its start.
    static const QSet<QString> wordStarts = {
        QStringLiteral("shit"), QStringLiteral("prick"), QStringLiteral("slut"), QStringLiteral("lick"),
        QStringLiteral("poop"), QStringLiteral("blow"),  QStringLiteral("sux"),  QStringLiteral("twat"),
        QStringLiteral("rapper"), QStringLiteral("dope"),
    };
    const QString key = entry.toLower();
    if (wholeWords.contains(key))
        return Match::WholeWord;
    if (wordStarts.contains(key))
        return Match::WordStart;
    return Match::Anywhere;
}

namespace {

// How digits and signs between letters are read.
enum class Digits { Apart, AsI, AsL };  // as separators, or as the letters they resemble ("1" as i or l)

QChar standIn(QChar c, Digits digits)
{
    switch (c.unicode()) {
    case '0': return u'o';
    case '1': return digits == Digits::AsL ? u'l' : u'i';
    case '!': return u'i';
    case '3': return u'e';
    case '4':
    case '@': return u'a';
    case '5':
    case '$': return u's';
    case '7': return u't';
    case '8': return u'b';
    default: return {};
    }
}

// The Latin letter that a letter of another script is drawn like, or 0.
char16_t latinLookAlike(char32_t c)
{
    switch (c) {
    // Cyrillic
    case 0x0430: return u'a'; case 0x0410: return u'A';
    case 0x0432: return u'b'; case 0x0412: return u'B';
    case 0x0441: return u'c'; case 0x0421: return u'C';
    case 0x0435: return u'e'; case 0x0415: return u'E';
    case 0x0451: return u'e'; case 0x0401: return u'E';
    case 0x043D: return u'h'; case 0x041D: return u'H';
    case 0x0456: return u'i'; case 0x0406: return u'I';
    case 0x0457: return u'i'; case 0x0407: return u'I';
    case 0x0458: return u'j'; case 0x0408: return u'J';
    case 0x043A: return u'k'; case 0x041A: return u'K';
    case 0x043C: return u'm'; case 0x041C: return u'M';
    case 0x043E: return u'o'; case 0x041E: return u'O';
    case 0x0440: return u'p'; case 0x0420: return u'P';
    case 0x0455: return u's'; case 0x0405: return u'S';
    case 0x0442: return u't'; case 0x0422: return u'T';
    case 0x0443: return u'y'; case 0x0423: return u'Y';
    case 0x0445: return u'x'; case 0x0425: return u'X';
    case 0x0501: return u'd'; case 0x051B: return u'q'; case 0x051D: return u'w';
    case 0x04BB: return u'h'; case 0x04C0: return u'I'; case 0x04CF: return u'l';
    // Greek
    case 0x03B1: return u'a'; case 0x0391: return u'A';
    case 0x0392: return u'B'; case 0x0395: return u'E'; case 0x0396: return u'Z';
    case 0x0397: return u'H'; case 0x03B9: return u'i'; case 0x0399: return u'I';
    case 0x03BA: return u'k'; case 0x039A: return u'K'; case 0x039C: return u'M';
    case 0x03BD: return u'v'; case 0x039D: return u'N';
    case 0x03BF: return u'o'; case 0x039F: return u'O';
    case 0x03C1: return u'p'; case 0x03A1: return u'P';
    case 0x03C4: return u't'; case 0x03A4: return u'T';
    case 0x03C5: return u'u'; case 0x03A5: return u'Y';
    case 0x03C7: return u'x'; case 0x03A7: return u'X';
    // Latin letters drawn like others
    case 0x0131: return u'i'; case 0x0251: return u'a'; case 0x0261: return u'g';
    case 0x026A: return u'i'; case 0x0280: return u'r'; case 0x028F: return u'y';
    default: return 0;
    }
}

// The name as the list sees it: compatibility forms unfolded (fullwidth
// "ｐ" and mathematical "𝐩" read as "p"), accents and other combining marks
// dropped ("ö" reads as "o"), and letters of other scripts that are drawn
// like Latin ones read as those (a Cyrillic "о" as "o").
QString latinShape(const QString &name)
{
    QString shaped;
    shaped.reserve(name.size());
    const QString unfolded = name.normalized(QString::NormalizationForm_KD);
    for (const char32_t c : QStringView(unfolded).toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        if (const char16_t latin = latinLookAlike(c))
            shaped += QChar(latin);
        else
            shaped += QChar::fromUcs4(c);
    }
    return shaped;
}

// The name's words in small letters. A capital after a small letter starts a
// new word when splitCase is set; runs of single letters ("p o t", "P.O.T")
// are joined into one word.
QStringList wordsOf(const QString &name, Digits digits, bool splitCase)
{
    QStringList words;
    QString current;
    bool afterSmall = false;
    const auto close = [&] {
        if (!current.isEmpty())
            words << current;
        current.clear();
    };
    for (const QChar raw : name) {
        QChar c = raw;
        bool caseless = false;
        if (!c.isLetter() && digits != Digits::Apart) {
            if (const QChar letter = standIn(c, digits); !letter.isNull()) {
                c = letter;
                caseless = true;
            }
        }
        if (!c.isLetter()) {
            close();
            afterSmall = false;
            continue;
        }
        if (splitCase && !caseless && c.isUpper() && afterSmall)
            close();
        current += c.toLower();
        afterSmall = !caseless && c.isLower();
    }
    close();
    QStringList joined;
    QString letters;
    for (const QString &word : std::as_const(words)) {
        if (word.size() == 1) {
            letters += word;
            continue;
        }
        if (!letters.isEmpty())
            joined << letters;
        letters.clear();
        joined << word;
    }
    if (!letters.isEmpty())
        joined << letters;
    return joined;
}

struct Entry {
    QString letters;  // in small letters, its digits read as letters ("pen1s" is "penis")
    Match match;
};

const QList<Entry> &wordEntries()
{
    static const QList<Entry> entries = [] {
        QList<Entry> list;
        for (const QString &entry : bannedStrings()) {
            const QStringList words = wordsOf(entry, Digits::AsI, false);
            if (words.size() == 1)  // "*" and "/" are characters, not words
                list.append({words.front(), matchOf(entry)});
        }
        return list;
    }();
    return entries;
}

bool holdsEntry(const QStringList &words, const Entry &entry)
{
    for (const QString &word : words) {
        switch (entry.match) {
        case Match::Anywhere:
            if (word.contains(entry.letters))
                return true;
            break;
        case Match::WordStart:
            if (word.startsWith(entry.letters))
                return true;
            break;
        case Match::WholeWord:
            if (word == entry.letters)
                return true;
            break;
        }
    }
    return false;
}

// The installation's lists (readInstallationLists).
QList<Entry> &installationEntries()
{
    static QList<Entry> entries;
    return entries;
}

QStringList &allowedNames()
{
    static QStringList names;
    return names;
}

bool isJoiner(QChar c)
{
    return c == u'-' || c == u'\'' || c == u'\u2019';
}

// name with every hyphen and apostrophe between two letters taken out.
QString joinedAtMarks(const QString &name)
{
    QString joined;
    joined.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isJoiner(name[i]) && i > 0 && i + 1 < name.size() && name[i - 1].isLetter() && name[i + 1].isLetter())
            continue;
        joined += name[i];
    }
    return joined;
}

// name with each allowed name, found as whole words in any letter case,
// blanked out.
QString withoutAllowedNames(QString name)
{
    const auto boundary = [&name](qsizetype at) {
        return at < 0 || at >= name.size() || !(name[at].isLetterOrNumber() || isJoiner(name[at]));
    };
    for (const QString &allowed : std::as_const(allowedNames())) {
        for (qsizetype at = name.indexOf(allowed, 0, Qt::CaseInsensitive); at >= 0;
             at = name.indexOf(allowed, at + 1, Qt::CaseInsensitive)) {
            if (boundary(at - 1) && boundary(at + allowed.size()))
                name.replace(at, allowed.size(), QString(allowed.size(), u' '));
        }
    }
    return name;
}

bool holdsBannedWord(const QString &typed)
{
    const QString name = joinedAtMarks(withoutAllowedNames(latinShape(typed)));
    for (const Digits digits : {Digits::Apart, Digits::AsI, Digits::AsL}) {
        for (const bool splitCase : {false, true}) {
            const QStringList words = wordsOf(name, digits, splitCase);
            const auto holdsAny = [&words](const QList<Entry> &entries) {
                return std::any_of(entries.begin(), entries.end(),
                                   [&words](const Entry &entry) { return holdsEntry(words, entry); });
            };
            if (holdsAny(wordEntries()) || holdsAny(installationEntries()))
                return true;
        }
    }
    return false;
}

// The entries of a list file's lines: notes and empty lines left out.
QStringList entryLines(const QStringList &lines)
{
    QStringList entries;
    for (const QString &line : lines) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty() && !entry.startsWith(u'#'))
            entries << entry;
    }
    return entries;
}

}  // namespace

Refusal check(const QString &name)
{
    const int length = Protocol::nameLength(name);
    if (length < shortest || length > longest)
        return Refusal::Length;
    if (name.contains(u'*') || name.contains(u'/'))
        return Refusal::Separator;
    // Controls, invisible format signs (which would hide a word: "p\u200Bot"),
    // halves of surrogate pairs, private and unassigned codes are no part of
    // a name; nor is a Windows-1252 text whose bytes would reach the master
    // as another text (AnsiText::survivesWire).
    for (const char32_t c : QStringView(name).toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return Refusal::Character;
        default:
            break;
        }
    }
    if (!AnsiText::survivesWire(name))
        return Refusal::Character;
    if (holdsBannedWord(name))
        return Refusal::Word;
    return Refusal::None;
}

bool isAcceptable(const QString &name)
{
    return check(name) == Refusal::None;
}

void setInstallationLists(const QStringList &refusedLines, const QStringList &allowedLines)
{
    QList<Entry> &entries = installationEntries();
    entries.clear();
    for (QString entry : entryLines(refusedLines)) {
        const Match match = entry.startsWith(u'*') ? Match::Anywhere
            : entry.endsWith(u'*')                ? Match::WordStart
                                                  : Match::WholeWord;
        entry.remove(u'*');
        // Read as the built-in entries are; the letters of a line make one word.
        const QString letters = wordsOf(joinedAtMarks(entry), Digits::AsI, false).join(QString());
        if (!letters.isEmpty())
            entries.append({letters, match});
    }
    allowedNames() = entryLines(allowedLines);
}

void readInstallationLists(const QString &programFolder)
{
    const auto lines = [&programFolder](const char *file) {
        return AnsiText::readLines(Paths::resolve(programFolder, {QString::fromLatin1(file)})).lines;
    };
    setInstallationLists(lines(refusedFile), lines(allowedFile));
}

const char *refusalSource(Refusal why)
{
    switch (why) {
    case Refusal::None:
        return "";
    case Refusal::Length:
        return QT_TRANSLATE_NOOP("NameFilter", "A name has 3 to 15 characters. Please choose another name.");
    case Refusal::Separator:
        return QT_TRANSLATE_NOOP("NameFilter", "A name cannot hold * or /. Please choose another name.");
    case Refusal::Character:
        return QT_TRANSLATE_NOOP("NameFilter",
                                 "This name holds a character that cannot be used. Please choose another name.");
    case Refusal::Word:
        return QT_TRANSLATE_NOOP("NameFilter", "This name cannot be used. Please choose another name.");
    }
    return "";
}

QString refusalMessage(Refusal why)
{
    return QCoreApplication::translate("NameFilter", refusalSource(why));
}

}  // namespace NameFilter
