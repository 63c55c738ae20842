#pragma once

#include "gameslot.h"
#include "playlist.h"
#include "questionfile.h"

#include <QString>

// The master's shared state of one run: which slot it owns, where the game
// stands, and the chosen question set. The main screen owns the one
// instance; the chooser, the setup, the game server and the question clock
// read and change it through Master::state().
struct MasterState {
    // The installation folder (program folder) this master runs from.
    QString programFolder;

    // The slot this master owns: 1 or 2, 0 when it owns none (two games
    // were in progress, or a slot file could not be read at start-up).
    int slot = 0;
    // Readable slots whose game.txt line 1 was not "NO GAMES" at start-up
    // (0 to 2). Whether this master has a slot is ownsSlot(), not this count:
    // a slot whose files cannot be read is neither in progress nor owned.
    int gamesInProgress = 0;

    bool setUp = false;            // a game is announced in the owned slot
    bool running = false;          // the game has started; the question clock runs
    bool paused = false;           // the question clock is paused
    bool lastQuestion = false;     // the pause after the last question was done
    bool connectionCheck = false;  // the once-a-second connection check is on

    int cycleLength = 20;  // seconds a question; set when the game starts
    int speedValue = 2000; // speed.txt: 2500 Slow, 2000 Medium, 1500 Fast
    int speedOffset = 0;   // 3, 0, -3; raised by 12 when the game starts

    // The chosen question file, as read back from topic.txt.
    QString questionFileName;  // bare name in questions/
    QuestionFile questions;    // title and the whole question table
    int questionsToPlay = 0;   // confirmed at setup
    QString gameTitleWithSlot; // title + "-" + blank-signed slot number
    PlayList playList;         // general.txt of the started game, in play order

    bool ownsSlot() const { return slot == 1 || slot == 2; }
    GameSlot gameSlot() const { return GameSlot(programFolder, slot); }
    QString slotFolder() const { return gameSlot().folder(); }
};
