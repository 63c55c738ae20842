/*
 * Serves uniform numbers from a clock-seeded QRandomGenerator, or from a list that useSequence
 * stored; seedFromClock drops that list and goes back to the generator.
 */
#include "randomsource.h"

#include "gameclock.h"

RandomSource::RandomSource()
{
    seedFromClock();
}

RandomSource &RandomSource::shared()
{
    static RandomSource source;
    return source;
}

double RandomSource::next()
{
    if (m_sequence.isEmpty())
        return m_generator.generateDouble();
    const double value = m_sequence[m_position];
    // The position wraps round: with the list {0.1, 0.7}, calls give 0.1, 0.7, 0.1 and so on.
    m_position = (m_position + 1) % m_sequence.size();
    return value;
}

int RandomSource::pick(int k)
{
    return int(k * next()) + 1;
}

void RandomSource::seedFromClock()
{
    m_sequence.clear();
    const QDateTime now = GameClock::now();
    m_generator.seed(quint32(now.toMSecsSinceEpoch() ^ (GameClock::elapsedMs() << 16)));
}

void RandomSource::useSequence(const QList<double> &values)
{
    m_sequence = values;
    m_position = 0;
}
