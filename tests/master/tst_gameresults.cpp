#include "gameresults.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using Outcome = GameResults::Outcome;

QList<PlayListQuestion> questions(int count)
{
    QList<PlayListQuestion> list;
    for (int q = 1; q <= count; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Q%1, really?").arg(q);
        list.append(question);
    }
    return list;
}

// A game of three questions (the third the wager): Ann answers everything
// right; Bob wrong, not at all, then wrong on the wager from below zero;
// Cid joins for question 2 and loses his wager; Dee leaves after question 1
// without ever answering.
GameResults recordedGame()
{
    GameResults results;
    results.start(questions(3));
    auto answered = [](QSet<int> sockets) { return [sockets](int socket) { return sockets.contains(socket); }; };
    results.record(1, {{"Ann", 1000, 1000, 1}, {"Dee", 0, 0, 4}, {"Bob", -250, -250, 2}}, answered({1, 2}));
    results.record(2, {{"Ann", 1800, 800, 1}, {"Cid", 600, 600, 3}, {"Bob", -250, -250, 2}}, answered({1, 3}));
    results.record(3, {{"Ann", 2700, 900, 1}, {"Bob", 0, 250, 2}, {"Cid", 0, -600, 3}}, answered({1, 2, 3}));
    return results;
}

const QList<PlayerEntry> finalStandings{{"Ann", 2700, 900, 1}, {"Bob", 0, 250, 2}, {"Cid", 0, -600, 3}};

// A game of four questions (the fourth the wager) as the spread on the game
// screen counts it. Ann (1) and Bob (2) play on the desktop, Cid (3) and Dee
// (4) in a browser; Dee joins during question 2; Eve (5, desktop) is removed
// during question 3. The right answer stands in position 2.
GameResults spreadGame()
{
    QList<PlayListQuestion> list = questions(4);
    for (PlayListQuestion &q : list) {
        q.answers = {"Lima", "Paris", "Oslo", "Rome", "*****"};
        q.correctPosition = 2;
    }
    GameResults results;
    results.start(list);
    auto answered = [](QSet<int> sockets) { return [sockets](int socket) { return sockets.contains(socket); }; };
    // 1: Ann and Cid right, Bob wrong, Eve silent.
    results.noteChoice(1, 3, 2);
    results.record(1, {{"Ann", 1000, 1000, 1}, {"Cid", 900, 900, 3}, {"Bob", -250, -250, 2}, {"Eve", 0, 0, 5}},
                   answered({1, 2, 3}));
    // 2: Dee came while it ran and was not sent it; Cid chose a wrong answer
    // but his answer came after the step.
    results.noteChoice(2, 3, 4);
    results.record(2, {{"Ann", 1800, 800, 1}, {"Cid", 900, -250, 3}, {"Bob", 550, 800, 2}, {"Eve", -250, -250, 5},
                       {"Dee", 0, 0, 4}},
                   answered({1, 2, 5}));
    // 3: Eve answered, then was removed before the step; Dee wrong, Cid
    // chose nothing, Bob silent, Ann wrong.
    results.noteChoice(3, 4, 1);
    results.noteChoice(3, 3, 0);
    results.record(3, {{"Ann", 1550, -250, 1}, {"Cid", 650, 0, 3}, {"Bob", 550, 0, 2}, {"Dee", -250, -250, 4}},
                   answered({1, 3, 4}));
    // 4, the wager: Ann and Dee right (Dee from below zero), Bob wrong, Cid
    // wrong from a total of exactly 0, which looks like no answer.
    results.noteChoice(4, 4, 2);
    results.noteChoice(4, 3, 3);
    results.record(4, {{"Ann", 3050, 1500, 1}, {"Dee", 750, 1000, 4}, {"Bob", 0, -550, 2}, {"Cid", 0, 0, 3}},
                   answered({1, 2, 3, 4}));
    return results;
}

// A game of five questions (the fifth the wager). Ann (1) plays them all;
// Bob (2) answers questions 1 and 2, then leaves; Cid (3) comes in late, at
// question 3; Dee (4) leaves after question 1 without ever answering; Eve
// (5) is away at question 4 and comes back with her code for question 5;
// Fay (6) answers question 1 and is away from then on, never back.
GameResults leavingGame()
{
    GameResults results;
    results.start(questions(5));
    auto answered = [](QSet<int> sockets) { return [sockets](int socket) { return sockets.contains(socket); }; };
    results.record(1, {{"Ann", 1000, 1000, 1}, {"Fay", 900, 900, 6}, {"Eve", 700, 700, 5}, {"Bob", 500, 500, 2},
                       {"Dee", 0, 0, 4}},
                   answered({1, 2, 5, 6}));
    results.record(2, {{"Ann", 1800, 800, 1}, {"Eve", 1400, 700, 5}, {"Bob", 250, -250, 2}, {"Fay", 900, 0, 6}},
                   answered({1, 2, 5}), {6});
    results.record(3, {{"Ann", 2600, 800, 1}, {"Eve", 1400, 0, 5}, {"Cid", 600, 600, 3}, {"Fay", 900, 0, 6}},
                   answered({1, 3}), {6});
    results.record(4, {{"Ann", 3400, 800, 1}, {"Cid", 600, 0, 3}, {"Eve", 1400, 0, 5}, {"Fay", 900, 0, 6}},
                   answered({1}), {5, 6});
    results.record(5, {{"Ann", 4400, 1000, 1}, {"Eve", 2400, 1000, 5}, {"Cid", 0, -600, 3}, {"Fay", 900, 0, 6}},
                   answered({1, 3, 5}), {6});
    return results;
}

}  // namespace

Q_DECLARE_METATYPE(GameResults)

class TestGameResults : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void countsHardestFirst();
    void spreadOfAQuestion_data();
    void spreadOfAQuestion();
    void countsThePlayersInPlay();
    void tableOneRowAPlayer_data();
    void tableOneRowAPlayer();
    void fileName_data();
    void fileName();
    void saveIn();
};

void TestGameResults::outcome_data()
{
    QTest::addColumn<qint64>("points");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("wager");
    QTest::addColumn<int>("outcome");
    QTest::newRow("right") << qint64(800) << qint64(1800) << false << int(Outcome::Right);
    QTest::newRow("wrong") << qint64(-250) << qint64(550) << false << int(Outcome::Wrong);
    QTest::newRow("no answer") << qint64(0) << qint64(550) << false << int(Outcome::NoAnswer);
    QTest::newRow("right, total 0 after it, not the wager") << qint64(250) << qint64(0) << false << int(Outcome::Right);
    QTest::newRow("wager right") << qint64(600) << qint64(1800) << true << int(Outcome::Right);
    QTest::newRow("wager wrong") << qint64(-600) << qint64(600) << true << int(Outcome::Wrong);
    QTest::newRow("wager wrong from below zero gains") << qint64(500) << qint64(0) << true << int(Outcome::Wrong);
    QTest::newRow("wager right from below zero") << qint64(1000) << qint64(500) << true << int(Outcome::Right);
    QTest::newRow("wager from exactly zero: wrong and none look alike") << qint64(0) << qint64(0) << true
                                                                       << int(Outcome::NoAnswer);
}

void TestGameResults::outcome()
{
    QFETCH(qint64, points);
    QFETCH(qint64, total);
    QFETCH(bool, wager);
    QFETCH(int, outcome);
    QCOMPARE(int(GameResults::outcome(points, total, wager)), outcome);
}

void TestGameResults::countsHardestFirst()
{
    const GameResults results = recordedGame();
    QCOMPARE(results.questionsPlayed(), (QList<int>{1, 2, 3}));
    // A player who did not answer is counted so, whatever the stale record says.
    QCOMPARE(results.answer(2, 2)->points, 0);
    QCOMPARE(int(results.answer(2, 2)->outcome), int(Outcome::NoAnswer));
    QVERIFY(!results.answer(1, 3));
    const QList<GameResults::QuestionCount> expected{
        {3, "Q3, really?", 1, 2, 0},  // one in three right, two wrong
        {1, "Q1, really?", 1, 1, 1},  // one in three right, one wrong
        {2, "Q2, really?", 2, 0, 1}};
    QCOMPARE(results.hardestFirst(), expected);

    // A second step of the same question replaces the first.
    GameResults again = recordedGame();
    again.record(2, {{"Ann", 1800, 800, 1}}, [](int) { return false; });
    QCOMPARE(again.questionsPlayed(), (QList<int>{1, 2, 3}));
    QCOMPARE(again.hardestFirst().first(), (GameResults::QuestionCount{2, "Q2, really?", 0, 0, 1}));
}

void TestGameResults::spreadOfAQuestion_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("noAnswer");
    QTest::addColumn<int>("browserPlayers");
    QTest::addColumn<QList<int>>("chose");  // browser players by answer position
    QTest::addColumn<int>("percentRight");
    QTest::newRow("right, wrong, silent; a browser choice") << 1 << 2 << 1 << 1 << 1 << QList<int>{0, 1, 0, 0, 0} << 50;
    QTest::newRow("joined late; a choice whose answer came too late")
        << 2 << 2 << 1 << 2 << 1 << QList<int>{0, 0, 0, 0, 0} << 40;
    QTest::newRow("a removed player; a browser player who chose none")
        << 3 << 0 << 2 << 2 << 2 << QList<int>{1, 0, 0, 0, 0} << 0;
    QTest::newRow("the wager, from below zero and from zero") << 4 << 2 << 1 << 1 << 2 << QList<int>{0, 1, 1, 0, 0} << 50;
    QTest::newRow("not played") << 5 << 0 << 0 << 0 << 0 << QList<int>{0, 0, 0, 0, 0} << 0;
}

void TestGameResults::spreadOfAQuestion()
{
    QFETCH(int, question);
    const GameResults results = spreadGame();
    const GameResults::QuestionCount count = results.count(question);
    QCOMPARE(count.question, question);
    QTEST(count.right, "right");
    QTEST(count.wrong, "wrong");
    QTEST(count.noAnswer, "noAnswer");
    QTEST(count.browserPlayers, "browserPlayers");
    QTEST(QList<int>(count.chose.cbegin(), count.chose.cend()), "chose");
    QTEST(count.percentRight(), "percentRight");
    // The view by question counts each question played the same way.
    const QList<GameResults::QuestionCount> all = results.hardestFirst();
    const auto listed = std::find_if(all.cbegin(), all.cend(),
                                     [question](const GameResults::QuestionCount &c) { return c.question == question; });
    if (listed != all.cend())
        QCOMPARE(*listed, count);
}

// Each question counts the players in the game at it: not a player who left
// before it, nor one away that never came back; a late player from its first.
void TestGameResults::countsThePlayersInPlay()
{
    const GameResults results = leavingGame();
    const QList<GameResults::QuestionCount> expected{
        {1, "Q1, really?", 4, 0, 1},  // Dee silent
        {2, "Q2, really?", 2, 1, 0},  // Fay away, never back: not counted
        {3, "Q3, really?", 2, 0, 1},  // Bob gone, Cid in
        {4, "Q4, really?", 1, 0, 2},  // Eve away, back later: no answer
        {5, "Q5, really?", 2, 1, 0}};  // Eve back
    for (const GameResults::QuestionCount &count : expected)
        QCOMPARE(results.count(count.question), count);
}

void TestGameResults::tableOneRowAPlayer_data()
{
    QTest::addColumn<GameResults>("results");
    QTest::addColumn<QList<PlayerEntry>>("standings");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("nobody who answered left")
        << recordedGame() << finalStandings
        << QList<QStringList>{
               {"Rank", "Name", "Total", "Question 1: Q1, really?", "Question 2: Q2, really?", "Question 3: Q3, really?"},
               {"1", "Ann", "2700", "1000", "800", "900"},
               {"2", "Bob", "0", "-250", "0", "250"},
               {"2", "Cid", "0", "", "600", "-600"}};  // equal totals share a rank; Cid came at question 2
    // Who left keeps a row below the ranked players, with the question it
    // left after; who came back is one row, in the standings.
    QTest::newRow("players who left, came late, came back")
        << leavingGame() << QList<PlayerEntry>{{"Ann", 4400, 1000, 1}, {"Eve", 2400, 1000, 5}, {"Cid", 0, -600, 3}}
        << QList<QStringList>{{"Rank", "Name", "Total", "Question 1: Q1, really?", "Question 2: Q2, really?",
                               "Question 3: Q3, really?", "Question 4: Q4, really?", "Question 5: Q5, really?",
                               "Left after question"},
                              {"1", "Ann", "4400", "1000", "800", "800", "800", "1000", ""},
                              {"2", "Eve", "2400", "700", "700", "0", "0", "1000", ""},
                              {"3", "Cid", "0", "", "", "600", "0", "-600", ""},
                              {"", "Fay", "900", "900", "", "", "", "", "1"},
                              {"", "Bob", "250", "500", "-250", "", "", "", "2"}};
}

void TestGameResults::tableOneRowAPlayer()
{
    QFETCH(GameResults, results);
    QFETCH(QList<PlayerEntry>, standings);
    QTEST(results.table(standings), "rows");
}

void TestGameResults::fileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "WORLD GEOGRAPHY- 1" << "2026-12-13 14-05-09 WORLD GEOGRAPHY- 1.csv";
    QTest::newRow("no path from a title") << "../a\\b/c: d?*" << "2026-12-13 14-05-09 .._a_b_c_ d__.csv";
    QTest::newRow("dots and blanks at the end") << "Maths. . " << "2026-12-13 14-05-09 Maths.csv";
    QTest::newRow("no title") << "" << "2026-12-13 14-05-09.csv";
}

void TestGameResults::fileName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(GameResults::fileName(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)), title), name);
}

void TestGameResults::saveIn()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Tessarin results");
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 9));
    const GameResults results = recordedGame();
    QString error;
    const QString first = results.saveIn(folder, "ROCK- 1", when, finalStandings, &error);
    QCOMPARE(first, folder + "/2026-12-13 14-05-09 ROCK- 1.csv");
    const QString second = results.saveIn(folder, "ROCK- 1", when, finalStandings, &error);
    QCOMPARE(second, folder + "/2026-12-13 14-05-09 ROCK- 1 (2).csv");
    QFile file(first);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.value(1), QByteArray("1,Ann,2700,1000,800,900\r"));
    QCOMPARE(lines.size(), 5);

    // A file where the folder should be: reported, nothing written.
    QFile blocker(dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(results.saveIn(blocker.fileName(), "ROCK- 1", when, finalStandings, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestGameResults)
#include "tst_gameresults.moc"
