#pragma once

#include "gamejournal.h"

#include <QList>
#include <QString>

// A game of this installation that a master left unfinished (it crashed, or
// the system stopped it): its journal, and whether its slot can still be
// had. The journal stays until the teacher resumes the game to its end or
// discards it; the results so far can be seen any number of times.
struct UnfinishedGame {
    int slot = 0;
    QString journalPath;
    GameJournal::Game game;
    // The slot holds another game now: the game can no longer be resumed.
    bool slotTaken = false;

    // The unfinished games of the installation, slot 1 first.
    static QList<UnfinishedGame> find(const QString &programFolder);

    // What the window says about the game: title, teacher, questions counted.
    QString description() const;
    // Deletes the journal; frees the slot when it still names this game.
    bool discard(QString *error = nullptr) const;
    // The slot's game.txt names this game (a master that crashed left it so).
    bool slotShowsThisGame() const;
};
