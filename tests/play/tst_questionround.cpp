/*
 * Drives QuestionRound and Wager by calling tick() by hand, with no timer, and checks what each
 * shows after every tick: the counter text, which answer strips stay visible and the points a
 * choice takes. A round gets its settings from a Setup built by setup(), is started with start()
 * and is then advanced tick by tick. counterSteps and tickUntilShows wrap that loop and stop on
 * the round's own isRunning() and counterText(). The Wager cases check the form's prompt, how a
 * typed entry is corrected, and the countdown that ends in done carrying the wager taken.
 */
#include "questionround.h"
#include "randomsource.h"
#include "wager.h"

#include <QtTest>

namespace {

// Five answers with the right one at the 1-based position correct: the default 3 is "Oslo" and 4
// is "Bern", as stripText(4) later shows. start is the counter's first value.
QuestionRound::Setup setup(qint64 start = 1000, int correct = 3)
{
    QuestionRound::Setup s;
    s.answers = {QStringLiteral("Rome"), QStringLiteral("Paris"), QStringLiteral("Oslo"), QStringLiteral("Bern"),
                 QStringLiteral("Riga")};
    s.correctPosition = correct;
    s.startPoints = start;
    return s;
}

// The counter's texts at each counter step until the question ends.
QStringList counterSteps(QuestionRound &round, int limit = 400)
{
    QStringList steps;
    // Starting from the current tick count means a step already reached before the call is not
    // recorded again.
    int lastTick = round.tickCount();
    for (int i = 0; i < limit && round.isRunning(); ++i) {
        round.tick();
        // Only a change of tick count to a value of 0 or more records a text, so the ticks between
        // steps and the lead-in at -1 add nothing; limit stops a round that never finishes.
        if (round.tickCount() != lastTick && round.tickCount() >= 0)
            steps << round.counterText();
        lastTick = round.tickCount();
    }
    return steps;
}

// Ticks until the counter shows value (a falling counter step).
void tickUntilShows(QuestionRound &round, const QString &value)
{
    // Bounded at 400 ticks so a value that never appears fails at the QCOMPARE instead of looping
    // forever.
    for (int i = 0; i < 400 && round.counterText() != value; ++i)
        round.tick();
    QCOMPARE(round.counterText(), value);
}

}  // namespace

class TestQuestionRound : public QObject
{
    Q_OBJECT

private slots:
    void fallingCounter_data();
    void fallingCounter();
    void removalInFirstHalf_data();
    void removalInFirstHalf();
    void superCountdown();
    void pointsOfTheChoice();
    void digitKeysStopAtShownCount();
    void practiceEndsAfterAnswer();
    void wagerForm_data();
    void wagerForm();
    void wagerCountdown();
};

void TestQuestionRound::fallingCounter_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QStringList>("steps");
    // Each step falls by a fifth of the start: 1000 by 200 and 500 by 100, reaching 0 at the sixth
    // value shown.
    QTest::newRow("ordinary") << qint64(1000) << QStringList{"1000", "800", "600", "400", "200", "0"};
    QTest::newRow("wager 500") << qint64(500) << QStringList{"500", "400", "300", "200", "100", "0"};
    // Not a multiple of 5: the counter passes 0 and shows 0, never below.
    QTest::newRow("wager 13") << qint64(13)
                              << QStringList{"13", "11", "9", "7", "5", "3", "1", "0"};
    // Below 5 the step would be 0 and the counter would stand still.
    QTest::newRow("wager 3") << qint64(3) << QStringList{"3", "2", "1", "0"};
}

void TestQuestionRound::fallingCounter()
{
    QFETCH(qint64, start);
    QFETCH(QStringList, steps);
    RandomSource random;
    QuestionRound round(random);
    // finished must be emitted exactly once, after the counter has reached 0.
    QSignalSpy finished(&round, &QuestionRound::finished);
    round.start(setup(start));
    QCOMPARE(round.counterText(), QString::number(start));
    // The first step comes two ticks of 2 s after the answers appear.
    for (int i = 0; i < 39; ++i)
        round.tick();
    // After 39 ticks no step has come yet, so the first text counterSteps records is the start
    // value itself.
    QCOMPARE(round.tickCount(), -1);
    QCOMPARE(counterSteps(round), steps);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!round.isOpen());
}

void TestQuestionRound::removalInFirstHalf_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("visibleAfterSteps");  // answers visible after tick counts 0..5
    // Removals come one per step from step 2 to step 5. A placeholder counts as one already gone,
    // so with one placeholder the visible count first drops at step 3.
    QTest::newRow("five answers") << QStringList{"A", "B", "C", "D", "E"} << QList<int>{5, 5, 4, 3, 2, 1};
    QTest::newRow("one placeholder") << QStringList{"A", "B", "C", "D", "*****"} << QList<int>{4, 4, 4, 3, 2, 1};
    // With only the right answer real there is nothing to remove, and one strip stays visible
    // throughout.
    QTest::newRow("only the right one") << QStringList{"*****", "*****", "C", "*****", "*****"}
                                        << QList<int>{1, 1, 1, 1, 1, 1};
}

void TestQuestionRound::removalInFirstHalf()
{
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, visibleAfterSteps);
    RandomSource random;
    // A fixed sequence makes the choice of which wrong answer goes the same every run; the test
    // checks only counts and the right answer.
    random.useSequence({0.99, 0.0, 0.5});
    QuestionRound round(random);
    QuestionRound::Setup s = setup();
    for (int i = 0; i < 5; ++i)
        s.answers[std::size_t(i)] = answers[i];
    s.removeWrong = true;
    round.start(s);
    for (int step = 0; step <= 5; ++step) {
        // Step n shows 1000 - 200n, so waiting for that text lines the visibility count up with
        // the step.
        tickUntilShows(round, QString::number(1000 - 200 * step));
        int visible = 0;
        for (int p = 1; p <= 5; ++p)
            visible += round.isVisible(p) ? 1 : 0;
        QCOMPARE(visible, visibleAfterSteps[step]);
        // The right answer, at the default position 3, is never removed.
        QVERIFY(round.isVisible(3));
    }
}

void TestQuestionRound::superCountdown()
{
    RandomSource random;
    QuestionRound round(random);
    QuestionRound::Setup s = setup();
    s.counter = QuestionRound::Counter::SuperCountdown;
    s.removeWrong = false;
    round.start(s);
    QStringList shown;
    for (int i = 0; i < 200 && round.isRunning(); ++i) {
        round.tick();
        shown << round.counterText();
    }
    // The first value is shown for two ticks, then falls by 13 on each tick: 1000 - 13 = 987.
    QCOMPARE(shown.mid(0, 5), (QStringList{"1000", "1000", "987", "974", "961"}));
    // 1000 - 76 * 13 = 12, so 2 ticks at 1000 plus 76 falls give 78 texts; the next fall would go
    // below 0 and clears the text, giving 79.
    QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("12"));
    QCOMPARE(shown.last(), QString());  // cleared when it runs out
    QCOMPARE(shown.size(), 79);         // about 8 s at 100 ms
    for (int p = 1; p <= 5; ++p)
        QVERIFY(round.isVisible(p));
}

void TestQuestionRound::pointsOfTheChoice()
{
    RandomSource random;
    QuestionRound round(random);
    round.start(setup(1000, 4));
    tickUntilShows(round, QStringLiteral("1000"));
    // questionPoints holds the counter value at the moment of the current choice, whether or not
    // it is the right answer: 1000 here.
    QVERIFY(round.choose(2));
    QCOMPARE(round.questionPoints(), qint64(1000));
    tickUntilShows(round, QStringLiteral("600"));
    QVERIFY(!round.choose(2));  // the same answer again changes nothing
    QCOMPARE(round.questionPoints(), qint64(1000));
    // Switching to the right answer at 600 replaces the points with 600.
    QVERIFY(round.choose(4));
    QCOMPARE(round.questionPoints(), qint64(600));
    QCOMPARE(round.chosen(), 4);
    // Running the counter to the end closes answering.
    counterSteps(round);
    QVERIFY(!round.choose(1));  // answering has closed
}

void TestQuestionRound::digitKeysStopAtShownCount()
{
    RandomSource random;
    QuestionRound round(random);
    QuestionRound::Setup s = setup();
    // A placeholder in the fifth place hides strip 5, so only four strips are shown and digit 5 is
    // refused.
    s.answers[4] = QStringLiteral("*****");
    round.start(s);
    QCOMPARE(round.shownCount(), 4);
    QVERIFY(!round.isVisible(5));
    QVERIFY(!round.chooseByDigit(5));
    QVERIFY(round.chooseByDigit(4));
    // A strip reads as a space, the digit, two spaces and the answer.
    QCOMPARE(round.stripText(4), QStringLiteral(" 4  Bern"));
}

void TestQuestionRound::practiceEndsAfterAnswer()
{
    RandomSource random;
    QuestionRound round(random);
    QuestionRound::Setup s = setup();
    s.periodTicks = 15;
    // With endOnAnswer, an answer given before the first step ends the question at that step
    // instead of letting the counter run down.
    s.endOnAnswer = true;
    round.start(s);
    QVERIFY(round.choose(1));
    // The first step (tick count 0, 3 s later) ends the question.
    QCOMPARE(counterSteps(round), QStringList{"1000"});
    QVERIFY(!round.isRunning());
}

void TestQuestionRound::wagerForm_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entryAfter");  // empty: stays as typed
    QTest::addColumn<qint64>("wager");
    QTest::newRow("nothing typed") << qint64(2350) << QStringLiteral("2350") << QString() << qint64(2350);
    QTest::newRow("above the total") << qint64(2350) << QStringLiteral("3000") << QStringLiteral("2350")
                                     << qint64(2350);
    QTest::newRow("part") << qint64(2350) << QStringLiteral("500") << QString() << qint64(500);
    // Zero, letters and an empty entry are not corrected in the field, yet each takes the whole
    // total as the wager.
    QTest::newRow("zero") << qint64(2350) << QStringLiteral("0") << QString() << qint64(2350);
    QTest::newRow("letters") << qint64(2350) << QStringLiteral("abc") << QString() << qint64(2350);
    QTest::newRow("empty") << qint64(2350) << QString() << QString() << qint64(2350);
    // With no points the entry is disabled and the wager is the total itself, here -250.
    QTest::newRow("no points") << qint64(-250) << QStringLiteral("-250") << QString() << qint64(-250);
}

void TestQuestionRound::wagerForm()
{
    QFETCH(qint64, total);
    QFETCH(QString, typed);
    QFETCH(QString, entryAfter);
    QFETCH(qint64, wager);
    Wager form(total);
    // The entry is enabled only for a positive total.
    QCOMPARE(form.entryEnabled(), total > 0);
    QCOMPARE(form.promptText(), total > 0 ? QStringLiteral("Enter Your Wager")
                                          : QStringLiteral("You do not have enough points"));
    QCOMPARE(form.initialEntry(), QString::number(total));
    QCOMPARE(form.corrected(typed), entryAfter);
    // The wager is read from the entry as it stands after correction, or as typed when correction
    // left it alone.
    QCOMPARE(form.wagerFor(entryAfter.isEmpty() ? typed : entryAfter), wager);
}

void TestQuestionRound::wagerCountdown()
{
    Wager form(2350);
    QSignalSpy done(&form, &Wager::done);
    // timeLeft is empty before the first tick, then counts 5 down to 1.
    QStringList shown{form.timeLeft()};
    for (int i = 0; i < 5; ++i) {
        form.tick(QStringLiteral("500"));
        shown << form.timeLeft();
    }
    QCOMPARE(shown, (QStringList{"", "5", "4", "3", "2", "1"}));
    QCOMPARE(done.count(), 0);
    // The sixth tick takes the wager from the entry passed to it and emits done with that value as
    // its first argument.
    form.tick(QStringLiteral("500"));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toLongLong(), qint64(500));
}

QTEST_GUILESS_MAIN(TestQuestionRound)
#include "tst_questionround.moc"
