#include "networkround.h"

QuestionRound::Setup NetworkRound::setup(const PlayListQuestion &q, Scoring::Kind kind,
                                         const Scoring::Counter &counter)
{
    QuestionRound::Setup setup;
    setup.answers = q.answers;
    setup.correctPosition = q.correctPosition;
    setup.startPoints = counter.start;
    setup.counter = kind == Scoring::Kind::SuperCountdown ? QuestionRound::Counter::SuperCountdown
                                                          : QuestionRound::Counter::Falling;
    setup.periodTicks = counter.tickMs * ticksPerSecond / 1000;
    setup.removeWrong = kind == Scoring::Kind::FirstHalf;
    return setup;
}
