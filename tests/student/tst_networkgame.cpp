/*
 * Tests a NetworkGame by driving it through the phases of a networked quiz with no master and no
 * timer. Each test feeds master messages through Reception::messageArrived, calls tick by hand and
 * checks the phase, the view fields, the signals and the answer messages sent back. The Table
 * fixture writes a question list and a speed file into a temporary slot folder, loads the game for
 * Ann and records every answer, wager request, go1 drawing and yellow standings row. Its run
 * helpers tick until a condition holds and return how many ticks that took, which readingDelay
 * compares with fixed counts. Each test sends its first question before begin and later messages
 * between ticks, so the order of sends and ticks is part of what is checked.
 */
#include "ansitext.h"
#include "fixedmeasure.h"
#include "networkgame.h"
#include "paths.h"
#include "playlist.h"
#include "randomsource.h"
#include "reception.h"
#include "testlanguages.h"

#include <QtTest>

#include <functional>
#include <memory>

using Phase = NetworkGame::Phase;

namespace {

// One player, Ann, in a game of n questions whose correct answer is always 3,
// read from a slot folder as the master writes it; speed 1500 (3 s reading).
struct Table {
    // Deleted with the Table, so each test starts from an empty folder tree.
    QTemporaryDir dir;
    // Reception, random and measure are handed to the game by reference in setUp; being declared
    // before game, they are destroyed after it.
    Reception reception;
    RandomSource random;
    FixedMeasure measure;
    std::unique_ptr<NetworkGame> game;
    // Answer messages in the order answerReady emitted them; answer() reads the first one added
    // after a given size.
    QList<QByteArray> sent;
    // Totals passed with wagerRequested; wholeGameWithWager expects exactly one, the 750 Ann holds
    // before the last question.
    QList<qint64> wagerAsked;
    QList<DrawOps> go1;
    // Counted per standbox batch, not per op, so a batch with several yellow ops adds one.
    int ownRowsDrawn = 0;  // standings rows of Ann, drawn in yellow

    // Returns false if either file cannot be written or load fails; the load error text is
    // dropped. The default speed is padded with spaces, like the rows of readingDelay.
    bool setUp(int questions, const QString &speed = QStringLiteral(" 1500 "))
    {
        // A single fixed value makes whatever the game draws from the random source the same on
        // every run.
        random.useSequence({0.5});
        PlayList list;
        list.fileName = QStringLiteral("birds.que");
        list.title = QStringLiteral("BIRDS");
        // Questions are numbered from 1 and share the same five answers, so the digit pressed
        // alone decides right or wrong.
        for (int i = 1; i <= questions; ++i)
            list.questions.append({QStringLiteral("Question %1?").arg(i),
                                   {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                    QStringLiteral("E")},
                                   QStringLiteral("blank_picture"),
                                   3});
        // The slot is dir/gamedata/game1; load receives both the root folder and this slot.
        const QString slot = Paths::ensureFolder(dir.path(), {QStringLiteral("gamedata"), QStringLiteral("game1")});
        if (!AnsiText::writeLines(slot + QStringLiteral("/general.txt"), list.toLines()) ||
            !AnsiText::writeLines(slot + QStringLiteral("/speed.txt"), {speed}))
            return false;
        game = std::make_unique<NetworkGame>(reception, random, measure);
        // The connections are made before load and begin, so nothing the game emits from then on
        // is missed.
        QObject::connect(game.get(), &NetworkGame::answerReady, [this](const QByteArray &m) { sent << m; });
        QObject::connect(game.get(), &NetworkGame::wagerRequested, [this](qint64 total) { wagerAsked << total; });
        QObject::connect(game.get(), &GameScreenEngine::go1Drawn, [this](const DrawOps &ops) { go1 << ops; });
        QObject::connect(game.get(), &GameScreenEngine::standboxDrawn, [this](const DrawOps &ops) {
            // A batch counts as one of Ann's rows when any op in it is yellow.
            if (std::any_of(ops.begin(), ops.end(), [](const DrawOp &op) { return op.colour == Colours::yellow; }))
                ++ownRowsDrawn;
        });
        QString error;
        return game->load(dir.path(), slot, QStringLiteral("Ann"), &error);
    }

    // Ticks until the condition holds; the number of ticks it took, or -1.
    int run(const std::function<bool()> &until, int limit = 3000)
    {
        // The condition is checked before each tick, so one that already holds returns 0; if it
        // never holds, limit + 1 ticks run and the result is -1.
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (until())
                return ticks;
            game->tick();
        }
        return -1;
    }
    int runTo(Phase phase) { return run([&] { return game->phase() == phase; }); }
    bool showsCounter(const QString &value)
    {
        // Also true at once if the counter already shows value.
        return run([&] { return game->view().counter == value; }) >= 0;
    }
    // Plays until the answer message is sent and returns it.
    QByteArray answer()
    {
        const qsizetype before = sent.size();
        // If no answer goes out within the tick limit, value() yields an empty QByteArray, which
        // the callers' comparisons then reject.
        run([&] { return sent.size() > before; });
        return sent.value(before);
    }
    bool drewText(const QString &text) const
    {
        // Searches every batch drawn so far, not only the latest, so banner words drawn earlier
        // still count.
        for (const DrawOps &ops : go1)
            for (const DrawOp &op : ops)
                if (op.kind == DrawOp::Kind::Text && op.text == text)
                    return true;
        return false;
    }
};

}  // namespace

// Each slot builds its own Table or game, so no state carries from one test to the next.
class TestNetworkGame : public QObject
{
    Q_OBJECT

private slots:
    void hideHintInTheLanguage_data();
    void hideHintInTheLanguage();
    void answerMessage_data();
    void answerMessage();
    void readingDelay_data();
    void readingDelay();
    void superCountdownQuestion();
    void wholeGameWithWager();
    void wagerWithoutPoints();
    void questionDuringAnnouncementIsKept();
    void earlyStandingsAreUsed();
    void missingStandingsDoNotHold();
    void unreadableSlot();
    void spokenWords();
    void endWaitsForStandings();
};

void TestNetworkGame::answerMessage_data()
{
    QTest::addColumn<int>("question");
    // Each choice waits until the counter shows the value, then presses the digit; only the last
    // press counts.
    QTest::addColumn<QStringList>("choices");  // "counter:position"
    // Answer/name/total/gained/. A wrong last choice costs 250 whatever the counter showed, e.g.
    // 1000 then 400 ends at -250.
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("status");
    QTest::newRow("correct at 800") << 1 << QStringList{"800:3"} << QByteArray("Answer/Ann/800/800/")
                                    << QStringLiteral("You were correct");
    QTest::newRow("changed answer") << 1 << QStringList{"1000:2", "600:3"} << QByteArray("Answer/Ann/600/600/")
                                    << QStringLiteral("You were correct");
    QTest::newRow("changed to wrong") << 1 << QStringList{"1000:3", "400:1"} << QByteArray("Answer/Ann/-250/-250/")
                                      << QStringLiteral("Incorrect");
    // With no press both numbers are 0 and the status keeps the question line.
    QTest::newRow("no answer") << 1 << QStringList() << QByteArray("Answer/Ann/0/0/")
                               << QStringLiteral("Question #  1");
    // The same rule holds late in the game: question 8 of 10 answered at 200 reports 200.
    QTest::newRow("second half") << 8 << QStringList{"200:3"} << QByteArray("Answer/Ann/200/200/")
                                 << QStringLiteral("You were correct");
}

void TestNetworkGame::answerMessage()
{
    QFETCH(int, question);
    QFETCH(QStringList, choices);
    QFETCH(QByteArray, message);
    QFETCH(QString, status);
    Table t;
    QVERIFY(t.setUp(10));
    // question picks which of the ten is played; it is sent before begin.
    t.reception.messageArrived(QStringLiteral("Question %1").arg(question));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    for (const QString &choice : choices) {
        const QStringList parts = choice.split(u':');
        // showsCounter ticks until the counter reads parts[0], so the press lands at that value
        // and possiblePoints must match it.
        QVERIFY(t.showsCounter(parts[0]));
        t.game->digitPressed(parts[1].toInt());
        QCOMPARE(t.game->view().possiblePoints, parts[0]);
        QCOMPARE(t.game->view().yourAnswer, parts[1]);
    }
    // answer() ticks on until the message goes out, after which the game waits for the master's
    // standings.
    QCOMPARE(t.answer(), message);
    QCOMPARE(t.game->view().status, status);
    QCOMPARE(t.game->phase(), Phase::WaitingForStandings);
    // Once the answer is reported, "Your Answer" hidden and shown again reads 0.
    t.game->toggleHidden();
    // Two toggles leave the field shown again, and it then reads 0 rather than the digit chosen.
    t.game->toggleHidden();
    QCOMPARE(t.game->view().yourAnswer, QStringLiteral("0"));
}

void TestNetworkGame::readingDelay_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("question");
    // Counts calls of tick from begin to Answering; a speed not in the table gets 30, the shortest
    // of these rows.
    QTest::addColumn<int>("ticks");  // from the question message to the answers
    QTest::newRow("fast") << QStringLiteral(" 1500 ") << 1 << 60;
    QTest::newRow("medium") << QStringLiteral(" 2000 ") << 1 << 100;
    QTest::newRow("slow") << QStringLiteral(" 2500 ") << 1 << 130;
    QTest::newRow("unknown speed") << QStringLiteral(" 999 ") << 1 << 30;
    // The last question reads 6 s longer; the banner and the wager count into it.
    QTest::newRow("last question") << QStringLiteral(" 1500 ") << 3 << 120;
}

void TestNetworkGame::readingDelay()
{
    QFETCH(QString, speed);
    QFETCH(int, question);
    QFETCH(int, ticks);
    Table t;
    QVERIFY(t.setUp(3, speed));
    t.reception.messageArrived(QStringLiteral("Question %1").arg(question));
    t.game->begin();
    int elapsed = 0;
    // For question 3 of 3 the count is the ticks to Wager plus the ticks after wagerDone;
    // wagerDone itself takes no tick.
    if (question == 3) {
        elapsed = t.runTo(Phase::Wager);
        t.game->wagerDone(0);
    }
    elapsed += t.runTo(Phase::Answering);
    QCOMPARE(elapsed, ticks);
    QVERIFY(t.game->view().questionVisible);
    // The number is padded with an extra space, e.g. "Question #  1".
    QCOMPARE(t.game->view().status, QStringLiteral("Question # ") + QLatin1Char(' ') + QString::number(question));
}

void TestNetworkGame::superCountdownQuestion()
{
    Table t;
    QVERIFY(t.setUp(10));
    // Question 6 of 10 opens the Super Countdown Round, whose three words are drawn on go1 before
    // answering.
    t.reception.messageArrived(QStringLiteral("Question 6"));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    QVERIFY(t.drewText(QStringLiteral("Super")));
    QVERIFY(t.drewText(QStringLiteral("Countdown")));
    QVERIFY(t.drewText(QStringLiteral("Round")));
    QVERIFY(t.showsCounter(QStringLiteral("974")));
    // Pressing at 974 keeps 974: the counter runs on to 12 with all five strips shown, and the
    // answer still reports 974.
    t.game->digitPressed(3);
    QVERIFY(t.showsCounter(QStringLiteral("12")));
    for (int p = 0; p < 5; ++p)
        QVERIFY(t.game->view().stripVisible[std::size_t(p)]);  // nothing is removed
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/974/974/"));
}

void TestNetworkGame::wholeGameWithWager()
{
    Table t;
    QVERIFY(t.setUp(3));
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    // Strips are zero-based, so 2 picks answer 3, the correct one, at the opening counter of 1000.
    t.game->stripClicked(2);
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/1000/1000/"));

    // Standings are records split by '*' and closed by done; each gives a name, the two numbers of
    // that player's answer message and a last number, 1 for Ann, who leads.
    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/200/200/2/*Ann/1000/1000/1/*done"));
    QCOMPARE(t.game->phase(), Phase::Announcing);
    // Relies on the enum placing the new-leader kinds no later than NewLeaderC and the same-leader
    // kinds from SameLeaderA on.
    QVERIFY(t.game->effect()->kind() <= AnnouncementEffect::Kind::NewLeaderC);  // a first leader is new
    QVERIFY(t.runTo(Phase::WaitingForQuestion) >= 0);
    QCOMPARE(t.game->ranked().first().name, QStringLiteral("Ann"));
    QCOMPARE(t.game->previousLeader(), QStringLiteral("Ann"));
    QCOMPARE(t.game->view().status, QStringLiteral("Standings"));

    t.reception.messageArrived(QStringLiteral("Question 2"));
    QCOMPARE(t.game->phase(), Phase::Countdown);
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    t.game->digitPressed(1);
    // A wrong answer takes 250 off 1000, giving total 750 and gain -250.
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/750/-250/"));
    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/200/0/2/*Ann/750/-250/1/*done"));
    QVERIFY(t.game->effect()->kind() >= AnnouncementEffect::Kind::SameLeaderA);  // Ann stays ahead
    QVERIFY(t.runTo(Phase::WaitingForQuestion) >= 0);

    t.reception.messageArrived(QStringLiteral("Question 3"));
    // The last of three questions opens with the banner instead of the countdown, then asks for a
    // wager on the 750 total.
    QCOMPARE(t.game->phase(), Phase::Banner);
    QVERIFY(t.runTo(Phase::Wager) >= 0);
    QVERIFY(t.drewText(QStringLiteral("DO OR DIE!")));
    QCOMPARE(t.wagerAsked, QList<qint64>{750});
    // The screen stays hidden while the wager is asked; wagerDone shows it again.
    QVERIFY(!t.game->view().screenVisible);
    t.game->wagerDone(500);
    QVERIFY(t.game->view().screenVisible);
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    // The wager of 500 becomes the opening counter; pressing at 300 adds 300 to 750, giving 1050.
    QCOMPARE(t.game->view().counter, QStringLiteral("500"));
    QVERIFY(t.showsCounter(QStringLiteral("400")));
    QVERIFY(t.showsCounter(QStringLiteral("300")));
    t.game->digitPressed(3);
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/1050/300/"));
    QCOMPARE(t.game->view().totalPoints, QStringLiteral("1050"));

    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/200/0/2/*Ann/1050/300/1/*done"));
    QCOMPARE(t.game->effect()->kind(), AnnouncementEffect::Kind::Winner);
    // The winner is named YOU because the winner is Ann herself.
    QCOMPARE(t.game->effect()->winnerName(), QStringLiteral("YOU"));
    QVERIFY(t.runTo(Phase::WaitingForQuestion) >= 0);
    // Each of the three standings rounds drew one batch holding Ann's yellow row.
    QCOMPARE(t.ownRowsDrawn, 3);
}

void TestNetworkGame::wagerWithoutPoints()
{
    Table t;
    QVERIFY(t.setUp(3));
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    t.game->digitPressed(5);
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/-250/-250/"));
    t.reception.messageArrived(QStringLiteral("StandsAnswerAnn/-250/-250/1/*done"));
    // Question 2 is skipped; question 3 is still the last, so a wager is asked.
    t.reception.messageArrived(QStringLiteral("Question 3"));
    QVERIFY(t.runTo(Phase::Wager) >= 0);
    // The wager request carries the negative total unchanged.
    QCOMPARE(t.wagerAsked, QList<qint64>{-250});
    t.game->wagerDone(-250);
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    // A wager of -250 does not set the counter, which opens at 1000 as usual.
    QCOMPARE(t.game->view().counter, QStringLiteral("1000"));
    // A wrong answer loses the wager of -250: the total comes back to 0.
    t.game->digitPressed(1);
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/0/250/"));
}

void TestNetworkGame::questionDuringAnnouncementIsKept()
{
    Table t;
    QVERIFY(t.setUp(10));
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    t.answer();
    t.reception.messageArrived(QStringLiteral("StandsAnswerAnn/0/0/1/*done"));
    QCOMPARE(t.game->phase(), Phase::Announcing);
    // Ten ticks leave the announcement still running, so the next question arrives in the middle
    // of it.
    for (int i = 0; i < 10; ++i)
        t.game->tick();
    // The next question comes while the leader is still being announced.
    t.reception.messageArrived(QStringLiteral("Question 2"));
    // The question is held rather than dropped: the announcement and standings finish first, then
    // its countdown starts.
    QCOMPARE(t.game->phase(), Phase::Announcing);
    QVERIFY(t.runTo(Phase::Countdown) >= 0);
    QCOMPARE(t.game->currentQuestion(), 2);
    QCOMPARE(t.ownRowsDrawn, 1);  // the standings were shown first
}

void TestNetworkGame::earlyStandingsAreUsed()
{
    // A slow answer time: the master's standings come before this answer is sent.
    Table t;
    QVERIFY(t.setUp(10));
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    // Standings that arrive while Answering are kept; once the answer is sent the game goes
    // straight to Announcing with them, with Bob leading at 800.
    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/800/800/2/*done"));
    t.answer();
    QCOMPARE(t.game->phase(), Phase::Announcing);
    QCOMPARE(t.game->effect()->leaderName(), QStringLiteral("Bob"));
}

void TestNetworkGame::missingStandingsDoNotHold()
{
    Table t;
    QVERIFY(t.setUp(10));
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    t.answer();
    QCOMPARE(t.game->phase(), Phase::WaitingForStandings);
    // The master skipped this question's standings and sends the next question.
    t.reception.messageArrived(QStringLiteral("Question 2"));
    // A new question while WaitingForStandings is taken at once, dropping the wait for question
    // 1's standings.
    QCOMPARE(t.game->phase(), Phase::Countdown);
    // Standings of question 2's cycle that came before its answer do not
    // count as question 1's.
    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/800/800/2/*done"));
    // The late standings start no announcement and leave question 2 in play.
    QCOMPARE(t.game->phase(), Phase::Countdown);
    QCOMPARE(t.game->currentQuestion(), 2);
}

void TestNetworkGame::hideHintInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hint");
    QTest::newRow("en") << "en" << "(press 'H' to hide)";
    QTest::newRow("de") << "de" << "('H' drücken zum Ausblenden)";
    QTest::newRow("es") << "es" << "(pulsa 'H' para ocultar)";
}

// The hint under the answer is in the player's language from the start, not
// only once H has been pressed twice.
void TestNetworkGame::hideHintInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, hint);
    // The language is switched for this scope before the game is built; the game is never loaded
    // or begun, so the hint must already be set by construction.
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    Reception reception;
    RandomSource random;
    FixedMeasure measure;
    NetworkGame game(reception, random, measure);
    QCOMPARE(game.view().hideInfo, hint);
}

void TestNetworkGame::unreadableSlot()
{
    QTemporaryDir dir;
    Reception reception;
    RandomSource random;
    FixedMeasure measure;
    NetworkGame game(reception, random, measure);
    QString error;
    // The slot folder is never created, so load fails and its error names general.txt.
    QVERIFY(!game.load(dir.path(), dir.path() + QStringLiteral("/gamedata/game1"), QStringLiteral("Ann"), &error));
    QVERIFY(error.contains(QStringLiteral("general.txt")));
}

// What a screen reader is told, once per change and in the order it appears:
// the countdown, the question, the answers, the result, the leader, the
// standings' summary and, at the end, the rank and total; the strips carry
// their number and answer, and the keys read the rest again.
void TestNetworkGame::spokenWords()
{
    Table t;
    QVERIFY(t.setUp(3));
    QStringList spoken;
    // Records every spoken string in order, so spoken.last() is always the latest.
    QObject::connect(t.game.get(), &GameScreenEngine::spoken, [&](const QString &words) { spoken << words; });
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    // begin speaks once: the question's number out of the total, followed by the countdown
    // effect's words, which the view shows as well.
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken.last(), QStringLiteral("Question 1 of 3. ") + t.game->effect()->words());
    QCOMPARE(t.game->view().announcement, t.game->effect()->words());
    QVERIFY(t.runTo(Phase::Reading) >= 0);
    QCOMPARE(spoken.last(), QStringLiteral("Question 1?"));
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    // Answers are read as "number, text." joined by spaces, the same text each strip carries as
    // its name.
    QCOMPARE(spoken.last(), QStringLiteral("1, A. 2, B. 3, C. 4, D. 5, E."));
    t.game->readOut(GameScreenEngine::Reading::QuestionAndAnswers);
    QCOMPARE(spoken.last(), QStringLiteral("Question 1? 1, A. 2, B. 3, C. 4, D. 5, E."));
    t.game->readOut(GameScreenEngine::Reading::Counter);
    QCOMPARE(spoken.last(), QStringLiteral("Point Counter: 1000"));
    QCOMPARE(t.game->view().stripName[2], QStringLiteral("3, C"));
    const qsizetype asked = spoken.size();
    QVERIFY(t.showsCounter(QStringLiteral("800")));
    // Only changes are spoken; the counter's own steps say nothing unless readOut asks for them.
    QCOMPARE(spoken.size(), asked);  // the counter's steps are not spoken
    t.game->readOut(GameScreenEngine::Reading::Points);
    // Asking for the points before any digit says that no answer is chosen.
    QCOMPARE(spoken.last(), QStringLiteral("No answer chosen."));
    t.game->digitPressed(3);
    t.game->readOut(GameScreenEngine::Reading::Points);
    QCOMPARE(spoken.last(), QStringLiteral("Possible Points: 800"));
    QCOMPARE(t.answer(), QByteArray("Answer/Ann/800/800/"));
    // The result line joins the verdict, the correct answer, the points gained and the new total.
    QVERIFY(spoken.contains(
        QStringLiteral("You were correct. Correct answer: 3, C. You got 800 points. Total Points: 800")));

    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/200/200/2/*Ann/800/800/1/*done"));
    QCOMPARE(t.game->phase(), Phase::Announcing);
    // Once standings arrive, the leader announcement is spoken and also shown as the view's
    // announcement.
    QCOMPARE(spoken.last(), t.game->effect()->words());
    QVERIFY(spoken.last().contains(QStringLiteral("Ann")));
    QCOMPARE(t.game->view().announcement, spoken.last());
    QVERIFY(t.runTo(Phase::WaitingForQuestion) >= 0);
    // Drawing the standings speaks their summary, with Ann's rank, the number of players and her
    // total.
    QCOMPARE(spoken.last(),
             QStringLiteral("Standings - Top 20! ( 2 players). You are number 1 of 2 with 800 points."));
    t.game->readOut(GameScreenEngine::Reading::Total);
    QCOMPARE(spoken.last(), QStringLiteral("Total Points: 800"));

    // The end is said once the standings are drawn, and the screen may close.
    QSignalSpy over(t.game.get(), &NetworkGame::gameOver);
    // With the standings already drawn, endOfGame emits gameOver at once and speaks the closing
    // line.
    t.game->endOfGame();
    QCOMPARE(over.count(), 1);
    QCOMPARE(spoken.last(), QStringLiteral("The game is over. You are number 1 of 2 with 800 points. "
                                           "Press any key to close the game."));
}

// "End of game" while the standings are still being drawn waits for them.
void TestNetworkGame::endWaitsForStandings()
{
    Table t;
    QVERIFY(t.setUp(3));
    QStringList spoken;
    QObject::connect(t.game.get(), &GameScreenEngine::spoken, [&](const QString &words) { spoken << words; });
    QSignalSpy over(t.game.get(), &NetworkGame::gameOver);
    t.reception.messageArrived(QStringLiteral("Question 1"));
    t.game->begin();
    QVERIFY(t.runTo(Phase::Answering) >= 0);
    t.game->digitPressed(1);
    QVERIFY(!t.answer().isEmpty());
    t.reception.messageArrived(QStringLiteral("StandsAnswerBob/200/200/2/*Ann/-250/-250/1/*done"));
    QCOMPARE(t.game->phase(), Phase::Announcing);
    // Called while Announcing, endOfGame emits nothing yet; gameOver follows only once the phase
    // reaches Idle.
    t.game->endOfGame();
    QCOMPARE(over.count(), 0);
    QVERIFY(t.runTo(Phase::Idle) >= 0);
    QCOMPARE(over.count(), 1);
    // The standings summary is spoken just before the end message, so the end comes last.
    QVERIFY(spoken.at(spoken.size() - 2).endsWith(QStringLiteral("You are number 2 of 2 with -250 points.")));
    QVERIFY(spoken.last().startsWith(QStringLiteral("The game is over. You are number 2 of 2")));
}

// No widgets are needed, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestNetworkGame)
#include "tst_networkgame.moc"
