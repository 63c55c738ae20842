#include "gameserver.h"
#include "tst_serverstudent.h"

#include <QSignalSpy>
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
    void leaversAreCountedAsGone();
    void peerThatStopsReadingIsDropped();
    void shortGameOverLoopback();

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
    bob->answerAs = "Ann";  // reports under another player's name
    bob->step = 5000;
    bob->answer();
    QTRY_COMPARE(server->players().answerRecord(2), QStringLiteral("Bob/5000/5000/2/"));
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
    ann->answer();
    bob->step = 200;
    bob->answer();
    QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));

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
        sender->answer();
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
    Student third(port(), "Cid");
    QTRY_COMPARE(third.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(server->players().socketCount(), 2);
    // The server still serves its players.
    a->step = 1;
    a->answer();
    QTRY_VERIFY(server->players().hasAnswered(1));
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
        clock.tick();  // second 1
        QTRY_VERIFY(ann->received.endsWith(QStringLiteral("Q%1").arg(q)) && cid->received.endsWith(QStringLiteral("Q%1").arg(q)));
        QTRY_VERIFY(server->players().hasAnswered(1) && server->players().hasAnswered(2));
        while (clock.tickInCycle() != QuestionClock::standingsSecond)
            clock.tick();
        QVERIFY(clock.isWaitingForAnswers());  // Cid has not answered yet
        cid->answer();
        QTRY_VERIFY(!clock.isWaitingForAnswers());
        QTRY_VERIFY(cid->received.endsWith("S") && ann->received.endsWith("S") && bob->received.endsWith("S"));
        // Cid's answer of this very question is in the standings.
        QCOMPARE(cid->lastStandings.size(), 3);
        QCOMPARE(cid->lastStandings.at(2).total, 1000 * q);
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
                                 PlayerEntry{"Bob", -750, -250, 2}}));
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
