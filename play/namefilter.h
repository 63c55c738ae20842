#pragma once

#include <QString>
#include <QStringList>

// The rules a player name must meet before it is sent to the master.
namespace NameFilter {

constexpr int shortest = 3;
constexpr int longest = 15;

// Strings no name may contain, in any letter case. "*" and "/" keep the
// field separators of the wire messages out of names.
const QStringList &bannedStrings();

// 3 to 15 characters (blanks count), none of the banned strings, every
// character writable in Windows-1252 and none a control character: such a
// name would be changed on its way to the master.
bool isAcceptable(const QString &name);

}  // namespace NameFilter
