/*
 * Keeps the master's list of PlayerEntry and rebuilds it at each standings step, either from
 * answer records or from a parsed long line, always with the waiting players appended last. rank
 * then orders the list. sentLongLine turns its top into the message that is sent out, and the line
 * builders lay out the two player lists.
 */
#include "standings.h"

#include "numbers.h"
#include "protocol.h"

#include <algorithm>

void Standings::addJoin(const QString &name, int socket)
{
    m_entries.append(PlayerEntry{name, 0, 0, socket});
}

QString Standings::makelongline(const QList<QString> &answerRecords)
{
    return Protocol::makeLongLine(answerRecords);
}

void Standings::take(const QList<AnswerRecord> &answers, const QList<PlayerEntry> &waiting)
{
    // Cleared first, so a player in neither list is gone after this step.
    m_entries.clear();
    m_entries.reserve(answers.size() + waiting.size());
    for (const AnswerRecord &answer : answers)
        m_entries.append(PlayerEntry{answer.name, answer.total, answer.points, answer.socket});
    m_entries.append(waiting);
}

void Standings::chopuplongline(const QString &longLine, const QList<PlayerEntry> &waiting)
{
    m_entries.clear();
    const QList<Protocol::StandingRecord> records = Protocol::chopLongLine(longLine);
    m_entries.reserve(records.size() + waiting.size());
    for (const Protocol::StandingRecord &record : records)
        m_entries.append(PlayerEntry{record.name, record.total, record.points, record.socket});
    m_entries.append(waiting);
}

void Standings::rank()
{
    // The sort is stable: totals 5, 7, 5 become 7, 5, 5 with the two fives in their old order, and
    // waiting players stay behind others with equal totals.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const PlayerEntry &a, const PlayerEntry &b) { return a.total > b.total; });
}

// Meant to follow rank. Records are taken from the top, and an entry whose record is empty uses no
// place, so later entries can still fill the 50.
QString Standings::sentLongLine(const std::function<QString(int socket)> &recordOf) const
{
    QList<QString> records;
    records.reserve(std::min<qsizetype>(m_entries.size(), sentRecords));
    for (const PlayerEntry &entry : m_entries) {
        if (records.size() == sentRecords)
            break;
        QString record = recordOf(entry.socket);
        if (!record.isEmpty())
            records.append(std::move(record));
    }
    return makelongline(records);
}

bool Standings::remove(int k)
{
    if (k < 1 || k > count())
        return false;
    m_entries.removeAt(k - 1);
    return true;
}

// Only the first entry with this socket is removed.
bool Standings::removeSocket(int socket)
{
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [socket](const PlayerEntry &e) { return e.socket == socket; });
    if (it == m_entries.cend())
        return false;
    m_entries.erase(it);
    return true;
}

const PlayerEntry *Standings::entry(int k) const
{
    return k >= 1 && k <= count() ? &m_entries[k - 1] : nullptr;
}

QStringList Standings::listLines() const
{
    QStringList lines;
    lines.reserve(m_entries.size());
    for (const PlayerEntry &entry : m_entries)
        lines.append(listLine(entry));
    return lines;
}

QStringList Standings::removalLines() const
{
    QStringList lines;
    lines.reserve(m_entries.size());
    for (const PlayerEntry &entry : m_entries)
        lines.append(removalLine(entry));
    return lines;
}

QString Standings::listLine(const PlayerEntry &entry)
{
    // In one buffer: the list of a large class is rebuilt at every standings step.
    QString line;
    line.reserve(48);
    line += entry.name;
    // The name is only padded: a name of 31 or more characters is kept whole, and the tab follows
    // it directly.
    if (line.size() < 31)
        line.resize(31, u' ');
    line += u'\t';
    line += Numbers::blankSigned(entry.total);
    if (line.size() < 39)
        line.resize(39, u' ');
    line += u'\t';
    line += Numbers::blankSigned(entry.points);
    return line;
}

QString Standings::removalLine(const PlayerEntry &entry)
{
    // Unlike listLine, these columns come from blanks only: with a short name and total, the total
    // starts at column 22 and the points at column 30.
    const QString head = entry.name.leftJustified(21) + Numbers::blankSigned(entry.total);
    return head.leftJustified(29) + Numbers::blankSigned(entry.points) + QStringLiteral("  ")
        + Numbers::blankSigned(entry.socket);
}
