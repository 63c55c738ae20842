#pragma once

#include <QMetaType>

// Where the master's game stands. The game server holds the one value and
// reports each change (GameServer::stateChanged); the player server, the web
// game, the windows and the spread panel follow it.
enum class GameState {
    SetUp,    // no game announced yet: the teacher chooses and sets it up
    Waiting,  // announced and listening: players join, the game has not started
    Running,  // the questions go out
    Paused,   // the clock stands still; the players stay
    Ended,    // over: joins are turned away while the results are shown
};

// Started and not yet ended: running or paused.
constexpr bool isInPlay(GameState state)
{
    return state == GameState::Running || state == GameState::Paused;
}

Q_DECLARE_METATYPE(GameState)
