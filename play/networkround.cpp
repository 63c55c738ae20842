#include "networkround.h"

#include "randomsource.h"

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

QList<NetworkRound::CounterShown> NetworkRound::counterShown(const QuestionRound::Setup &setup)
{
    // The round itself, ticked to its end without a choice: its counter's
    // texts are the ones the player's round shows. Nothing is taken away, so
    // chance plays no part.
    QuestionRound::Setup plain = setup;
    plain.removeWrong = false;
    RandomSource unused;
    QuestionRound round(unused);
    round.start(plain);
    QList<CounterShown> shown{{0, round.counterText()}};
    for (qint64 tick = 1; round.isRunning(); ++tick) {
        round.tick();
        if (round.counterText() != shown.last().text)
            shown.append({tick * 1000 / ticksPerSecond, round.counterText()});
    }
    return shown;
}
