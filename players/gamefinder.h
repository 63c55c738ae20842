#pragma once

#include <QString>

// Finds the running game in an installation's slot files the way the student
// program does: a slot holds a game when line 1 of its game.txt is not
// "NO GAMES"; the game is played from gamedata/game<d>, d being the last
// character of that line; the master listens at the address on line 2
// ("address:port" where it could not have the usual port).
namespace GameFinder {

struct Game {
    int slot = 0;      // the slot whose game.txt announced it
    QString name;      // line 1 without "-", blank and slot digit
    QString address;   // line 2, read by NetworkSettings::endpoint
    QString folder;    // the slot folder the play list is read from
};

enum class Outcome {
    Found,
    NoGame,      // no slot (or not the asked one) holds a game
    TwoGames,    // both slots hold games and none was asked for
    Unreadable,  // the asked slot's game.txt cannot be read
    BadTitle     // line 1 does not end in a slot digit
};

// slot: 1 or 2 for that slot only, 0 for whichever slot holds a game.
// A slot whose game.txt cannot be read counts as holding no game, as on
// the join form, unless it was asked for. message says what went wrong.
Outcome find(const QString &programFolder, int slot, Game *game, QString *message);

}  // namespace GameFinder
