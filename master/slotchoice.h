#pragma once

#include "gameslot.h"

#include <QString>
#include <QStringList>

#include <array>

// Which game slot a master takes at start-up, from what both game.txt files
// say: the free slot, slot 1 first; none when both are busy. A slot whose
// game.txt cannot be read is never taken: writing into it would only fail or
// wipe a game this master cannot see.
struct SlotChoice {
    struct Reading {
        bool readable = false;
        GameSlot::Announcement announcement;
        QString error;  // why it could not be read
    };

    std::array<Reading, GameSlot::count> readings;
    int inProgress = 0;      // readable slots in use
    int slot = 0;            // the slot to own, 0 for none
    QString gamesText;       // what gamelist shows

    static SlotChoice read(const QString &programFolder);
    // The choice for two readings, without touching the disk.
    static SlotChoice choose(const std::array<Reading, GameSlot::count> &readings);

    bool twoGamesInProgress() const { return inProgress >= 2; }
    // Paths of the game.txt files that could not be read.
    QStringList unreadableFiles(const QString &programFolder) const;
};
