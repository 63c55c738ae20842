#pragma once

#include "gameslot.h"

#include <QString>

#include <array>

// What the join form knows about the two game slots: which holds a game,
// the status line and the Join captions. Reads game.txt of both slots at
// start-up and polls slot 1 while no game was found.
class SlotBoard
{
public:
    explicit SlotBoard(const QString &appFolder);

    // Reads both slots' game.txt; a failed reading is tried once more. A slot
    // that still cannot be read counts as holding no game; false and error
    // say which file failed.
    bool load(QString *error = nullptr);

    // One poll of slot 1, only while no game was found. Returns true when a
    // game appeared. A failed read sets error and changes nothing.
    bool poll(QString *error = nullptr);

    // Reads the slot's game.txt again just before a join: false, with the
    // board updated, when the game shown there has ended meanwhile (its
    // master freed the slot, or another game took it). A slot that cannot be
    // read now keeps what was shown.
    bool stillOffers(int slot);

    int gameCount() const { return m_gameCount; }
    bool holdsGame(int slot) const { return m_holds[index(slot)]; }
    const GameSlot::Announcement &announcement(int slot) const { return m_slots[index(slot)]; }

    // "There is no game in progress", "There is a game in progress" or
    // "There are two games in progress".
    QString statusText() const;
    // "Join " and the game name of the slot.
    QString joinCaption(int slot) const;

    // The folder a game is played from: gamedata/game<d> with d the last
    // character of the title line, which may differ from the slot it was read
    // from. Empty when that character is no slot digit.
    QString gameFolder(int slot) const;

private:
    static std::size_t index(int slot) { return std::size_t(slot == 2 ? 1 : 0); }
    bool readAll(QString *error);
    void recount();

    QString m_appFolder;
    std::array<GameSlot::Announcement, GameSlot::count> m_slots;
    std::array<bool, GameSlot::count> m_holds{};
    int m_gameCount = 0;
};
