/*
 * Caches one GameSlot announcement per slot, and recount() refreshes m_holds and m_gameCount after
 * every change. load() reads both slots, poll() rereads slot 1 while no game was found, and
 * stillOffers() rereads a slot before a join.
 */
#include "slotboard.h"

#include "paths.h"

#include <QCoreApplication>

SlotBoard::SlotBoard(const QString &appFolder)
    : m_appFolder(appFolder)
{
}

bool SlotBoard::load(QString *error)
{
    // One retry: the shared folder may be busy for a moment on a network drive.
    return readAll(nullptr) || readAll(error);
}

bool SlotBoard::readAll(QString *error)
{
    bool ok = true;
    QStringList problems;
    for (int slot = 1; slot <= GameSlot::count; ++slot) {
        GameSlot::Announcement read;
        QString problem;
        if (GameSlot(m_appFolder, slot).readAnnouncement(&read, &problem)) {
            m_slots[index(slot)] = read;
        } else {
            // An unreadable slot is reset to a free announcement, so it counts as holding no game.
            m_slots[index(slot)] = {GameSlot::freeTitle, {}, {}};
            problems << problem;
            ok = false;
        }
    }
    recount();
    // Problems are joined one per line; the text is empty when both slots were read.
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return ok;
}

bool SlotBoard::poll(QString *error)
{
    // Once any game is known, poll does nothing and reports no new game.
    if (m_gameCount != 0)
        return false;
    GameSlot::Announcement read;
    if (!GameSlot(m_appFolder, 1).readAnnouncement(&read, error))
        return false;
    m_slots[0] = read;
    recount();
    return m_gameCount != 0;
}

bool SlotBoard::stillOffers(int slot)
{
    GameSlot::Announcement read;
    // When the reread fails, the answer comes from the cached slot unchanged.
    if (!GameSlot(m_appFolder, slot).readAnnouncement(&read))
        return holdsGame(slot);
    const GameSlot::Announcement &shown = m_slots[index(slot)];
    // All three fields must match. If another game took the slot, the cache is updated to it but
    // false is returned, so the join does not proceed on the old listing.
    const bool same = read.titleLine == shown.titleLine && read.address == shown.address && read.info == shown.info;
    m_slots[index(slot)] = read;
    recount();
    return same && holdsGame(slot);
}

void SlotBoard::recount()
{
    m_gameCount = 0;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_holds[i] = m_slots[i].inUse();
        m_gameCount += m_holds[i] ? 1 : 0;
    }
}

QString SlotBoard::statusText() const
{
    // Any count above 1 shows the two-games text; the count is at most GameSlot::count.
    switch (m_gameCount) {
    case 0:
        return QCoreApplication::translate("SlotBoard", "There is no game in progress");
    case 1:
        return QCoreApplication::translate("SlotBoard", "There is a game in progress");
    default:
        return QCoreApplication::translate("SlotBoard", "There are two games in progress");
    }
}

QString SlotBoard::joinCaption(int slot) const
{
    return QCoreApplication::translate("SlotBoard", "Join ") + announcement(slot).gameName();
}

QString SlotBoard::gameFolder(int slot) const
{
    const int digit = announcement(slot).slotDigit();
    // A slotDigit of 0 means the title line did not end in a slot digit, and gives an empty
    // folder.
    return digit == 0 ? QString() : Paths::slotFolder(m_appFolder, digit);
}
