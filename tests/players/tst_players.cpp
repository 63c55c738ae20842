// Simulated players against a scripted master on loopback.
#include "ansitext.h"
#include "gameclock.h"
#include "gamefinder.h"
#include "gameslot.h"
#include "messagechannel.h"
#include "namefilter.h"
#include "playersengine.h"
#include "playlist.h"
#include "protocol.h"
#include "simulatedplayer.h"
#include "testinstallation.h"

#include <QDir>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The game, the answer loops and the expected points lists all assume three questions.
constexpr int questionCount = 3;
// Milliseconds each qWaitFor allows. playsAndScores has players wait up to 30 game seconds, so
// these waits succeed only because the time scale set in the constructor shortens game time.
constexpr int timeout = 20000;

// Writes an installation with a game of three questions in slot 1.
bool writeGame(const TestInstallation &inst)
{
    // Each question has its right answer "right" at position 3 and a placeholder in the fifth
    // place, so four answers are shown.
    PlayList list;
    list.fileName = QStringLiteral("quiz.que");
    list.title = QStringLiteral("QUIZ");
    for (int i = 1; i <= questionCount; ++i) {
        PlayListQuestion q;
        q.question = QStringLiteral("Question text %1").arg(i);
        q.answers = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("right"), QStringLiteral("four"),
                     QStringLiteral("*****")};
        q.picture = QStringLiteral("blank_picture");
        q.correctPosition = 3;
        list.questions.append(q);
    }
    // The title gets " 1" after a dash, "QUIZ- 1", the form whose trailing digit findsTheGame's
    // rows use to pick the slot's folder. The result is false if the installation is invalid or
    // startGame fails.
    return inst.isValid() &&
           inst.startGame(1,
                          {list.title + QStringLiteral("- 1"), QStringLiteral("127.0.0.1"),
                           GameSlot::announcementInfo(QStringLiteral("Teacher"), QDateTime::currentDateTime())},
                          1500, list);
}

// The master's side of the wire, scripted by the test: keeps the latest
// answer record per socket as the game server does.
class FakeMaster
{
public:
    // One entry per accepted connection: name is the whole text of the join message, answers every
    // later message in order of arrival, and record the record built from the latest of them.
    struct Player {
        QTcpSocket *socket = nullptr;
        MessageChannel *channel = nullptr;
        QString name;
        QString record;
        QStringList answers;
    };

    FakeMaster()
    {
        // Port 0 lets the system pick a free loopback port, read back by port() for the players'
        // options.
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The 1-based number is fixed when the connection arrives and captured by the
                // handler, so each message lands on that connection's entry; players is only
                // appended to in this file, so the index stays valid.
                const int number = int(players.size()) + 1;
                auto *channel = new MessageChannel(socket, MessageReassembler::Direction::ToMaster, socket);
                players.append({socket, channel, {}, {}, {}});
                QObject::connect(channel, &MessageChannel::messageReceived, [this, number](const QString &text) {
                    Player &player = players[number - 1];
                    const Protocol::Message message = Protocol::fromStudent(text);
                    // A join message sets the name, which joined() counts; any other message
                    // counts as an answer and replaces the record, so longLine() reflects only
                    // each player's latest answer.
                    if (message.kind == Protocol::Kind::Join) {
                        player.name = text;
                    } else {
                        player.answers.append(text);
                        player.record = Protocol::answerRecord(text, number);
                    }
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    int joined() const
    {
        return int(std::count_if(players.cbegin(), players.cend(), [](const Player &p) { return !p.name.isEmpty(); }));
    }
    int answered() const
    {
        // A sum over all players, so waits compare against running totals such as 3 * q.
        int count = 0;
        for (const Player &p : players)
            count += int(p.answers.size());
        return count;
    }
    // index is 0-based, while the numbers in the records are 1-based.
    void send(int index, const QByteArray &message) { players[index].channel->send(message); }
    void sendAll(const QByteArray &message)
    {
        for (qsizetype i = 0; i < players.size(); ++i)
            send(int(i), message);
    }
    // Standings built from every player's latest record, in connection order.
    QString longLine() const
    {
        QList<QString> records;
        for (const Player &p : players)
            records.append(p.record);
        return Protocol::makeLongLine(records);
    }

    QList<Player> players;

private:
    QTcpServer m_server;
};

}  // namespace

class TestPlayers : public QObject
{
    Q_OBJECT

public:
    TestPlayers()
    {
        // Read once by the clock: set before anything asks for it.
        qputenv("TESSARIN_TIME_SCALE", "0.001");
    }

private slots:
    void generatedNamesPassTheNameFilter();
    void refusedNamesSayWhy_data();
    void refusedNamesSayWhy();
    void givenNames_data();
    void givenNames();
    void findsTheGame_data();
    void findsTheGame();
    void playsAndScores_data();
    void playsAndScores();
    void reportsFaults_data();
    void reportsFaults();
    void checksTheTopRecords_data();
    void checksTheTopRecords();

private:
    // Starts the engine with three players against master.
    std::unique_ptr<PlayersEngine> startPlayers(const QString &folder, FakeMaster &master,
                                                const SimulatedPlayer::Behaviour &behaviour);
    // One timer for the whole test object; each startPlayers connects the new engine to it.
    QTimer m_ticker;
};

std::unique_ptr<PlayersEngine> TestPlayers::startPlayers(const QString &folder, FakeMaster &master,
                                                         const SimulatedPlayer::Behaviour &behaviour)
{
    PlayersOptions options;
    options.folder = folder;
    // Three generated names, indexes 0 to 2, all sharing one behaviour; the port points them at
    // this test's master.
    options.names = {PlayersOptions::generatedName(0), PlayersOptions::generatedName(1),
                     PlayersOptions::generatedName(2)};
    options.behaviour = behaviour;
    options.port = master.port();
    auto engine = std::make_unique<PlayersEngine>(options);
    // The timer is set up and connected before start() so ticks reach the engine from its first
    // moment.
    GameClock::setUp(m_ticker, PlayersEngine::tickMs);
    // With the engine as receiver, the connection ends when the engine is destroyed at the end of
    // a test, leaving the timer to the next test's engine.
    connect(&m_ticker, &QTimer::timeout, engine.get(), &PlayersEngine::tick);
    m_ticker.start();
    engine->start();
    return engine;
}

void TestPlayers::generatedNamesPassTheNameFilter()
{
    // Also under the lists an installation ships.
    NameFilter::readInstallationLists(QStringLiteral(TESSARIN_DIST_DIR));
    QSet<QString> names;
    // Indexes 0 to 9999 must each pass the filter with the shipped lists loaded; the set then
    // proves all 10000 names distinct.
    for (int index = 0; index < 10000; ++index) {
        const QString name = PlayersOptions::generatedName(index);
        QVERIFY2(NameFilter::isAcceptable(name), qPrintable(name));
        names.insert(name);
    }
    // Clearing the lists returns the filter to its built-in list for the tests that follow.
    NameFilter::setInstallationLists({}, {});
    QCOMPARE(names.size(), 10000);
}

void TestPlayers::refusedNamesSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // One row per kind of refusal, each paired with the text the error must carry.
    QTest::newRow("short") << "Al" << "A name has 3 to 15 characters.";
    QTest::newRow("separator") << "Ann/Bob" << "A name cannot hold * or /.";
    QTest::newRow("word") << "Big Sh1t" << "This name cannot be used.";
}

void TestPlayers::refusedNamesSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    PlayersOptions options;
    QString error;
    QString help;
    // The bad name comes second, after "Ann", and the error must quote it.
    QVERIFY(!PlayersOptions::parse({"players", "--folder", folder.path(), "--names", "Ann," + name}, &options,
                                   &error, &help));
    QVERIFY2(error.contains(u'"' + name + u'"') && error.contains(reason), qPrintable(error));
}

// Names given on the command line meet the student's rule, in any script,
// and a refusal says which part of the rule.
void TestPlayers::givenNames_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("error");
    // Names in other scripts are kept exactly as given; an empty error means parsing must succeed.
    QTest::newRow("Polish, Cyrillic, Turkish") << QString("\u0141ukasz,\u041c\u0430\u0440\u0438\u044f,Ay\u015fe") << QString();
    QTest::newRow("a listed word behind Cyrillic letters")
        << QString("Ann,\u0420\u043e\u0442 Head") << QString("This name cannot be used");
}

void TestPlayers::givenNames()
{
    QFETCH(QString, names);
    QFETCH(QString, error);
    QTemporaryDir folder;
    PlayersOptions options;
    QString why;
    QString help;
    const bool parsed = PlayersOptions::parse({"tessarin-players", "--folder", folder.path(), "--names", names},
                                              &options, &why, &help);
    // Parsing succeeds exactly when no error is expected; on success only the first three names
    // are compared with the given ones, in order.
    QCOMPARE(parsed, error.isEmpty());
    if (parsed)
        QCOMPARE(options.names.mid(0, 3), names.split(u','));
    else
        QVERIFY2(why.contains(error), qPrintable(why));
}

void TestPlayers::findsTheGame_data()
{
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("slot2");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("folder");

    // Outcomes go through int to fit the data column.
    const int found = int(GameFinder::Outcome::Found);
    // "NO GAMES" marks a free slot; a title's trailing digit chooses the folder, so "ROCK- 2"
    // written into game1 still yields game2.
    QTest::newRow("slot 1") << "QUIZ- 1" << "NO GAMES" << 0 << found << "game1";
    QTest::newRow("slot 2 only") << "NO GAMES" << "ROCK- 2" << 0 << found << "game2";
    QTest::newRow("folder from the title's digit") << "ROCK- 2" << "NO GAMES" << 0 << found << "game2";
    // Two running games with no slot asked give TwoGames; asking slot 2 picks it, and asking a
    // free slot gives NoGame.
    QTest::newRow("two games") << "QUIZ- 1" << "ROCK- 2" << 0 << int(GameFinder::Outcome::TwoGames) << "";
    QTest::newRow("two games, one asked") << "QUIZ- 1" << "ROCK- 2" << 2 << found << "game2";
    QTest::newRow("asked slot free") << "QUIZ- 1" << "NO GAMES" << 2 << int(GameFinder::Outcome::NoGame) << "";
    QTest::newRow("no game") << "NO GAMES" << "NO GAMES" << 0 << int(GameFinder::Outcome::NoGame) << "";
    // A title with no slot digit gives BadTitle.
    QTest::newRow("no slot digit") << "QUIZ" << "NO GAMES" << 0 << int(GameFinder::Outcome::BadTitle) << "";
}

void TestPlayers::findsTheGame()
{
    QFETCH(QString, slot1);
    QFETCH(QString, slot2);
    QFETCH(int, asked);
    QFETCH(int, outcome);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QStringList titles{slot1, slot2};
    for (int slot = 1; slot <= 2; ++slot) {
        // Each slot folder gets game.txt with three lines: title, address and an information line.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("gamedata/game%1").arg(slot))));
        QVERIFY(AnsiText::writeLines(dir.filePath(QStringLiteral("gamedata/game%1/game.txt").arg(slot)),
                                     {titles[slot - 1], QStringLiteral("127.0.0.1"), QStringLiteral("info")}));
    }
    GameFinder::Game game;
    QString message;
    QCOMPARE(int(GameFinder::find(dir.path(), asked, &game, &message)), outcome);
    // A message comes with every outcome except Found.
    QCOMPARE(message.isEmpty(), outcome == int(GameFinder::Outcome::Found));
    if (outcome == int(GameFinder::Outcome::Found)) {
        QCOMPARE(QDir(game.folder).dirName(), folder);
        QCOMPARE(game.address, QStringLiteral("127.0.0.1"));
    }
}

void TestPlayers::playsAndScores_data()
{
    QTest::addColumn<double>("delay");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("wager");
    QTest::addColumn<QList<qint64>>("points");  // questions 1, 2 (Super Countdown), 3 (last)

    // Chosen as the answers appear: the full 1000; the last question wins the whole wager.
    QTest::newRow("right at once") << 0.0 << 1.0 << 1.0 << QList<qint64>{1000, 1000, 2000};
    // -250 each; on the last question the wager is the total of -500, so a wrong answer brings it back to 0.
    QTest::newRow("wrong") << 0.0 << 0.0 << 1.0 << QList<qint64>{-250, -250, 500};
    // Beyond the counter's run (14 s, 7.9 s on the Super Countdown): no answer, 0 points.
    QTest::newRow("no answer") << 30.0 << 1.0 << 1.0 << QList<qint64>{0, 0, 0};
    // At 7 s: the counter has fallen once (800); the Super Countdown 68 times by 13 (116);
    // the last question starts at the wager of 458 (half of 916) and falls once by 91 (367).
    QTest::newRow("right at 7 s, half wager") << 7.0 << 1.0 << 0.5 << QList<qint64>{800, 116, 367};
}

void TestPlayers::playsAndScores()
{
    QFETCH(double, delay);
    QFETCH(double, right);
    QFETCH(double, wager);
    QFETCH(QList<qint64>, points);
    TestInstallation dir;
    QVERIFY(writeGame(dir));
    FakeMaster master;
    // The behaviour takes the row's delay twice, then its right-answer share and its wager share.
    const std::unique_ptr<PlayersEngine> engine = startPlayers(dir.path(), master, {delay, delay, right, wager});
    QVERIFY(QTest::qWaitFor([&] { return master.joined() == 3; }, timeout));

    // Per question the master sends it to all three, waits for all three answers, then sends
    // standings built from those answers, so the records the players check are current.
    for (int q = 1; q <= questionCount; ++q) {
        master.sendAll(Protocol::questionMessage(q));
        QVERIFY(QTest::qWaitFor([&] { return master.answered() == 3 * q; }, timeout));
        master.sendAll(Protocol::standingsMessage(master.longLine()));
    }
    master.sendAll(Protocol::endMessage());
    // The run must end in Finished with exitOk: no player may report a problem.
    QVERIFY(QTest::qWaitFor([&] { return engine->state() == PlayersEngine::State::Finished; }, timeout));
    QCOMPARE(engine->exitCode(), PlayersEngine::exitOk);

    for (const FakeMaster::Player &player : std::as_const(master.players)) {
        QStringList expected;
        qint64 total = 0;
        // Each answer carries the name, the running total and that question's points; right at
        // once ends at "Answer/<name>/4000/2000/".
        for (qint64 p : points) {
            total += p;
            expected.append(QStringLiteral("Answer/%1/%2/%3/").arg(player.name).arg(total).arg(p));
        }
        QCOMPARE(player.answers, expected);
    }
}

void TestPlayers::reportsFaults_data()
{
    // Each fault hits the second player at question 2.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<int>>("answers");  // answer messages the second player sends per question
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("problem");  // what the second player reports

    const int problems = PlayersEngine::exitProblems;
    // "lose" withholds question 2 from the second player, so it sends nothing for it; "repeat"
    // sends it twice, drawing two answers.
    QTest::newRow("question not sent") << "lose" << QList<int>{1, 0, 1} << problems << "lost question 2";
    QTest::newRow("question sent twice") << "repeat" << QList<int>{1, 2, 1} << problems
                                         << "question 2 arrived after question 2";
    QTest::newRow("standings not sent") << "no standings" << QList<int>{1, 1, 1} << problems
                                        << "no standings after question 2";
    QTest::newRow("standings with a wrong total") << "wrong total" << QList<int>{1, 1, 1} << problems
                                                  << "do not show the total 2000";
    // A closed socket stops all later answers; removal sends "Goodbye" instead of the question and
    // ends with exitOk.
    QTest::newRow("master drops the player") << "close" << QList<int>{1, 0, 0} << problems
                                             << "closed the connection before the end of the game";
    QTest::newRow("removed by the teacher") << "remove" << QList<int>{1, 0, 0} << int(PlayersEngine::exitOk) << "";
}

void TestPlayers::reportsFaults()
{
    QFETCH(QString, fault);
    QFETCH(QList<int>, answers);
    QFETCH(int, exitCode);
    QFETCH(QString, problem);
    TestInstallation dir;
    QVERIFY(writeGame(dir));
    FakeMaster master;
    const std::unique_ptr<PlayersEngine> engine = startPlayers(dir.path(), master, {0, 0, 1, 1});
    QVERIFY(QTest::qWaitFor([&] { return master.joined() == 3; }, timeout));

    int expected = 0;
    for (int q = 1; q <= questionCount; ++q) {
        const QByteArray question = Protocol::questionMessage(q);
        // Players 0 and 2 always get the question; what the second player gets depends on the
        // fault, and only at question 2.
        const bool hit = q == 2;
        master.send(0, question);
        master.send(2, question);
        if (hit && fault == QLatin1String("remove"))
            master.send(1, Protocol::playerMessage(QStringLiteral("Goodbye"), true));
        else if (!hit || (fault != QLatin1String("lose") && fault != QLatin1String("close")))
            master.send(1, question);
        if (hit && fault == QLatin1String("repeat"))
            master.send(1, question);
        if (hit && fault == QLatin1String("close"))
            master.players[1].socket->close();
        // The running total grows by one answer from each of the other two plus the row's count
        // for the second player.
        expected += 2 + answers[q - 1];
        QVERIFY(QTest::qWaitFor([&] { return master.answered() == expected; }, timeout));

        QString longLine = master.longLine();
        // At question 2 the second player's total is 1000 + 1000 = 2000; the standings show 2001
        // instead, which it must report.
        if (hit && fault == QLatin1String("wrong total")) {
            const QString sent = master.players[1].record;
            longLine.replace(sent, QString(sent).replace(QStringLiteral("/2000/"), QStringLiteral("/2001/")));
        }
        // "no standings" withholds the standings only from the second player, and only after
        // question 2.
        for (int i = 0; i < 3; ++i) {
            if (!(hit && i == 1 && fault == QLatin1String("no standings")))
                master.send(i, Protocol::standingsMessage(longLine));
        }
    }
    master.sendAll(Protocol::endMessage());
    QVERIFY(QTest::qWaitFor([&] { return engine->state() == PlayersEngine::State::Finished; }, timeout));
    QCOMPARE(engine->exitCode(), exitCode);

    // players() follows the order of the names, so index 1 is the second player.
    const SimulatedPlayer *second = engine->players()[1];
    if (problem.isEmpty()) {
        QCOMPARE(second->state(), SimulatedPlayer::State::Removed);
        QCOMPARE(second->messages(), QStringList{QStringLiteral("Goodbye")});
    } else {
        // Problems are joined with '|' so one substring check covers them all.
        QVERIFY2(second->problems().join(u'|').contains(problem), qPrintable(second->summary()));
    }
    // The others play on undisturbed.
    for (int i : {0, 2}) {
        // The fault must stay with the second player: the others report nothing and answer all
        // three questions.
        QVERIFY2(engine->players()[i]->problems().isEmpty(), qPrintable(engine->players()[i]->summary()));
        QCOMPARE(engine->players()[i]->answers().size(), questionCount);
    }
}

void TestPlayers::checksTheTopRecords_data()
{
    // The master sends the top 50 records only; here none is a simulated
    // player's. Each player scores 1000, then 1000, then its whole wager:
    // totals 1000, 2000, 4000.
    QTest::addColumn<QList<qint64>>("totals");  // of the 50 records, in the order sent
    QTest::addColumn<QString>("problem");        // what every player reports

    QTest::newRow("below the top") << QList<qint64>(50, 9000) << "";
    // After question 3 the master may still hold 2000 (the answer of 4000 on
    // its way), which ranks above the last record.
    QTest::newRow("left out above the last record") << QList<qint64>(50, 1500)
                                                   << "leave out the total 2000, above the last record's 1500";
    // All 9000 except one raised to 9500 at index 10, which then ranks above the 9000 records sent
    // before it.
    QList<qint64> unordered(50, 9000);
    unordered[10] = 9500;
    QTest::newRow("not in rank order") << unordered << "the standings after question 1 are not in rank order";
    // With only 49 records the list is not cut at 50, so it should hold every player, and each
    // reports its absence.
    QTest::newRow("fewer than 50 without the player") << QList<qint64>(49, 9000) << "do not list this player";
}

void TestPlayers::checksTheTopRecords()
{
    QFETCH(QList<qint64>, totals);
    QFETCH(QString, problem);
    TestInstallation dir;
    QVERIFY(writeGame(dir));
    FakeMaster master;
    const std::unique_ptr<PlayersEngine> engine = startPlayers(dir.path(), master, {0, 0, 1, 1});
    QVERIFY(QTest::qWaitFor([&] { return master.joined() == 3; }, timeout));
    QList<QString> records;
    // Built once and sent unchanged after every question, so no player's own record ever appears
    // in it.
    for (qsizetype i = 0; i < totals.size(); ++i)
        records.append(QStringLiteral("Top%1/%2/100/%3/").arg(i).arg(totals[i]).arg(i + 10));
    const QByteArray standings = Protocol::standingsMessage(Protocol::makeLongLine(records));
    for (int q = 1; q <= questionCount; ++q) {
        master.sendAll(Protocol::questionMessage(q));
        QVERIFY(QTest::qWaitFor([&] { return master.answered() == 3 * q; }, timeout));
        master.sendAll(standings);
    }
    master.sendAll(Protocol::endMessage());
    QVERIFY(QTest::qWaitFor([&] { return engine->state() == PlayersEngine::State::Finished; }, timeout));
    // The exit code follows whether a problem is expected, and every player must report the same
    // problem or none.
    QCOMPARE(engine->exitCode(), problem.isEmpty() ? PlayersEngine::exitOk : PlayersEngine::exitProblems);
    for (const SimulatedPlayer *player : engine->players()) {
        const QString seen = player->problems().join(u'|');
        QVERIFY2(problem.isEmpty() ? seen.isEmpty() : seen.contains(problem), qPrintable(player->summary()));
    }
}

QTEST_GUILESS_MAIN(TestPlayers)
#include "tst_players.moc"
