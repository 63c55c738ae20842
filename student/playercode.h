#pragma once

#include "gameslot.h"

#include <QString>

class QSettings;

// What lets a student program come back into a game as the same player: a
// code of its own, kept in the user's own settings (in a lab the user's
// profile follows the user to any computer), and the game it last joined
// under which name. The master takes a player back only with the code that
// player joined with, so nobody else can take a name and total that are away;
// the code never leaves the user's files but to that master.
namespace PlayerCode {

// The user's code; made once, from the system's secure source.
QString code(QSettings &settings);

// The game a player joined: the announcement of its slot names it (title,
// address, teacher, date and time), so a later game is never taken for it.
void remember(QSettings &settings, const GameSlot::Announcement &game, const QString &name);
// The player left the game for good (it ended, or the player was removed or quit).
void forget(QSettings &settings);
// The player joined this game under this name and has not left it.
bool isReturning(QSettings &settings, const GameSlot::Announcement &game, const QString &name);

}  // namespace PlayerCode
