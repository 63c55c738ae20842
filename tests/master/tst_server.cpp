#include "ansitext.h"
#include "gameserver.h"
#include "tst_serverstudent.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

class TestServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void joinsInConnectionOrder();
    void answerRecordCarriesJoinedName();
    void badInputIsIgnored_data();
    void badInputIsIgnored();
    void connectionLimit();
    void silentConnectionsKeepNobodyOut();
    void takenNameIsTurnedAway();
    void refusedNameIsTurnedAway();
    void forgedAnswersAreIgnored_data();
    void forgedAnswersAreIgnored();
    void endOfGameLeavesBeforeTheProgramEnds();
    void stateFollowsTheGame();
    void leaversAreCountedAsGone();
    void peerThatStopsReadingIsDropped();
    void shortGameOverLoopback();
    void listensOnTheFirstPortThatCanBeHad();
    void largeClassIsSentTheTopRecords();
    void namesTravelWhole_data();
    void namesTravelWhole();
    void studentComesBackWithItsCode();
    void removedStudentStaysOut();

private:
    std::unique_ptr<Student> student(const QString &name, bool join = true);
    quint16 port() const { return server->players().serverPort(); }

    std::unique_ptr<GameServer> server;
};

void TestServer::init()
{
    server = std::make_unique<GameServer>();
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
}

void TestServer::cleanup()
{
    server.reset();
}

std::unique_ptr<Student> TestServer::student(const QString &name, bool join)
{
    auto s = std::make_unique<Student>(port(), name);
    const int before = server->players().socketCount();
    if (!QTest::qWaitFor([&] { return server->players().socketCount() > before && s->socket.state() == QAbstractSocket::ConnectedState; }))
        return nullptr;
    if (join) {
        const int joins = server->players().joinCount();
        s->join();
        if (!QTest::qWaitFor([&] { return server->players().joinCount() > joins; }))
            return nullptr;
    }
    return s;
}

void TestServer::joinsInConnectionOrder()
{
    QSignalSpy lines(server.get(), &GameServer::listLineAdded);
    auto ann = student("Ann");
    auto bob = student("Bob");
    auto ansel = student("Ansel");  // begins like an answer message, and is a name all the same
    QVERIFY(ann && bob && ansel);
    QCOMPARE(server->players().joinedName(1), QStringLiteral("Ann"));
    QCOMPARE(server->players().joinedName(2), QStringLiteral("Bob"));
    QCOMPARE(server->players().joinedName(3), QStringLiteral("Ansel"));
    QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("Ann has joined the game"));
    QCOMPARE(server->standings().entry(2)->socket, 2);
}

void TestServer::answerRecordCarriesJoinedName()
{
    auto ann = student("Ann");
    auto bob = student("Bob");
    QVERIFY(ann && bob);
    ann->late = true;
    bob->answerAs = "Ann";  // reports under another player's name
    bob->step = 500;
    server->players().sendQuestion(1);
    QTRY_COMPARE(server->players().answerRecord(2), QStringLiteral("Bob/500/500/2/"));
    QCOMPARE(server->players().answerRecord(1), QString());
    QVERIFY(server->players().hasAnswered(2));
}

void TestServer::badInputIsIgnored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asJoin");  // the first message of a new connection, else after join and answer
    QTest::newRow("name with slash") << QByteArray("A/B") << true;
    QTest::newRow("name with star") << QByteArray("star*") << true;
    QTest::newRow("10000 characters") << QByteArray(10000, 'n') << true;
    QTest::newRow("binary name") << QByteArray("ab\x01\x02z", 5) << true;
    QTest::newRow("answer before join") << QByteArray("Answer/Eve/10/10/") << true;
    QTest::newRow("missing fields") << QByteArray("Answer/Ann/12/") << false;
    QTest::newRow("not numbers") << QByteArray("Answer/Ann/lots/x/") << false;
    QTest::newRow("join after answers") << QByteArray("Zed") << false;
    QTest::newRow("huge") << QByteArray(100000, 'A') << false;
    QTest::newRow("binary") << QByteArray("\x00\xff\x10\x7f\x00", 5) << false;
}

void TestServer::badInputIsIgnored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asJoin);
    auto ann = student("Ann");
    auto bob = student("Bob");
    QVERIFY(ann && bob);
    ann->step = 100;
    bob->step = 200;
    server->players().sendQuestion(1);  // both answer it
    QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));
    ann->late = true;

    auto sender = asJoin ? student("Eve", false) : std::move(bob);
    QVERIFY(sender);
    sender->socket.write(bytes);
    QTest::qWait(3 * MessageChannel::kQuietMs);
    // Something the server does understand afterwards shows that the bad bytes are behind it.
    if (asJoin) {
        sender->join();
        QTRY_COMPARE(server->players().joinCount(), 3);
        QCOMPARE(server->players().joinedName(3), QStringLiteral("Eve"));
    } else {
        sender->step = 7;
        server->players().sendQuestion(2);  // Bob answers it
        QTRY_COMPARE(server->players().answerRecord(2), QStringLiteral("Bob/207/7/2/"));
        QCOMPARE(server->players().joinCount(), 2);
    }
    QCOMPARE(server->players().answerRecord(1), QStringLiteral("Ann/100/100/1/"));
    QCOMPARE(server->players().joinedName(1), QStringLiteral("Ann"));
}

void TestServer::connectionLimit()
{
    server->players().setMaxConnections(2);
    auto a = student("Ann");
    auto b = student("Bob");
    QVERIFY(a && b);
    // The third player is told why it cannot play; the student shows that and ends.
    auto third = student("Cid", false);
    QVERIFY(third);
    third->join();
    QTRY_COMPARE(third->received, QStringList{"MessageSorry, this game is full1"});
    QTRY_COMPARE(third->socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(server->players().joinCount(), 2);
    QCOMPARE(server->players().joinedOpenCount(), 2);
    // The server still serves its players.
    a->step = 1;
    server->players().sendQuestion(1);
    QTRY_VERIFY(server->players().hasAnswered(1));
    // A place that comes free can be taken again.
    b->socket.disconnectFromHost();
    QTRY_COMPARE(server->players().joinedOpenCount(), 1);
    auto dan = student("Dan");
    QVERIFY(dan);
    QCOMPARE(server->players().joinedName(4), QStringLiteral("Dan"));
}

void TestServer::silentConnectionsKeepNobodyOut()
{
    server->players().setMaxConnections(2);
    server->players().setConnectionCheck(true);
    QSignalSpy count(&server->players(), &PlayerServer::connectedCountChanged);
    auto silent1 = student("one", false);
    auto silent2 = student("two", false);
    QVERIFY(silent1 && silent2);
    // As many silent connections as the game has places do not keep a student out.
    auto ann = student("Ann");
    QVERIFY(ann);
    QTRY_COMPARE(silent1->socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(server->players().joinedName(3), QStringLiteral("Ann"));
    // A connection that has not joined gets no game message and is not counted.
    ann->late = true;
    server->players().sendQuestion(1);
    server->players().checkConnections();
    QCOMPARE(count.last().at(1).toString(), QStringLiteral(" 1 Players connected"));
    QTRY_COMPARE(ann->received, QStringList{"Q1"});
    // ... and is closed once its time to join is over.
    server->players().setJoinLimitMs(0);
    QVERIFY(server->players().isConnected(2));
    server->players().checkConnections();
    QVERIFY(!server->players().isConnected(2));
    QTRY_COMPARE(silent2->socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(silent2->received.isEmpty());
    QVERIFY(server->players().isConnected(3));
}

void TestServer::refusedNameIsTurnedAway()
{
    // A player that skipped the student's name rule hears why, without the
    // word, and is not let in; an ordinary name with a listed word inside is.
    QSignalSpy status(&server->players(), &PlayerServer::statusChanged);
    auto pot = student(QStringLiteral("Pot Head"), false);
    QVERIFY(pot);
    pot->join();
    QTRY_COMPARE(pot->received, QStringList{"MessageThis name cannot be used. Please choose another name.1"});
    // The teacher reads whom and why, not the player's request for another name.
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("Pot Head was turned away: the name cannot be used"));
    QTRY_COMPARE(pot->socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(server->players().joinCount(), 0);
    QVERIFY(student(QStringLiteral("Potter")));
    QCOMPARE(server->players().joinedName(2), QStringLiteral("Potter"));
}

void TestServer::takenNameIsTurnedAway()
{
    auto ann = student("Ann");
    QVERIFY(ann);
    for (const QString &name : {QStringLiteral("ANN"), QStringLiteral(" ann ")}) {
        auto again = student(name, false);
        QVERIFY(again);
        QSignalSpy status(&server->players(), &PlayerServer::statusChanged);
        again->join();
        QTRY_COMPARE(again->received, QStringList{"MessageThe name " + name.trimmed() + " is taken in this game1"});
        QCOMPARE(status.last().at(0).toString(), name.trimmed() + " was turned away: the name is taken in this game");
        QTRY_COMPARE(again->socket.state(), QAbstractSocket::UnconnectedState);
    }
    QCOMPARE(server->players().joinCount(), 1);
    QCOMPARE(server->standings().count(), 1);
    // Once Ann has left, the name is free again.
    ann->socket.disconnectFromHost();
    QTRY_VERIFY(!server->players().isConnected(1));
    QVERIFY(student("Ann"));
}

void TestServer::forgedAnswersAreIgnored_data()
{
    QTest::addColumn<qint64>("before");  // Ann's points of question 1, counted; none when out of range
    QTest::addColumn<int>("question");   // sent next (0: none)
    QTest::addColumn<int>("count");      // questions in play
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("counts");
    const qint64 none = 99999;
    QTest::newRow("before any question") << none << 0 << 10 << QByteArray("Answer/Ann/800/800/") << false;
    QTest::newRow("first question") << none << 1 << 10 << QByteArray("Answer/Ann/800/800/") << true;
    QTest::newRow("second answer to a question") << qint64(600) << 0 << 10 << QByteArray("Answer/Ann/1400/800/")
                                                 << false;
    QTest::newRow("next question") << qint64(600) << 2 << 10
                                                       << QByteArray("Answer/Ann/1600/1000/") << true;
    QTest::newRow("more than the counter") << qint64(600) << 2 << 10 << QByteArray("Answer/Ann/1601/1001/") << false;
    QTest::newRow("wrong answer") << qint64(600) << 2 << 10 << QByteArray("Answer/Ann/350/-250/") << true;
    QTest::newRow("more than a wrong answer costs") << qint64(600) << 2 << 10 << QByteArray("Answer/Ann/349/-251/")
                                                    << false;
    QTest::newRow("forged total") << qint64(600) << 2 << 10
                                  << QByteArray("Answer/Ann/9223372036854775807/800/") << false;
    QTest::newRow("total that does not add up") << qint64(600) << 2 << 10 << QByteArray("Answer/Ann/1500/800/")
                                                << false;
    QTest::newRow("wager question, all won") << qint64(600) << 10 << 10 << QByteArray("Answer/Ann/1200/600/") << true;
    QTest::newRow("wager question, more than the total")
        << qint64(600) << 10 << 10 << QByteArray("Answer/Ann/1800/1200/") << false;
    QTest::newRow("wager question, all lost") << qint64(600) << 10 << 10 << QByteArray("Answer/Ann/0/-600/") << true;
    QTest::newRow("wager question, more lost than the total")
        << qint64(600) << 10 << 10 << QByteArray("Answer/Ann/-250/-850/") << false;
    QTest::newRow("wager question below 0, wrong") << qint64(-250) << 3 << 3 << QByteArray("Answer/Ann/0/250/") << true;
    QTest::newRow("wager question below 0, right") << qint64(-250) << 3 << 3 << QByteArray("Answer/Ann/750/1000/")
                                                   << true;
    QTest::newRow("wager question below 0, a loss") << qint64(-250) << 3 << 3
                                                    << QByteArray("Answer/Ann/-500/-250/") << false;
}

void TestServer::forgedAnswersAreIgnored()
{
    QFETCH(qint64, before);
    QFETCH(int, question);
    QFETCH(int, count);
    QFETCH(QByteArray, answer);
    QFETCH(bool, counts);
    auto ann = student("Ann");
    auto bob = student("Bob");
    QVERIFY(ann && bob);
    ann->late = true;
    bob->step = 100;  // an honest player beside her
    server->players().setQuestionCount(count);
    if (before != 99999) {
        ann->step = before;
        server->players().sendQuestion(1);
        ann->answer();
        QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));
    }
    if (question > 0)
        server->players().sendQuestion(question);
    const qint64 held = server->players().heldTotal(1);
    QSignalSpy lines(server.get(), &GameServer::listLineAdded);
    ann->socket.write(answer);
    const Protocol::Message sent = Protocol::fromStudent(QString::fromLatin1(answer));
    if (counts) {
        QTRY_COMPARE(server->players().heldTotal(1), sent.total);
        QCOMPARE(server->players().answerRecord(1), QStringLiteral("Ann/%1/%2/1/").arg(sent.total).arg(sent.points));
    } else {
        QTRY_VERIFY(!lines.isEmpty());
        QVERIFY(lines.last().at(0).toString().startsWith("Answer from Ann ignored: "));
        QCOMPARE(server->players().heldTotal(1), held);
    }
    // Bob answered every question sent, and only that counts for him.
    const int sentQuestions = int(before != 99999) + int(question > 0);
    QTRY_COMPARE(server->players().heldTotal(2), 100 * qint64(sentQuestions));
}

void TestServer::endOfGameLeavesBeforeTheProgramEnds()
{
    auto ann = student("Ann");
    auto silent = student("Eve", false);
    QVERIFY(ann && silent);
    server->endGame();
    // The program ends at once, without another turn of the event loop.
    server.reset();
    QTRY_COMPARE(ann->received, QStringList{"END"});
    QTRY_COMPARE(ann->socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(ann->socket.error(), QAbstractSocket::RemoteHostClosedError);
    QTRY_COMPARE(silent->socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(silent->received.isEmpty());
}

// One state for the game's life, reported at each change; the player server
// follows it and turns joins away once the game has ended.
void TestServer::stateFollowsTheGame()
{
    QCOMPARE(server->state(), GameState::Waiting);  // listening since init
    QSignalSpy changes(server.get(), &GameServer::stateChanged);
    server->start(playQuestions(3), 39, 9);
    server->clock().pause();
    server->clock().continueGame();
    server->clock().tick();
    QVERIFY(server->isRunning());
    QVERIFY(!server->players().joinsClosed());
    QVERIFY(server->endGame());
    QVERIFY(!server->isRunning());
    QVERIFY(server->players().joinsClosed());
    QVERIFY(!server->endGame());
    QList<GameState> seen;
    for (const QList<QVariant> &change : changes)
        seen.append(change.at(0).value<GameState>());
    QCOMPARE(seen, (QList<GameState>{GameState::Running, GameState::Paused, GameState::Running, GameState::Ended}));
    auto late = student("Late", false);
    QVERIFY(late);
    late->join();
    QTRY_COMPARE(late->received, QStringList{"MessageSorry, this game is over1"});
}

void TestServer::leaversAreCountedAsGone()
{
    QSignalSpy count(&server->players(), &PlayerServer::connectedCountChanged);
    auto a = student("Ann");
    auto b = student("Bob");
    QVERIFY(a && b);
    server->players().checkConnections();  // the check is off before the game
    QCOMPARE(count.count(), 0);
    server->players().setConnectionCheck(true);
    a->socket.disconnectFromHost();
    QTRY_VERIFY(!server->players().isConnected(1));
    server->players().checkConnections();
    QCOMPARE(count.last().at(1).toString(), QStringLiteral(" 1 Players connected"));
    QVERIFY(server->players().isConnected(2));
}

void TestServer::peerThatStopsReadingIsDropped()
{
    auto a = student("Ann");
    QVERIFY(a);
    a->socket.setReadBufferSize(1024);  // and then reads no more
    QSignalSpy closed(&server->players(), &PlayerServer::socketClosed);
    const QByteArray chunk(64 * 1024, 'x');
    for (int i = 0; i < 4000 && closed.isEmpty(); ++i) {
        server->players().sendTo(1, chunk);
        QCoreApplication::processEvents();
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!server->players().isConnected(1));
}

void TestServer::shortGameOverLoopback()
{
    auto ann = student("Ann");
    auto bob = student("Bob");
    auto cid = student("Cid");
    QVERIFY(ann && bob && cid);
    ann->step = 800;
    bob->step = -250;
    bob->answerAs = "Ann";
    cid->step = 1000;
    cid->late = true;  // answers after the standings step has begun

    QSignalSpy over(server.get(), &GameServer::gameOver);
    connect(server.get(), &GameServer::gameOver, server.get(), [this] { server->endGame(); });
    server->start(playQuestions(3), 39, 9);
    QuestionClock &clock = server->clock();
    for (int q = 1; q <= 3; ++q) {
        // A wrong answer on the wager question with no points to wager brings the total back to 0.
        if (q == 3)
            bob->step = 500;
        clock.tick();  // second 1
        QTRY_VERIFY(ann->received.endsWith(QStringLiteral("Q%1").arg(q)) && cid->received.endsWith(QStringLiteral("Q%1").arg(q)));
        QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));
        while (clock.tickInCycle() != QuestionClock::standingsSecond)
            clock.tick();
        QVERIFY(clock.isWaitingForAnswers());  // Cid has not answered yet
        cid->answer();
        QTRY_VERIFY(!clock.isWaitingForAnswers());
        QTRY_VERIFY(cid->received.endsWith("S") && ann->received.endsWith("S") && bob->received.endsWith("S"));
        // Cid's answer of this very question is in the standings, which go
        // out ranked: Cid joined last and leads.
        QCOMPARE(cid->lastStandings.size(), 3);
        QCOMPARE(cid->lastStandings.at(0).name, QStringLiteral("Cid"));
        QCOMPARE(cid->lastStandings.at(0).total, 1000 * q);
        QCOMPARE(cid->lastStandings.at(1).name, QStringLiteral("Ann"));
        while (clock.tickInCycle() != 0)
            clock.tick();
    }
    while (over.isEmpty())
        clock.tick();
    const QStringList expected{"Q1", "S", "Q2", "S", "Q3", "S", "END"};
    QTRY_COMPARE(ann->received, expected);
    QTRY_COMPARE(bob->received, expected);
    QTRY_COMPARE(cid->received, expected);

    const QList<PlayerEntry> final = server->standings().entries();
    QCOMPARE(final,
             (QList<PlayerEntry>{PlayerEntry{"Cid", 3000, 1000, 3}, PlayerEntry{"Ann", 2400, 800, 1},
                                 PlayerEntry{"Bob", 0, 500, 2}}));
}

// A port the system refuses (1001 to a user who is not root, or one taken by
// another program) moves the master to the next port; only when every port
// is refused does it say so, port by port.
void TestServer::listensOnTheFirstPortThatCanBeHad()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 free = probe.serverPort();
    probe.close();

    GameServer refused;
    QStringList refusals;
    QCOMPARE(refused.listenOnFirst(QHostAddress::LocalHost, {taken.serverPort(), taken.serverPort()}, &refusals),
             std::nullopt);
    QCOMPARE(refusals.size(), 2);
    QVERIFY2(refusals[0].startsWith(QStringLiteral("port %1: ").arg(taken.serverPort())), qPrintable(refusals[0]));

    GameServer fallback;
    QCOMPARE(fallback.listenOnFirst(QHostAddress::LocalHost, {taken.serverPort(), free}), std::optional(free));
    QCOMPARE(fallback.players().serverPort(), free);
    // A second setup keeps the open listener on its port.
    QCOMPARE(fallback.listenOnFirst(QHostAddress::LocalHost, {taken.serverPort()}), std::optional(free));
    auto student = std::make_unique<Student>(free, QStringLiteral("Ann"));
    QVERIFY(QTest::qWaitFor([&] { return fallback.players().socketCount() == 1; }));
}

void TestServer::largeClassIsSentTheTopRecords()
{
    // More players than a student reads: each is sent the best 50 records in
    // rank order, while the master keeps and lists every player.
    constexpr int players = Standings::sentRecords + 3;
    std::vector<std::unique_ptr<Student>> students;
    for (int i = 0; i < players; ++i) {
        students.push_back(student(QStringLiteral("Pl%1").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(students.back());
        students.back()->step = (i * 37) % players * 10;  // every total different, not in joining order
    }
    QSignalSpy lists(server.get(), &GameServer::listReplaced);
    server->start(playQuestions(3), 39, 9);
    QuestionClock &clock = server->clock();
    clock.tick();  // second 1: everybody answers at once
    QTRY_VERIFY(server->players().allAnswered() && server->players().hasAnswered(players));
    while (clock.tickInCycle() != QuestionClock::standingsSecond)
        clock.tick();
    for (const auto &s : students)
        QTRY_VERIFY(s->received.endsWith(QStringLiteral("S")));

    QList<Protocol::StandingRecord> best;
    for (int s = 1; s <= players; ++s)
        best.append({students[s - 1]->name, students[s - 1]->total, students[s - 1]->step, s});
    std::sort(best.begin(), best.end(), [](const auto &a, const auto &b) { return a.total > b.total; });
    QCOMPARE(server->standings().count(), players);
    QCOMPARE(lists.last().at(0).toStringList().size(), players);
    best.resize(Standings::sentRecords);
    for (const auto &s : students)
        QCOMPARE(s->lastStandings, best);
}


// A desktop student whose connection drops keeps its name: nobody can take it
// or its total, not by joining, not by a rejoin with another code. The
// student itself (its program, started again anywhere) comes back with its
// code under its socket number and total, and the standings hold it once.
void TestServer::studentComesBackWithItsCode()
{
    auto ann = student("Ann");
    auto bob = student("Bob");
    QVERIFY(ann && bob);
    ann->socket.write(Protocol::keyMessage("annscode1"));
    QTRY_COMPARE(server->players().key(1), QStringLiteral("annscode1"));
    ann->step = 800;
    bob->step = 100;
    server->start(playQuestions(5), 39, 9);
    QuestionClock &clock = server->clock();
    clock.tick();
    QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));
    while (clock.tickInCycle() != QuestionClock::standingsSecond)
        clock.tick();
    QTRY_VERIFY(ann->received.endsWith("S"));

    ann->socket.abort();
    QTRY_VERIFY(!server->players().isConnected(1));
    QCOMPARE(server->players().awayPlayers(), (QList<PlayerEntry>{{"Ann", 800, 0, 1}}));

    // Nobody else comes in as Ann.
    auto taker = student("ANN", false);
    QVERIFY(taker);
    taker->join();
    QTRY_COMPARE(taker->received, QStringList{"MessageThe name ANN is taken in this game1"});
    auto guesser = student("Ann", false);
    QVERIFY(guesser);
    guesser->socket.write(Protocol::rejoinMessage("Ann", "guessedit"));
    QTRY_COMPARE(guesser->received, QStringList{"MessageThe name Ann is taken in this game1"});

    auto back = student("Ann", false);
    QVERIFY(back);
    QSignalSpy returned(&server->players(), &PlayerServer::returned);
    back->socket.write(Protocol::rejoinMessage("ann", "annscode1"));
    QTRY_COMPARE(back->received, QStringList{"Rejoined/800/"});
    QCOMPARE(returned.takeFirst().at(0).toInt(), 1);
    QVERIFY(server->players().isConnected(1));
    QVERIFY(server->players().awayPlayers().isEmpty());

    while (clock.tickInCycle() != 0)
        clock.tick();
    back->total = 800;
    back->step = 500;
    clock.tick();  // question 2
    QTRY_VERIFY(back->received.endsWith("Q2"));
    QTRY_VERIFY(server->players().hasAnswered(1));
    while (clock.tickInCycle() != QuestionClock::standingsSecond)
        clock.tick();
    QTRY_VERIFY(back->received.endsWith("S"));
    QCOMPARE(back->lastStandings.size(), 2);
    QCOMPARE(back->lastStandings.at(0).name, QStringLiteral("Ann"));
    QCOMPARE(back->lastStandings.at(0).total, 1300);
    QCOMPARE(back->lastStandings.at(0).socket, 1);
    QCOMPARE(server->standings().entries(),
             (QList<PlayerEntry>{{"Ann", 1300, 500, 1}, {"Bob", 200, 100, 2}}));
}

// The teacher's removal holds: a removed student cannot come back with its code.
void TestServer::removedStudentStaysOut()
{
    auto ann = student("Ann");
    QVERIFY(ann);
    ann->socket.write(Protocol::keyMessage("annscode1"));
    QTRY_COMPARE(server->players().key(1), QStringLiteral("annscode1"));
    server->start(playQuestions(5), 39, 9);
    QVERIFY(server->sendthemessage(1, "Bye", true));
    QTRY_VERIFY(ann->received.contains("MessageBye1"));
    ann->socket.abort();
    QTRY_VERIFY(!server->players().isConnected(1));
    QVERIFY(server->players().awayPlayers().isEmpty());
    auto back = student("Ann", false);
    QVERIFY(back);
    back->socket.write(Protocol::rejoinMessage("Ann", "annscode1"));
    QTRY_COMPARE(back->received, QStringList{"MessageThe name Ann is taken in this game1"});
    QVERIFY(!server->players().isConnected(1));
}

QTEST_GUILESS_MAIN(TestServer)

void TestServer::namesTravelWhole_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("standings");
    // The first player is a bare socket that writes and reads bytes; the
    // others are students, each scoring 100 less than the one before.
    QTest::newRow("Windows-1252 names keep their bytes")
        << QStringList{"Ann", "Zo\u00eb", "M\u00fcller"}
        << QByteArray("StandsAnswerAnn/400/400/1/*Zo\xeb/300/300/2/*M\xfcller/200/200/3/*done");
    QTest::newRow("Polish, Cyrillic, Turkish names go whole in UTF-8")
        << QStringList{"Ann", "\u0141ukasz", "\u041c\u0430\u0440\u0438\u044f", "Ay\u015fe"}
        << QByteArray("StandsAnswerAnn/400/400/1/*\xc5\x81ukasz/300/300/2/*\xd0\x9c\xd0\xb0\xd1\x80\xd0\xb8\xd1\x8f"
                      "/200/200/3/*Ay\xc5\x9f" "e/100/100/4/*done");
}

// What the wire carries for the names of a game: a game whose names fit
// Windows-1252 gives the very bytes it always gave; other names arrive whole
// in the master's list, its standings and every student's standings.
void TestServer::namesTravelWhole()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, standings);
    QTcpSocket raw;
    QByteArray rawReceived;
    connect(&raw, &QTcpSocket::readyRead, this, [&] { rawReceived += raw.readAll(); });
    raw.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(raw.waitForConnected());
    raw.write(AnsiText::encode(names.first()));
    QTRY_COMPARE(server->players().joinCount(), 1);
    std::vector<std::unique_ptr<Student>> students;
    for (qsizetype i = 1; i < names.size(); ++i) {
        students.push_back(student(names[i]));
        QVERIFY(students.back());
        students.back()->step = 400 - 100 * i;
    }
    server->start(playQuestions(3), 39, 9);
    QuestionClock &clock = server->clock();
    clock.tick();
    QTRY_VERIFY(rawReceived.startsWith("Question 1"));
    raw.write("Answer/" + AnsiText::encode(names.first()) + "/400/400/");
    QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(int(names.size())));
    while (clock.tickInCycle() != QuestionClock::standingsSecond)
        clock.tick();
    QTRY_VERIFY(rawReceived.endsWith("done"));
    QCOMPARE(rawReceived.mid(rawReceived.indexOf("StandsAnswer")), standings);
    QStringList listed;
    for (const PlayerEntry &entry : server->standings().entries())
        listed << entry.name;
    QCOMPARE(listed, names);
    for (const auto &s : students) {
        QTRY_VERIFY(s->received.endsWith("S"));
        QStringList shown;
        for (const Protocol::StandingRecord &record : s->lastStandings)
            shown << record.name;
        QCOMPARE(shown, names);
    }
}

#include "tst_server.moc"
