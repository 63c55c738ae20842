/*
 * Runs one player's wager countdown: tick() counts toward six and confirm() jumps straight to six,
 * and whichever gets there first emits done once with wagerFor's value. After that, isDone makes
 * both calls do nothing.
 */
#include "wager.h"

#include "numbers.h"
#include "scoring.h"

Wager::Wager(qint64 totalPoints, QObject *parent)
    : QObject(parent)
    , m_totalPoints(totalPoints)
{
}

QString Wager::promptText() const
{
    return entryEnabled() ? tr("Enter Your Wager") : tr("You do not have enough points");
}

QString Wager::initialEntry() const
{
    return QString::number(m_totalPoints);
}

QString Wager::spokenPrompt() const
{
    if (!entryEnabled())
        return tr("This is the last question.") + QLatin1Char(' ') + promptText() + QLatin1Char('.');
    return promptText() + QStringLiteral(". ") + tr("Your total is %1 points.").arg(m_totalPoints);
}

QString Wager::spokenTimeLeft() const
{
    // At 6 and at 3 seconds before the wager is taken.
    const int left = ticks - m_tickCount;
    // With six ticks, left 4 says 6 seconds (4 × 1500 ms) and left 2 says 3 seconds; nothing is
    // said before the first tick.
    if (m_tickCount == 0 || (left != 4 && left != 2))
        return {};
    return tr("%1 seconds left").arg(left * intervalMs / 1000);
}

QString Wager::corrected(const QString &entry) const
{
    return Numbers::numericValue(entry) > double(m_totalPoints) ? initialEntry() : QString();
}

qint64 Wager::wagerFor(const QString &entry) const
{
    return Scoring::wager(m_totalPoints, Numbers::integerValue(entry));
}

void Wager::tick(const QString &entry)
{
    if (isDone())
        return;
    if (++m_tickCount == ticks)
        emit done(wagerFor(entry));
}

void Wager::confirm(const QString &entry)
{
    if (isDone())
        return;
    m_tickCount = ticks;
    emit done(wagerFor(entry));
}

QString Wager::timeLeft() const
{
    return m_tickCount == 0 ? QString() : QString::number(ticks - m_tickCount);
}
