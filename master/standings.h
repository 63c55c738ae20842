#pragma once

#include "answerrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One player as the master lists and ranks it: filled by the join, rewritten
// by every standings step.
struct PlayerEntry {
    QString name;
    qint64 total = 0;
    qint64 points = 0;
    int socket = 0;

    bool operator==(const PlayerEntry &other) const = default;
};

// The master's player table and the text work of the standings step: the long
// line of the answer records, its parsing back into the table, the ranking and
// the layouts of the player list.
class Standings
{
public:
    // A student reads the first 50 records of a standings message and takes
    // its title count, top 20, leader, winner and "YOU" from them; the master
    // sends no more than that.
    static constexpr int sentRecords = 50;

    // A join fills the next entry with the name and the socket number.
    void addJoin(const QString &name, int socket);

    // The answer records in socket order, each followed by "*", then "done".
    static QString makelongline(const QList<QString> &answerRecords);

    // Rebuilds the table: the answers in their order, then the players still
    // waiting for their first answer (see chopuplongline).
    void take(const QList<AnswerRecord> &answers, const QList<PlayerEntry> &waiting);

    // Rebuilds the table from a long line as the players receive it: the records of the long line in their order, then
    // the players still waiting for their first answer (connected and joined,
    // no record yet) with no points. So every connected player is listed once,
    // and players who left drop out of the list and of the final results.
    void chopuplongline(const QString &longLine, const QList<PlayerEntry> &waiting);

    // Highest total first; equal totals keep their order (the long line's,
    // which is the order in which the players connected).
    void rank();

    // The long line the players are sent: the answer records (recordOf(socket),
    // empty for none) of the ranked entries from the top, at most sentRecords.
    QString sentLongLine(const std::function<QString(int socket)> &recordOf) const;

    // The table as a resumed game left it.
    void setEntries(const QList<PlayerEntry> &entries) { m_entries = entries; }

    // Removes entry k (1-based); false when there is no such entry.
    bool remove(int k);
    // Removes the entry of this socket; false when it is not listed.
    bool removeSocket(int socket);

    const QList<PlayerEntry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // Entry k (1-based), or nullptr.
    const PlayerEntry *entry(int k) const;

    QStringList listLines() const;
    QStringList removalLines() const;

    // The player list during the game: name to 31, tab, total, blanks to 39, tab, points.
    static QString listLine(const PlayerEntry &entry);
    // The player list after a removal: name to 21, total, blanks to 29, points, two blanks, socket.
    static QString removalLine(const PlayerEntry &entry);

private:
    QList<PlayerEntry> m_entries;
};
