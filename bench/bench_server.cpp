// The game server under load: players on loopback, run by a client farm on a
// thread of its own so that the server's event loop is measured alone.
// For 100 and 1000 players it prints, over several question cycles:
//   - the question send: the clock's tick at second 1 (the message written
//     to every player socket);
//   - the question latency: from that tick to the moment the last player has
//     received the question message;
//   - the standings step: the tick at second 29 (long line, ranking, list,
//     the standings message written to every player socket);
//   - the standings latency: from that tick to the last player's receipt.
#include "eventdispatcher.h"
#include "gameserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QElapsedTimer g_clock;

// The players: each socket joins, notes when a question or standings message
// arrived, and answers when told (as the students do, long after the question).
class ClientFarm : public QObject
{
public:
    explicit ClientFarm(int count)
        : m_count(count)
        , m_questionAt(count)
        , m_standingsAt(count)
    {
    }

    void connectAll(quint16 port)
    {
        for (int i = 0; i < m_count; ++i) {
            auto *socket = new QTcpSocket(this);
            socket->setObjectName(QStringLiteral("P%1").arg(10000 + i));
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            const QByteArray name = QByteArray("P") + QByteArray::number(10000 + i);
            connect(socket, &QTcpSocket::connected, socket, [socket, name] { socket->write(name); });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, i] {
                const QByteArray bytes = socket->readAll();
                const qint64 now = g_clock.nsecsElapsed();
                if (bytes.contains("Question")) {
                    m_questionAt[i] = now;
                    ++questions;
                }
                if (bytes.contains("StandsAnswer")) {
                    m_standingsAt[i] = now;
                    ++standings;
                }
            });
            socket->connectToHost(QHostAddress::LocalHost, port);
        }
    }

    // 100 points a question: the master counts an answer whose total adds up.
    void answerAll(int question)
    {
        const auto sockets = findChildren<QTcpSocket *>();
        for (QTcpSocket *socket : sockets)
            socket->write("Answer/" + socket->objectName().toLatin1() + "/" + QByteArray::number(100 * question)
                          + "/100/");
    }

    qint64 lastQuestion() const { return *std::max_element(m_questionAt.begin(), m_questionAt.end()); }
    qint64 lastStandings() const { return *std::max_element(m_standingsAt.begin(), m_standingsAt.end()); }

    std::atomic<int> questions{0};
    std::atomic<int> standings{0};

private:
    int m_count;
    std::vector<qint64> m_questionAt;
    std::vector<qint64> m_standingsAt;
};

template <typename Done>
bool serveUntil(Done done, int timeoutMs = 60000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Figures {
    std::vector<double> send, question, step, standings;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double maximum(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

bool run(int players, int cycles)
{
    GameServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.players().errorString()));
        return false;
    }
    QThread thread;
    auto farm = std::make_unique<ClientFarm>(players);
    farm->moveToThread(&thread);
    thread.start();
    const quint16 port = server.players().serverPort();
    QMetaObject::invokeMethod(farm.get(), [&farm, port] { farm->connectAll(port); });

    bool ok = serveUntil([&] { return server.players().joinCount() == players; });
    QList<PlayListQuestion> questions(cycles + 1);
    for (PlayListQuestion &q : questions)
        q.picture = QStringLiteral("blank_picture");
    server.start(questions, 39, 9);
    QuestionClock &clock = server.clock();
    Figures figures;
    for (int cycle = 1; ok && cycle <= cycles; ++cycle) {
        const int seen = farm->questions;
        const qint64 tick = g_clock.nsecsElapsed();
        clock.tick();  // second 1: the question message
        figures.send.push_back((g_clock.nsecsElapsed() - tick) / 1e6);
        ok = serveUntil([&] { return farm->questions == seen + players; });
        figures.question.push_back((farm->lastQuestion() - tick) / 1e6);
        QMetaObject::invokeMethod(farm.get(), [&farm, cycle] { farm->answerAll(cycle); });
        ok = ok && serveUntil([&] { return server.players().allAnswered(); });
        while (clock.tickInCycle() != QuestionClock::standingsSecond - 1)
            clock.tick();
        const int stands = farm->standings;
        const qint64 before = g_clock.nsecsElapsed();
        clock.tick();  // second 29: the standings step
        figures.step.push_back((g_clock.nsecsElapsed() - before) / 1e6);
        ok = ok && serveUntil([&] { return farm->standings == stands + players; });
        figures.standings.push_back((farm->lastStandings() - before) / 1e6);
        while (clock.tickInCycle() != 0)
            clock.tick();
    }
    if (ok) {
        std::printf("%5d players  question send (tick):     median %7.2f ms, max %7.2f ms\n", players,
                    median(figures.send), maximum(figures.send));
        std::printf("%5d players  question to last player: median %7.2f ms, max %7.2f ms\n", players,
                    median(figures.question), maximum(figures.question));
        std::printf("%5d players  standings step:          median %7.2f ms, max %7.2f ms\n", players,
                    median(figures.step), maximum(figures.step));
        std::printf("%5d players  standings to last player:median %7.2f ms, max %7.2f ms\n", players,
                    median(figures.standings), maximum(figures.standings));
    } else {
        std::fprintf(stderr, "%d players: the run did not complete\n", players);
    }
    QMetaObject::invokeMethod(farm.get(), [&farm] { farm.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    g_clock.start();
    bool ok = true;
    for (int players : {100, 1000})
        ok = run(players, 7) && ok;
    return ok ? 0 : 1;
}
