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
