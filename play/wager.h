#pragma once

#include <QObject>
#include <QString>

// The wager before the last question ("DO OR DIE!"): the entry starts at the
// player's total, may not exceed it, and is taken after six ticks of 1.5 s.
class Wager : public QObject
{
    Q_OBJECT

public:
    static constexpr int intervalMs = 1500;
    static constexpr int ticks = 6;
    // The "DO OR DIE!" banner's second before the form, then the six ticks:
    // how long after the last question's message the wager is taken.
    static constexpr int bannerMs = 1000;
    static constexpr int windowMs = bannerMs + ticks * intervalMs;

    explicit Wager(qint64 totalPoints, QObject *parent = nullptr);

    // Players without points cannot change the entry.
    bool entryEnabled() const { return m_totalPoints > 0; }
    QString promptText() const;     // Label2
    QString initialEntry() const;   // the total as plain digits
    // The entry after a change: above the total it goes back to the total.
    // Returns an empty string when the entry may stay as typed.
    QString corrected(const QString &entry) const;

    // Every 1.5 s with the entry as it stands; after the sixth the wager is taken.
    void tick(const QString &entry);
    // Enter in the entry: the wager is taken now, as it stands.
    void confirm(const QString &entry);
    // 5, 4, 3, 2, 1; empty before the first tick.
    QString timeLeft() const;
    bool isDone() const { return m_tickCount >= ticks; }

    // The entry's numeric value, or all points when that is 0 or less or
    // above them (Scoring::wager).
    qint64 wagerFor(const QString &entry) const;

signals:
    void done(qint64 wager);

private:
    qint64 m_totalPoints;
    int m_tickCount = 0;
};
