#pragma once

#include "playlist.h"
#include "questionround.h"
#include "scoring.h"

#include <QList>
#include <QString>

// How one question of a network game is played: the round a player answers
// it in, on the 100 ms tick. The desktop student plays its rounds by it and
// the master plays its browser players' rounds by it, so both get the same
// counter, the same removals and the same points.
namespace NetworkRound {

constexpr int ticksPerSecond = 10;

// The round for question q: the counter its kind and the player's total (and
// wager) give.
QuestionRound::Setup setup(const PlayListQuestion &q, Scoring::Kind kind, const Scoring::Counter &counter);

// What the round's point counter shows, and from when (design ms after the
// answers appeared): its text at the start, then each change until it stops.
// A page draws the counter from this and counts nothing itself.
struct CounterShown {
    qint64 fromMs = 0;
    QString text;
};
QList<CounterShown> counterShown(const QuestionRound::Setup &setup);

}  // namespace NetworkRound
