/*
 * Tests QuestionClock, which is driven one second at a time through tick() and emits questionDue,
 * standingsDue, gameOver and statusChanged. Recorder stamps each signal with the number of the
 * tick() call it came from, so expected timings read as "call:event" strings. The cases cover
 * cycle timing at three speeds, the hold on the last question, skipping, pause and continue,
 * one-second and whole-question steps, waiting for late answers, and the preview pane. Every clock
 * is started with a question list, a cycle length and an offset before it is ticked.
 */
#include "questionclock.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds numbered questions. Question q's first answer is "a<q>", and slot 4 holds a marker. Only
// question 2 has a real picture ("two.jpg"), which the preview test relies on.
QList<PlayListQuestion> questions(int count)
{
    QList<PlayListQuestion> list;
    for (int q = 1; q <= count; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Q%1?").arg(q);
        question.answers = {QStringLiteral("a%1").arg(q), QStringLiteral("b"), QStringLiteral("c"),
                            QStringLiteral("*****"), QStringLiteral("e")};
        question.picture = q == 2 ? QStringLiteral("two.jpg") : QStringLiteral("blank_picture");
        list.append(question);
    }
    return list;
}

// Records what the clock does, with the number of the tick() call it happened in.
struct Recorder {
    // The lambdas capture this, so the Recorder must stay alive as long as the clock emits. In
    // each test it is declared after the clock.
    explicit Recorder(QuestionClock &clock)
        : clock(clock)
    {
        QObject::connect(&clock, &QuestionClock::questionDue, [this](int q) { log(QStringLiteral("Q%1").arg(q)); });
        QObject::connect(&clock, &QuestionClock::standingsDue, [this] { log(QStringLiteral("S")); });
        QObject::connect(&clock, &QuestionClock::gameOver, [this] { log(QStringLiteral("END")); });
        QObject::connect(&clock, &QuestionClock::statusChanged, [this](const QString &status) {
            last = status;
            // Only this status text is logged, as "R". Every status is still kept in last.
            if (status == QLatin1String("Waiting for the game to end"))
                log(QStringLiteral("R"));
        });
    }
    // Uses the current call count, so an event raised inside the 29th tick() logs as "29:...". A
    // signal caused by some other call logs the count of the last tick.
    void log(const QString &what) { events.append(QStringLiteral("%1:%2").arg(calls).arg(what)); }
    void tick(int n = 1)
    {
        // calls is raised before clock.tick(), so events raised inside that tick carry its own
        // number.
        for (int i = 0; i < n; ++i) {
            ++calls;
            clock.tick();
        }
    }
    // Ticks until the clock reaches second `second` of the cycle.
    void tickTo(int second)
    {
        // Ticks at least once, and goes on while the clock holds, because holding ticks can report
        // the same second of the cycle.
        do
            tick();
        while (clock.tickInCycle() != second || clock.isHolding());
    }

    // A reference, so the Recorder must not outlive the clock it watches.
    QuestionClock &clock;
    int calls = 0;
    QStringList events;
    QString last;
};

}  // namespace

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void cycleTable_data();
    void cycleTable();
    void lastQuestionHold();
    void skip();
    void pauseAndContinue();
    void oneSecondStep_data();
    void oneSecondStep();
    void jumpToLast();
    void advanceQuestion();
    void waitForLateAnswers();
    void waitBoundForSilentPlayers();
    void preview();
};

void TestClock::cycleTable_data()
{
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("refresh");
    // In every row, refresh is offset + 2.
    QTest::newRow("Slow") << 45 << 15 << 17;
    QTest::newRow("Medium") << 42 << 12 << 14;
    QTest::newRow("Fast") << 39 << 9 << 11;
}

void TestClock::cycleTable()
{
    QFETCH(int, cycle);
    QFETCH(int, offset);
    QFETCH(int, refresh);
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(3), cycle, offset);
    // Runs the game to its end. The cap of 1000 calls stops a clock that never stops running.
    while (clock.isRunning() && r.calls < 1000)
        r.tick();
    const int hold = QuestionClock::lastQuestionHoldTicks;
    // For Slow (45): Q1 at call 1, S at 29, Q2 at 46, S at 74 and Q3 at 91. After that, every
    // event is delayed by the hold: R at 90+17+hold, S at 119+hold and END at 136+hold.
    const QStringList expected{
        QStringLiteral("1:Q1"),
        QStringLiteral("29:S"),
        QStringLiteral("%1:Q2").arg(cycle + 1),
        QStringLiteral("%1:S").arg(cycle + 29),
        QStringLiteral("%1:Q3").arg(2 * cycle + 1),
        QStringLiteral("%1:R").arg(2 * cycle + refresh + hold),
        QStringLiteral("%1:S").arg(2 * cycle + 29 + hold),
        QStringLiteral("%1:END").arg(3 * cycle + 1 + hold),
    };
    QCOMPARE(r.events, expected);
    // The game time is 3 × cycle, so the hold ticks add nothing to gameSeconds.
    QCOMPARE(clock.gameSeconds(), 3 * cycle);
    QCOMPARE(r.last, QStringLiteral("Game Over"));
}

void TestClock::lastQuestionHold()
{
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(3), 39, 9);
    r.tick(2 * 39);  // two whole cycles
    r.tick();
    QCOMPARE(r.events.last(), QStringLiteral("%1:Q3").arg(r.calls));
    const int seconds = clock.gameSeconds();
    // For every hold tick but the last, the clock stays in second 1 with the game seconds frozen.
    for (int i = 1; i < QuestionClock::lastQuestionHoldTicks; ++i) {
        r.tick();
        QVERIFY(clock.isHolding());
        QCOMPARE(clock.tickInCycle(), 1);
        QCOMPARE(clock.gameSeconds(), seconds);
        QCOMPARE(r.last, QStringLiteral("Waiting for DO or Die"));
    }
    r.tick();  // the hold ends: the rest of second 1
    QVERIFY(!clock.isHolding());
    QCOMPARE(clock.tickInCycle(), 1);
    QCOMPARE(clock.gameSeconds(), seconds + 1);
    r.tick();
    QCOMPARE(clock.tickInCycle(), 2);
}

void TestClock::skip()
{
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(10), 39, 9);
    // 39 + 1 ticks: one full cycle, then the first second of question 2.
    r.tick(39 + 1);  // question 2 runs
    QCOMPARE(clock.currentQuestion(), 2);
    QCOMPARE(clock.preview().position, 2);  // the preview cannot stay before the question played
    clock.setPreviewPosition(1);
    QCOMPARE(clock.preview().position, 2);

    // Skipping is set for whichever question the preview shows, so the position has to be moved
    // before each setSkip.
    clock.setPreviewPosition(3);
    clock.setSkip(true);
    clock.setPreviewPosition(4);
    clock.setSkip(true);
    QCOMPARE(clock.nextQuestion(), 5);
    QCOMPARE(clock.nextQuestionText(), QStringLiteral("Next queston will be # 5"));
    // Clearing the skip on question 4, which the preview still shows, makes 4 the next question
    // again.
    clock.setSkip(false);
    QCOMPARE(clock.nextQuestion(), 4);

    clock.setPreviewPosition(10);  // the last question can never be skipped
    clock.setSkip(true);
    QVERIFY(!clock.isSkipped(10));

    // One more cycle: question 3 is skipped, so question 4 is played, and the next after it is 5.
    r.tick(39);
    QCOMPARE(r.events.last(), QStringLiteral("%1:Q4").arg(r.calls));
    QCOMPARE(clock.nextQuestion(), 5);
}

void TestClock::pauseAndContinue()
{
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(5), 39, 9);
    QCOMPARE(clock.menus().pause, true);
    QCOMPARE(clock.menus().continueGame, false);
    r.tick(5);
    clock.pause();
    QCOMPARE(r.last, QStringLiteral("Game Paused"));
    QVERIFY(!clock.menus().pause && clock.menus().continueGame && !clock.menus().advance && !clock.menus().gotoLast);
    // Ticks while paused change nothing: the cycle stays at second 5 and the game at 5 seconds.
    r.tick(10);
    QCOMPARE(clock.tickInCycle(), 5);
    QCOMPARE(clock.gameSeconds(), 5);
    clock.continueGame();  // goes on with one second at once
    QVERIFY(clock.menus().pause && !clock.menus().continueGame && clock.menus().advance && clock.menus().gotoLast);
    QCOMPARE(clock.tickInCycle(), 6);
    QCOMPARE(clock.gameSeconds(), 6);
    // 39 − 6 = 33 seconds are left in the cycle.
    QCOMPARE(clock.timeLeftText(), QStringLiteral(" 33 seconds left"));
    r.tick();
    QCOMPARE(clock.tickInCycle(), 7);
}

void TestClock::oneSecondStep_data()
{
    // "at" is the number of ticks taken before the step. The "at 0" row uses 39, the last tick of
    // the first cycle.
    QTest::addColumn<int>("at");        // second of the first cycle when the step is taken
    QTest::addColumn<QStringList>("events");
    // From second 28 to 29: that question gets no standings.
    QTest::newRow("at 28") << 28 << QStringList{"1:Q1", "39:Q2", "67:S"};
    // Between two cycles: the next tick is second 2, that cycle sends nothing.
    QTest::newRow("at 0") << 39 << QStringList{"1:Q1", "29:S", "67:S"};
    // Two seconds before the cycle's end the step does nothing.
    QTest::newRow("at 37") << 37 << QStringList{"1:Q1", "29:S", "40:Q2", "68:S"};
}

void TestClock::oneSecondStep()
{
    QFETCH(int, at);
    QFETCH(QStringList, events);
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(5), 39, 9);
    r.tick(at);
    clock.advanceOneSecond();
    // Every row takes 68 ticks in all, so the event numbers compare across rows.
    r.tick(68 - at);
    QCOMPARE(r.events, events);
}

void TestClock::jumpToLast()
{
    QuestionClock clock;
    Recorder r(clock);
    clock.start(questions(10), 39, 9);
    r.tick(39 + 5);  // question 2 runs
    clock.jumpToLast();
    QCOMPARE(r.last, QStringLiteral("Waiting for the last question"));
    QCOMPARE(clock.nextQuestionText(), QStringLiteral("Waiting for game to end"));
    // 44 + 35 = 79 = 2 × 39 + 1, so question 10 comes at the start of the next cycle instead of
    // question 3.
    r.tick(34 + 1);
    QCOMPARE(r.events.last(), QStringLiteral("%1:Q10").arg(r.calls));
    QVERIFY(clock.isHolding());
    while (clock.isRunning())
        r.tick();
    // The game ends at the same call as a three-question game does, because the jump left one
    // cycle to play.
    QCOMPARE(r.events.last(), QStringLiteral("%1:END").arg(3 * 39 + 1 + QuestionClock::lastQuestionHoldTicks));
}

void TestClock::advanceQuestion()
{
    QuestionClock clock;
    QSignalSpy stopped(&clock, &QuestionClock::connectionCheckStopped);
    clock.start(questions(5), 39, 9);
    clock.tick();  // question 1
    clock.setPreviewPosition(3);
    clock.setSkip(true);
    // next was 2 after the first tick. With 3 marked as skipped, advancing moves it to 4.
    clock.advanceQuestion();  // 2 -> 4, passing the skipped 3
    QCOMPARE(clock.nextQuestion(), 4);
    clock.advanceOneQuestion();  // next := current + 1, skips not consulted
    QCOMPARE(clock.nextQuestion(), 2);
    // From 2, the first advance passes the skipped 3 to reach 4, and the second reaches 5, the
    // last question.
    clock.advanceQuestion();
    clock.advanceQuestion();
    QCOMPARE(clock.nextQuestion(), 5);
    QCOMPARE(stopped.count(), 0);
    clock.advanceQuestion();  // past the last: the connection check stops
    QCOMPARE(clock.nextQuestion(), 5);
    QCOMPARE(stopped.count(), 1);

    // "&Advance One Question" only while two questions or more are still to come.
    QuestionClock three;
    three.start(questions(3), 39, 9);
    for (int i = 0; i < 40; ++i)
        three.tick();
    QCOMPARE(three.currentQuestion(), 2);
    // After the jump only question 3 is left to come, so advanceOneQuestion must leave the clock
    // waiting for the end.
    three.jumpToLast();
    three.advanceOneQuestion();
    QCOMPARE(three.nextQuestionText(), QStringLiteral("Waiting for game to end"));
}

void TestClock::waitForLateAnswers()
{
    QuestionClock clock;
    Recorder r(clock);
    bool allIn = false;
    // The clock asks this function whether every answer is in. The test flips allIn to end the
    // wait.
    clock.setAnswerCheck([&] { return allIn; });
    clock.start(questions(5), 45, 15);
    // With cycle 45, the 29th second is where standings are due, and the clock stops there until
    // the answers are in.
    r.tick(29);
    QCOMPARE(r.last, QStringLiteral("Gathering TCP standings"));
    QVERIFY(clock.isWaitingForAnswers());
    const int seconds = clock.gameSeconds();
    r.tick(2);  // the clock stands still
    QCOMPARE(clock.tickInCycle(), 29);
    QCOMPARE(clock.gameSeconds(), seconds);
    // While the check returns false, a change in answers sends nothing.
    clock.answersChanged();
    QCOMPARE(r.events, QStringList{"1:Q1"});
    allIn = true;
    clock.answersChanged();  // the last answer: the standings go out at once
    // Stamped 31 because no tick ran since the 31st. The standings go out on the answersChanged
    // call itself.
    QCOMPARE(r.events, (QStringList{"1:Q1", "31:S"}));
    QVERIFY(!clock.isWaitingForAnswers());
    r.tick();
    QCOMPARE(clock.tickInCycle(), 30);
}

void TestClock::waitBoundForSilentPlayers()
{
    QuestionClock clock;
    Recorder r(clock);
    clock.setAnswerCheck([] { return false; });
    clock.start(questions(5), 45, 15);
    // Since the check never passes, the standings go out after answerWaitTicks waiting ticks.
    r.tick(29 + QuestionClock::answerWaitTicks);
    QCOMPARE(r.events, (QStringList{"1:Q1", QStringLiteral("%1:S").arg(29 + QuestionClock::answerWaitTicks)}));
    r.tick(45 - 29 + 1);
    // The wait pushes the whole next cycle back: Q2 comes at 45 + 1 + answerWaitTicks instead of
    // 46.
    QCOMPARE(r.events.last(), QStringLiteral("%1:Q2").arg(45 + 1 + QuestionClock::answerWaitTicks));
}

void TestClock::preview()
{
    QuestionClock clock;
    QSignalSpy pictures(&clock, &QuestionClock::previewPictureChanged);
    clock.start(questions(4), 39, 9);
    QVERIFY(!clock.preview().shown);
    clock.tick();
    QVERIFY(clock.preview().shown);
    // Lists the question, then every answer numbered 1 to 5 with a fixed indent, markers included.
    QCOMPARE(clock.preview().text, QStringLiteral(" 1) Q1?\n          1)  a1\n          2)  b\n          3)  c\n"
                                                  "          4)  *****\n          5)  e"));
    // Yellow marks the question being played, White another question, and Grey a question that is
    // marked skipped.
    QCOMPARE(clock.preview().colour, QuestionClock::PreviewColour::Yellow);
    QVERIFY(!clock.preview().skipVisible);  // the question played cannot be skipped

    clock.setPreviewPosition(2);
    QCOMPARE(clock.preview().colour, QuestionClock::PreviewColour::White);
    QVERIFY(clock.preview().skipVisible);
    // Moving the preview to question 2 sends that question's picture name.
    QCOMPARE(pictures.last().at(0).toString(), QStringLiteral("two.jpg"));
    clock.setSkip(true);
    QCOMPARE(clock.preview().colour, QuestionClock::PreviewColour::Grey);
    QVERIFY(clock.preview().skipTicked && clock.preview().skipVisible);
    // The question number text still follows the question being played, not the preview position.
    QCOMPARE(clock.questionNumberText(), QStringLiteral("Question  1"));
}

// Runs the tests without a GUI application. The moc include is needed for the Q_OBJECT class in
// this .cpp file.
QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
