/*
 * Scans slots 1 to GameSlot::count, or only the asked slot, and collects those whose announcement
 * is in use. Exactly one such slot is then turned into a Game. When all slots are scanned, a read
 * error is remembered and only added to the no-game message. When a slot was asked for, its read
 * error returns at once.
 */
#include "gamefinder.h"

#include "gameslot.h"

#include <QList>

namespace GameFinder {

Outcome find(const QString &programFolder, int slot, Game *game, QString *message)
{
    QList<int> inUse;
    QList<GameSlot::Announcement> announcements;
    QString unreadable;
    // With a nonzero slot every other number is skipped, so inUse can hold at most one entry.
    for (int number = 1; number <= GameSlot::count; ++number) {
        if (slot != 0 && number != slot)
            continue;
        GameSlot::Announcement announcement;
        QString error;
        if (!GameSlot(programFolder, number).readAnnouncement(&announcement, &error)) {
            if (slot != 0) {
                *message = error;
                return Outcome::Unreadable;
            }
            // Only the last unreadable error is kept, and it is shown only when no slot holds a
            // game.
            unreadable = error;
            continue;
        }
        if (announcement.inUse()) {
            inUse.append(number);
            announcements.append(announcement);
        }
    }
    if (inUse.isEmpty()) {
        *message = slot != 0 ? QStringLiteral("Slot %1 holds no game").arg(slot)
                             : QStringLiteral("There is no game in progress");
        if (!unreadable.isEmpty())
            *message += QStringLiteral(" (%1)").arg(unreadable);
        return Outcome::NoGame;
    }
    // Only the first two announcements are named in the message.
    if (inUse.size() > 1) {
        *message = QStringLiteral("There are two games in progress (%1, %2): choose one with --slot 1 or --slot 2")
                       .arg(announcements[0].gameName(), announcements[1].gameName());
        return Outcome::TwoGames;
    }
    const GameSlot::Announcement &found = announcements.first();
    const int digit = found.slotDigit();
    // A digit of 0 means the title line does not end in a slot digit. Otherwise the folder comes
    // from the digit, not from the scanned slot. For example, slot 1 announcing a title that ends
    // in 2 is played from slot 2's folder, while Game.slot still says 1.
    if (digit == 0) {
        *message = QStringLiteral("Line 1 of game.txt in slot %1 does not end in a slot number: %2")
                       .arg(inUse.first())
                       .arg(found.titleLine);
        return Outcome::BadTitle;
    }
    *game = {inUse.first(), found.gameName(), found.address.trimmed(), GameSlot(programFolder, digit).folder()};
    message->clear();
    return Outcome::Found;
}

}  // namespace GameFinder
