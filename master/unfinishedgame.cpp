/*
 * Finds and handles games whose journal was left in one of the installation's game slots. find
 * scans every slot for a journal it can read that holds both a setup and a play list. It marks
 * slotTaken when the slot's announcement is in use by a different game. slotShowsThisGame compares
 * the announcement's title line and port with the journal's setup. discard uses that test to set
 * the slot back to "No Game" and free it before deleting the journal.
 */
#include "unfinishedgame.h"

#include "gameslot.h"
#include "networksettings.h"

#include <QCoreApplication>
#include <QFile>

QList<UnfinishedGame> UnfinishedGame::find(const QString &programFolder)
{
    QList<UnfinishedGame> found;
    for (int slot = 1; slot <= GameSlot::count; ++slot) {
        const QString path = GameJournal::pathFor(programFolder, slot);
        if (!QFile::exists(path))
            continue;
        std::optional<GameJournal::Game> game = GameJournal::read(path);
        // A journal cut before its setup and order holds no game to go on with.
        if (!game || !game->setup || !game->playList)
            continue;
        // slotTaken turns true only when the announcement can be read, says the slot is in use and
        // does not name this game; an unreadable announcement leaves the game resumable.
        UnfinishedGame unfinished{slot, path, *game, false};
        GameSlot::Announcement announcement;
        if (GameSlot(programFolder, slot).readAnnouncement(&announcement))
            unfinished.slotTaken = announcement.inUse() && !unfinished.slotShowsThisGame();
        found.append(unfinished);
    }
    return found;
}

bool UnfinishedGame::slotShowsThisGame() const
{
    GameSlot::Announcement announcement;
    // Without a setup or a readable announcement the slot does not count as showing this game, so
    // discard then leaves the slot alone.
    if (!game.setup || !GameSlot(game.setup->programFolder, slot).readAnnouncement(&announcement))
        return false;
    const std::optional<NetworkSettings::Endpoint> endpoint = NetworkSettings::endpoint(announcement.address);
    // Title and port must both match; an address NetworkSettings cannot turn into an endpoint
    // fails the test.
    return announcement.titleLine == game.setup->titleWithSlot && endpoint && endpoint->port == game.setup->port;
}

QString UnfinishedGame::description() const
{
    // setup and playList are dereferenced unchecked; find returns only games that have both.
    // Example: 7 journal steps of a 20-question list with 12 players read "7 of its 20 questions
    // were played, with 12 players".
    const int played = int(game.steps.size());
    return QCoreApplication::translate("UnfinishedGame",
                                       "The game \"%1\" of %2 did not end: %3 of its %4 questions were played, "
                                       "with %5 players.")
        .arg(game.setup->titleWithSlot, game.setup->teacher)
        .arg(played)
        .arg(game.playList->questions.size())
        .arg(game.players.size());
}

bool UnfinishedGame::discard(QString *error) const
{
    if (slotShowsThisGame()) {
        const GameSlot gameSlot(game.setup->programFolder, slot);
        // The writes run in order and stop at the first that fails, and the journal is then not
        // deleted.
        if (!gameSlot.writeTopic({QStringLiteral("No Game")}, error)
            || !gameSlot.writeGeneral({QStringLiteral("No Game")}, error) || !gameSlot.writeFree(error))
            return false;
    }
    QFile file(journalPath);
    // A journal already gone counts as success; only a failed remove reports the file's error.
    if (file.exists() && !file.remove()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
