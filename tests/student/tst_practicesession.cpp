/*
 * Drives PracticeSession by calling tick() by hand, counting ticks against readingTicks,
 * counterTicks and revealTicks to move through Reading, Answering, Revealing and Over. Questions
 * come from questions(), where the correct answer always sits in position 3, and a RandomSource
 * sequence decides which wrong strips are taken away. After each step the tests read the session's
 * view(), its total points and wrong list, and watch the over signal.
 */
#include "fixedmeasure.h"
#include "practicesession.h"
#include "randomsource.h"

#include <QSignalSpy>
#include <QTest>

namespace {

void ticks(PracticeSession &session, int count)
{
    for (int i = 0; i < count; ++i)
        session.tick();
}

// One step of the 1.5-second point counter.
void counterStep(PracticeSession &session)
{
    ticks(session, PracticeSession::counterTicks);
}

void answerTime(PracticeSession &session)
{
    // Ticks until answering ends; the cap of 1000 keeps a session stuck in Answering from hanging
    // the test.
    for (int i = 0; i < 1000 && session.state() == PracticeSession::State::Answering; ++i)
        session.tick();
}

int visibleStrips(const PracticeSession &session)
{
    // Counts the strips shown, from 0 while reading up to 5.
    return int(std::count(session.view().stripVisible.begin(), session.view().stripVisible.end(), true));
}

PlayList questions(int count, const std::array<QString, 5> &answers = {"wrong a", "wrong b", "right", "wrong c",
                                                                       "wrong d"})
{
    // Every question shares the same answers, and correctPosition 3 points at "right" in index 2.
    PlayList list;
    list.fileName = "test.que";
    list.title = "TEST";
    for (int i = 1; i <= count; ++i) {
        PlayListQuestion q;
        q.question = QString("question %1").arg(i);
        q.answers = answers;
        q.correctPosition = 3;
        list.questions.append(q);
    }
    return list;
}

}  // namespace

// The practice game tick by tick (100 ms a tick): 7 s reading, a counter step
// every 1.5 s, 3 s reveal.
class TestPracticeSession : public QObject
{
    Q_OBJECT

private slots:
    void counterAndRemovals_data();
    void counterAndRemovals();
    void threeStrips();
    void scoring_data();
    void scoring();
    void answerEndsAtNextStep();

private:
    FixedMeasure m_measure;
};

void TestPracticeSession::counterAndRemovals_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QList<int>>("strips");
    // 5 questions: the first half is questions 1 and 2. With five answers one
    // wrong answer goes at each of counter steps 2 to 5; the correct one stays.
    QTest::newRow("first half") << 2 << QList<int>{5, 5, 5, 5, 4, 3, 2};
    // From question 3 of 5 on no wrong answer is taken away, so all five strips stay through every
    // step.
    QTest::newRow("second half") << 3 << QList<int>{5, 5, 5, 5, 5, 5, 5};
}

void TestPracticeSession::counterAndRemovals()
{
    QFETCH(int, question);
    QFETCH(QList<int>, strips);
    // The counter shows 1000 when answering starts and after the first two steps, then drops 200 a
    // step to 200; the step after that shows 0 and starts the reveal.
    const QStringList counter{"1000", "1000", "1000", "800", "600", "400", "200"};
    RandomSource random;
    random.useSequence({0.1, 0.9, 0.5, 0.3});
    PracticeSession session(questions(5), 5, "/pictures", "Ann", random, m_measure);
    session.start();
    // Earlier questions pass unanswered.
    while (session.questionNumber() < question)
        session.tick();
    // Skipped questions pass through reading, answering and reveal by ticks alone, leaving the
    // session at the start of this question's reading.
    QCOMPARE(session.state(), PracticeSession::State::Reading);
    // The status has two blanks between "#" and the number.
    QCOMPARE(session.view().status, QString("Question #  %1").arg(question));
    QCOMPARE(session.view().questionText, QString("question %1").arg(question));
    QCOMPARE(visibleStrips(session), 0);
    QVERIFY(session.view().counter.isEmpty());

    // One tick short of readingTicks the session is still reading; the very next tick starts
    // answering.
    ticks(session, PracticeSession::readingTicks - 1);
    QCOMPARE(session.state(), PracticeSession::State::Reading);
    session.tick();
    QCOMPARE(session.state(), PracticeSession::State::Answering);
    // Strip text is a blank, the number, two blanks, then the answer.
    QCOMPARE(session.view().stripText[0], QString(" 1  wrong a"));
    for (int i = 0; i < counter.size(); ++i) {
        if (i > 0)
            counterStep(session);
        QCOMPARE(session.view().counter, counter[i]);
        QCOMPARE(visibleStrips(session), strips[i]);
        // Index 2 holds the correct answer, so it is never taken away.
        QVERIFY(session.view().stripVisible[2]);
    }
    counterStep(session);
    QCOMPARE(session.view().counter, QString("0"));
    QCOMPARE(session.state(), PracticeSession::State::Revealing);
    QCOMPARE(session.view().status, QString("Wake up"));
}

// Answers 4 and 5 empty: three strips, and the digit keys go up to 3.
void TestPracticeSession::threeStrips()
{
    RandomSource random;
    PracticeSession session(questions(1, {"wrong a", "wrong b", "right", "*****", "*****"}), 1, "/pictures", "Ann",
                            random, m_measure);
    session.start();
    ticks(session, PracticeSession::readingTicks);
    const auto &visible = session.view().stripVisible;
    QCOMPARE(QList<bool>(visible.begin(), visible.end()), (QList<bool>{true, true, true, false, false}));
    // Key 4 names a hidden strip, so it is ignored and no answer is shown.
    session.digitPressed(4);
    QVERIFY(session.view().yourAnswer.isEmpty());
    session.digitPressed(3);
    QCOMPARE(session.view().yourAnswer, QString("3"));
}

void TestPracticeSession::scoring_data()
{
    QTest::addColumn<int>("stepsBefore");  // counter steps before choosing
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<bool>("listed");
    const QStringList sorry{"Not this time", "Incorrect", "Ooops"};
    // Three steps bring the counter to 800; a correct answer earns that and keeps the question off
    // the wrong list.
    QTest::newRow("correct at 800") << 3 << QList<int>{3} << 800 << QStringList{"You were correct"} << false;
    // The next step ends the question, so a change comes before it.
    QTest::newRow("changed to correct at 600") << 4 << QList<int>{2, 3} << 600 << QStringList{"You were correct"}
                                               << false;
    // The last choice counts, so changing a correct answer to a wrong one costs 250 and lists the
    // question.
    QTest::newRow("changed to wrong") << 2 << QList<int>{3, 5} << -250 << sorry << true;
    QTest::newRow("wrong") << 2 << QList<int>{2} << -250 << sorry << true;
    // Nine steps outlast the answer time, since the loop stops once answering ends; no answer
    // scores 0 but still lists the question.
    QTest::newRow("none") << 9 << QList<int>{} << 0 << QStringList{"Wake up"} << true;
}

void TestPracticeSession::scoring()
{
    QFETCH(int, stepsBefore);
    QFETCH(QList<int>, choices);
    QFETCH(int, points);
    QFETCH(QStringList, statuses);
    QFETCH(bool, listed);
    RandomSource random;
    random.useSequence({0.4, 0.8});
    PracticeSession session(questions(2), 2, "/pictures", "Ann", random, m_measure);
    // The spy is attached before start() so the single over signal at the end is counted.
    QSignalSpy over(&session, &PracticeSession::over);
    session.start();
    ticks(session, PracticeSession::readingTicks);
    for (int s = 0; s < stepsBefore && session.state() == PracticeSession::State::Answering; ++s)
        counterStep(session);
    for (int choice : choices) {
        session.digitPressed(choice);  // also for an answer already taken away
        QCOMPARE(session.view().yourAnswer, QString::number(choice));
    }
    answerTime(session);
    QCOMPARE(session.state(), PracticeSession::State::Revealing);
    QVERIFY2(statuses.contains(session.view().status), qPrintable(session.view().status));
    QCOMPARE(session.totalPoints(), points);
    QCOMPARE(session.view().totalPoints, QString::number(points));
    // The wrong list holds question texts, in the order they were missed.
    QCOMPARE(session.wrongList(), listed ? QStringList{"question 1"} : QStringList{});
    // The reveal: the correct strip alone, its answer box green.
    QCOMPARE(visibleStrips(session), 1);
    QVERIFY(session.view().stripVisible[2]);
    QVERIFY(session.view().answerBoxVisible[2]);
    // The highlight is an index from 0, and -1 means no box is highlighted.
    QCOMPARE(session.view().answerBoxHighlighted, 2);
    QCOMPARE(session.view().answerBoxText[2], QString(" 3  right"));
    QVERIFY(!session.view().questionVisible);

    // After the reveal the next question starts reading, with the previous answer and its possible
    // points cleared.
    ticks(session, PracticeSession::revealTicks);
    QCOMPARE(session.questionNumber(), 2);
    QCOMPARE(session.state(), PracticeSession::State::Reading);
    QVERIFY(session.view().yourAnswer.isEmpty());
    QVERIFY(session.view().possiblePoints.isEmpty());
    QCOMPARE(session.view().answerBoxHighlighted, -1);
    // The second question is left unanswered, so it always joins the wrong list: two entries if
    // the first was wrong, else one.
    ticks(session, PracticeSession::readingTicks);
    answerTime(session);
    // over is emitted on the last tick of the final reveal and not before.
    ticks(session, PracticeSession::revealTicks - 1);
    QCOMPARE(over.count(), 0);
    session.tick();
    QCOMPARE(session.state(), PracticeSession::State::Over);
    QCOMPARE(over.count(), 1);
    QCOMPARE(session.wrongList().size(), listed ? 2 : 1);
}

// An answer chosen before the counter's first step is ended by the step that
// shows 1000 and earns 1000.
void TestPracticeSession::answerEndsAtNextStep()
{
    RandomSource random;
    PracticeSession session(questions(1), 1, "/pictures", "Ann", random, m_measure);
    session.start();
    session.digitPressed(3);  // still reading: not taken
    QVERIFY(session.view().yourAnswer.isEmpty());
    ticks(session, PracticeSession::readingTicks);
    session.digitPressed(3);
    // Possible points show the counter's value at the moment of choosing.
    QCOMPARE(session.view().possiblePoints, QString("1000"));
    counterStep(session);
    QCOMPARE(session.state(), PracticeSession::State::Answering);
    // The first step leaves the question open and the second ends it, with the 1000 shown at the
    // choice kept.
    counterStep(session);
    QCOMPARE(session.state(), PracticeSession::State::Revealing);
    QCOMPARE(session.totalPoints(), 1000);
}

QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
