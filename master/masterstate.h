#pragma once

#include "gamesetup.h"
#include "gameslot.h"
#include "questionfile.h"

#include <QString>

// The master's state of one run: which slot it owns, where the game stands,
// and the chosen question set. The main screen owns the one instance and is
// the only one that changes it.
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

    bool setUp = false;    // a game is announced in the owned slot
    bool running = false;  // the game has started and not yet ended
    // The game has ended and its slot was freed with the other slot files:
    // another master may own the slot now, so this one writes no more into it.
    bool ended = false;

    // The answer time chosen at setup.
    GameSetup::AnswerTime answerTime = GameSetup::AnswerTime::Medium;

    // The chosen question file, as read back from topic.txt.
    QString questionFileName;  // bare name in questions/
    QuestionFile questions;    // title and the whole question table
    int questionsToPlay = 0;   // confirmed at setup
    QString gameTitleWithSlot; // title + "-" + blank-signed slot number
    QString teacher;           // the name typed at setup

    bool ownsSlot() const { return slot == 1 || slot == 2; }
    GameSlot gameSlot() const { return GameSlot(programFolder, slot); }
    QString slotFolder() const { return gameSlot().folder(); }
};
