// Peers that do not play by the rules, beside three students who do: one
// that joins and never reads, one that sends megabytes of garbage, and one
// that opens and closes connections in a loop. The game goes on for the
// students, and the master's memory stays bounded.
#include "processmemory.h"
#include "tst_serverstudent.h"

#include "gameserver.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int patience = 20000;

}  // namespace

class TestHostilePeers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void peerThatNeverReads();
    void peerThatSendsGarbage();
    void connectionsOpenedAndClosedInALoop();

private:
    // The next question and its standings reach every student, and the
    // standings list exactly them with what they reported.
    void playQuestion();

    std::unique_ptr<GameServer> m_server;
    std::vector<std::unique_ptr<Student>> m_students;
    int m_question = 0;
};

void TestHostilePeers::init()
{
    m_server = std::make_unique<GameServer>();
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    for (const char *name : {"Ann", "Bob", "Cleo"}) {
        m_students.push_back(std::make_unique<Student>(m_server->players().serverPort(), QString::fromLatin1(name)));
        m_students.back()->step = 10 * qint64(m_students.size());
    }
    for (auto &student : m_students)
        QTRY_VERIFY_WITH_TIMEOUT(student->socket.state() == QAbstractSocket::ConnectedState, patience);
    for (auto &student : m_students)
        student->join();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->players().joinCount(), 3, patience);
    m_server->start(playQuestions(20), 39, 9);
    m_question = 0;
    playQuestion();
}

void TestHostilePeers::cleanup()
{
    m_students.clear();
    m_server.reset();
}

void TestHostilePeers::playQuestion()
{
    ++m_question;
    QuestionClock &clock = m_server->clock();
    clock.tick();  // second 1: the question
    const QString question = QStringLiteral("Q%1").arg(m_question);
    for (auto &student : m_students)
        QTRY_VERIFY_WITH_TIMEOUT(student->received.contains(question), patience);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->players().allAnswered(), patience);
    while (clock.tickInCycle() != QuestionClock::standingsSecond)
        clock.tick();
    // The standings go out highest total first.
    std::vector<const Student *> ranked;
    for (const auto &student : m_students)
        ranked.push_back(student.get());
    std::stable_sort(ranked.begin(), ranked.end(), [](const Student *a, const Student *b) { return a->total > b->total; });
    for (auto &student : m_students) {
        QTRY_COMPARE_WITH_TIMEOUT(student->received.last(), QStringLiteral("S"), patience);
        QCOMPARE(student->lastStandings.size(), qsizetype(ranked.size()));
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            QCOMPARE(student->lastStandings[qsizetype(i)].name, ranked[i]->name);
            QCOMPARE(student->lastStandings[qsizetype(i)].total, ranked[i]->total);
        }
    }
    while (clock.tickInCycle() != 0)
        clock.tick();
}

// It joins, then reads nothing while the teacher sends it long messages: once
// the unsent bytes pass the channel's limit the master drops it.
void TestHostilePeers::peerThatNeverReads()
{
    QTcpSocket lurker;
    lurker.setReadBufferSize(4096);  // Qt stops reading once this is full
    lurker.connectToHost(QHostAddress::LocalHost, m_server->players().serverPort());
    QVERIFY(lurker.waitForConnected(patience));
    lurker.write("Lurker");
    QTRY_COMPARE_WITH_TIMEOUT(m_server->players().joinCount(), 4, patience);
    const int socket = m_server->players().socketCount();
    QSignalSpy closed(&m_server->players(), &PlayerServer::socketClosed);

    const qint64 before = residentKb();
    const QString text(64 * 1024, u'x');
    QElapsedTimer sending;
    sending.start();
    int sent = 0;
    while (m_server->sendthemessage(socket, text, false) && sending.elapsed() < patience) {
        ++sent;
        QCoreApplication::processEvents();
    }
    QVERIFY2(!m_server->players().isConnected(socket), "the peer that never reads is still connected");
    QVERIFY(closed.contains({socket}));
    qInfo("dropped after %d messages of 64 KB", sent);
    if (before >= 0)
        QVERIFY2(residentKb() - before < 64 * 1024, "the master kept what the peer did not read");
    playQuestion();
    playQuestion();
}

// 32 MB of random bytes, written as fast as the master takes them.
void TestHostilePeers::peerThatSendsGarbage()
{
    QTcpSocket flooder;
    flooder.connectToHost(QHostAddress::LocalHost, m_server->players().serverPort());
    QVERIFY(flooder.waitForConnected(patience));
    constexpr qint64 total = 32 * 1024 * 1024;
    qint64 written = 0;
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    const auto refill = [&] {
        while (written < total && flooder.bytesToWrite() < 1024 * 1024
               && flooder.state() == QAbstractSocket::ConnectedState) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            const qint64 n = flooder.write(chunk);
            if (n <= 0)
                break;
            written += n;
        }
    };
    connect(&flooder, &QTcpSocket::bytesWritten, this, refill);
    const qint64 before = residentKb();
    refill();
    // All of it went out, or the master closed the connection (it may drop a
    // peer that never joins).
    QTRY_VERIFY_WITH_TIMEOUT((written >= total && flooder.bytesToWrite() == 0)
                                 || flooder.state() != QAbstractSocket::ConnectedState,
                             60000);
    playQuestion();
    QCOMPARE(m_server->players().joinCount(), 3);  // garbage is no name
    if (before >= 0)
        QVERIFY2(residentKb() - before < 16 * 1024, "the master kept the garbage");
    playQuestion();
}

// 3000 connections, 50 at a time, each closed as soon as it stands, some
// after sending a name.
void TestHostilePeers::connectionsOpenedAndClosedInALoop()
{
    const quint16 port = m_server->players().serverPort();
    const qint64 before = residentKb();
    int opened = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> batch;
        for (int i = 0; i < 50; ++i) {
            batch.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket *socket = batch.back().get();
            const bool named = i % 3 == 0;
            connect(socket, &QTcpSocket::connected, socket, [socket, named, opened, i] {
                if (named)
                    socket->write(QByteArray("Churn") + QByteArray::number(opened + i));
                socket->disconnectFromHost();
            });
            socket->connectToHost(QHostAddress::LocalHost, port);
        }
        for (auto &socket : batch)
            QTRY_VERIFY_WITH_TIMEOUT(socket->state() == QAbstractSocket::UnconnectedState, patience);
        opened += 50;
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_server->players().socketCount() >= 3 + opened, patience);
    m_server->players().checkConnections();
    QTRY_COMPARE_WITH_TIMEOUT((m_server->players().checkConnections(), m_server->players().connectedCount()), 3,
                              patience);
    if (before >= 0)
        QVERIFY2(residentKb() - before < 32 * 1024, "the closed connections were not let go");
    playQuestion();
    playQuestion();
}

QTEST_MAIN(TestHostilePeers)
#include "tst_hostilepeers.moc"
