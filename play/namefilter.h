#pragma once

#include <QString>
#include <QStringList>

// The rules a player name must meet: the student checks a name before it is
// sent, the master checks every join (desktop and browser) with the same rule.
namespace NameFilter {

constexpr int shortest = 3;
constexpr int longest = 15;

// Strings no name may contain, in any letter case. "*" and "/" keep the
// field separators of the wire messages out of names.
const QStringList &bannedStrings();

// How an entry of the list is looked for in a name. Entries that ordinary
// names hold inside a word ("Heather", "Hassan", "Potter", "Dickson") are
// looked for as whole words or at a word's start only; the unmistakable ones
// anywhere. A word is a run of letters; a capital after a small letter also
// starts one ("BigPot"), and single letters apart ("p o t") make one word.
enum class Match { Anywhere, WordStart, WholeWord };
Match matchOf(const QString &entry);

// Why a name is refused; None for a name that may be used.
enum class Refusal {
    None,
    Length,     // fewer than 3 or more than 15 characters (blanks count; Protocol::nameLength)
    Separator,  // "*" or "/"
    Character,  // a control or invisible character, or one the wire would change
    Word,       // an entry of the list, in any of its usual disguises
};

// The word entries are also found behind letter case, accents, blanks, dots
// or digits between the letters, digits or signs standing for letters
// ("p0t", "Sh1t", "a$$"), and letters of other scripts or forms that look
// like Latin ones (a Cyrillic "а" for "a", a fullwidth "ｐ" for "p"). A hyphen
// or an apostrophe between two letters joins them into one word ("Dong-hyun",
// "O'Neil", "F-U-C-K").
Refusal check(const QString &name);

// 3 to 15 characters of any script (blanks count), none of the banned
// strings, no control or invisible character, and one that reaches the
// master unchanged.
bool isAcceptable(const QString &name);

// The installation's own lists beside the built-in one, two plain files in
// the program folder that a technician may edit: refusedFile, words to
// refuse as well, and allowedFile, names to let in although they hold a
// word of a list ("Scunthorpe", "Dick Van"). One entry a line; empty lines
// and lines that begin with "#" are notes. A refused word counts as a whole
// word ("nazi"), with "*" after it also at a word's start ("nazi*": "Nazis"),
// with "*" before it anywhere in a word ("*bitch*"); it is found behind
// the same disguises as the built-in words. An allowed name is taken out of
// a name, as whole words in any letter case, before the words are looked
// for. A file that is missing adds nothing. Read once at a program's start;
// every check of the process follows them.
inline constexpr const char *refusedFile = "refusednames.txt";
inline constexpr const char *allowedFile = "allowednames.txt";
void readInstallationLists(const QString &programFolder);
// The same lists given as their lines.
void setInstallationLists(const QStringList &refusedLines, const QStringList &allowedLines);

// What a person is told about a refused name: that it cannot be used and to
// choose another, never the word that matched. The English text, the same
// bytes on the wire whatever the language (context "NameFilter").
const char *refusalSource(Refusal why);
// The same, translated where it is shown.
QString refusalMessage(Refusal why);

}  // namespace NameFilter
