#pragma once

#include "playlist.h"
#include "questionround.h"
#include "scoring.h"

// How one question of a network game is played: the round a player answers
// it in, on the 100 ms tick. The desktop student plays its rounds by it and
// the master plays its browser players' rounds by it, so both get the same
// counter, the same removals and the same points.
namespace NetworkRound {

constexpr int ticksPerSecond = 10;

// The round for question q: the counter its kind and the player's total (and
// wager) give.
QuestionRound::Setup setup(const PlayListQuestion &q, Scoring::Kind kind, const Scoring::Counter &counter);

}  // namespace NetworkRound
