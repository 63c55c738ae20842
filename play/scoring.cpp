#include "scoring.h"

#include <algorithm>

namespace Scoring {

Kind kindOf(int question, int questionCount)
{
    // In very short games the last question is the wager question, never the Super Countdown.
    if (question == questionCount)
        return Kind::Last;
    if (question == questionCount / 2 + 1)
        return Kind::SuperCountdown;
    return question <= questionCount / 2 ? Kind::FirstHalf : Kind::SecondHalf;
}

int readingDelaySeconds(qint64 speed)
{
    switch (speed) {
    case 1500:
        return 3;
    case 2000:
        return 7;
    case 2500:
        return 10;
    default:
        return 0;
    }
}

qint64 answersAppearMs(Kind kind, qint64 speed)
{
    return readingDelaySeconds(speed) * 1000LL + baseDelayMs + (kind == Kind::Last ? lastQuestionExtraMs : 0);
}

qint64 wager(qint64 total, qint64 entry)
{
    if (total <= 0)
        return total;
    return entry <= 0 || entry > total ? total : entry;
}

qint64 fallingStep(qint64 start)
{
    return std::max<qint64>(1, start / 5);
}

qint64 Counter::shownAt(qint64 elapsedMs) const
{
    // The tick count starts at -2; the value falls from the tick that makes it 1.
    const qint64 count = elapsedMs / tickMs - 2;
    return count <= 0 ? start : start - count * step;
}

qint64 Counter::endMs() const
{
    const qint64 lastCount = (start + step - 1) / step;
    return (lastCount + 2) * qint64(tickMs);
}

Counter counterFor(Kind kind, qint64 total, qint64 wager)
{
    Counter counter;
    if (kind == Kind::SuperCountdown) {
        counter.tickMs = 100;
        counter.step = counter.start / 75;
        return counter;
    }
    if (kind == Kind::Last && total > 0)
        counter.start = wager;
    counter.step = fallingStep(counter.start);
    return counter;
}

PointsRange pointsRange(Kind kind, qint64 totalBefore)
{
    if (kind != Kind::Last)
        return {-wrongPenalty, fullPoints};
    if (totalBefore > 0)
        return {-totalBefore, totalBefore};
    // The wager is the total itself: a wrong answer gains it back to 0.
    return {0, std::max(fullPoints, -totalBefore)};
}

qint64 questionPoints(Kind kind, Choice choice, qint64 shownValue, qint64 wager)
{
    switch (choice) {
    case Choice::Right:
        return shownValue;
    case Choice::Wrong:
        return kind == Kind::Last ? -wager : -wrongPenalty;
    case Choice::None:
        return 0;
    }
    return 0;
}

}  // namespace Scoring
