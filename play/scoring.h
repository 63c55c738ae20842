#pragma once

#include <QtGlobal>

// How a network question is timed and scored, in design time (the time scale
// is applied by whoever waits). The network game plays by these rules and the
// simulated players count their totals with them, so the totals they report
// are the ones a real student would report for the same choices.
namespace Scoring {

enum class Kind {
    FirstHalf,       // wrong answers disappear as the counter falls
    SecondHalf,
    SuperCountdown,  // question Int(n / 2) + 1: a counter that falls every 100 ms
    Last             // the wager question ("DO OR DIE!")
};

enum class Choice { None, Right, Wrong };

constexpr qint64 fullPoints = 1000;
constexpr qint64 wrongPenalty = 250;
// Fixed waits of the question screen.
constexpr int baseDelayMs = 3000;
constexpr int lastQuestionExtraMs = 6000;
constexpr int revealMs = 2000;

Kind kindOf(int question, int questionCount);

// Reading seconds for the value of speed.txt: 1500 gives 3, 2000 gives 7,
// 2500 gives 10, anything else 0.
int readingDelaySeconds(qint64 speed);

// From the question message until the answers appear and the counter runs.
qint64 answersAppearMs(Kind kind, qint64 speed);

// The wager of the last question from what the player typed: an entry of 0
// or less, or above the total, wagers the whole total; a total of 0 or less
// is the wager itself.
qint64 wager(qint64 total, qint64 entry);

// The falling counter's step: Int(start / 5), at least 1 so that small
// wagers still fall.
qint64 fallingStep(qint64 start);

// The point counter of one question.
struct Counter {
    qint64 start = fullPoints;
    qint64 step = fullPoints / 5;
    int tickMs = 2000;  // the first tick comes one period after the answers appear

    // The value shown elapsedMs after the answers appeared; the question ends
    // at the first tick that brings it to 0 or below.
    qint64 shownAt(qint64 elapsedMs) const;
    // When the question ends (the answer is revealed).
    qint64 endMs() const;
};

// The counter of a question: from 1000 by Int(1000 / 5) every 2 s, the
// Super Countdown by Int(1000 / 75) every 100 ms, the last question from the
// wager when the total is above 0. A wager below 5 still falls by 1 a tick,
// so the last question always ends.
Counter counterFor(Kind kind, qint64 total, qint64 wager);

// The points a question can bring, from low to high: every value the counter
// shows or the wrong-answer cost; on the last question at most the total won
// or lost (the wager), or, with no points to wager, up to the counter's start
// or back to a total of 0.
struct PointsRange {
    qint64 low = 0;
    qint64 high = 0;
    bool contains(qint64 points) const { return points >= low && points <= high; }
};
PointsRange pointsRange(Kind kind, qint64 totalBefore);

// The one scoring rule: the points of a question. Right: the counter's value
// when the answer was chosen; wrong: -250, or minus the wager on the last
// question (a gain when the total was 0 or less); no answer: 0.
qint64 questionPoints(Kind kind, Choice choice, qint64 shownValue, qint64 wager);

}  // namespace Scoring
