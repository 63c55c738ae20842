#pragma once

#include <QList>
#include <QRandomGenerator>

// The one source of chance: uniform numbers in [0, 1), seeded from the clock.
// Tests replace it with a fixed sequence, which then repeats from its start.
class RandomSource
{
public:
    RandomSource();

    // The program-wide source that the game's shuffles and draws use.
    static RandomSource &shared();

    double next();
    // A pick from 1 to k: the integer part of k × r, plus 1.
    int pick(int k);

    void seedFromClock();
    void useSequence(const QList<double> &values);

private:
    QRandomGenerator m_generator;
    QList<double> m_sequence;
    qsizetype m_position = 0;
};
