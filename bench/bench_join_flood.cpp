// A join flood during set-up: 2000 connections (--flood N) reach the game
// server while it waits for players; every other one sends a name, the rest
// stay silent, and all stay open. Then one normal player connects and joins,
// the game starts, and that player must get the question and find itself in
// the standings. It prints how long the master took to take the flood, its
// memory before and after, and whether the normal player joined and played.
// The flood runs on a thread of its own with plain blocking sockets.
#include "benchhelp.h"
#include "benchloop.h"
#include "eventdispatcher.h"
#include "gameserver.h"
#include "messagechannel.h"
#include "procstats.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_join_flood [--flood 2000]\n"
        "Connections flood the game server during set-up; then a player joins and plays.\n"
        "  --flood N           connections in the flood\n"))
        return 0;
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    raiseDescriptorLimit();
    int flood = 2000;
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--flood"));
    if (at >= 0 && at + 1 < args.size())
        flood = args[at + 1].toInt();

    GameServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    const quint16 port = server.players().serverPort();
    const qint64 before = ProcStats::residentKb();

    std::vector<int> fds;
    std::atomic<bool> flooded{false};
    QElapsedTimer clock;
    clock.start();
    std::thread flooder([&] {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < flood; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
                ::close(fd);
                continue;
            }
            if (i % 2 == 0) {
                const QByteArray name = "Flood" + QByteArray::number(i);
                (void)!::send(fd, name.constData(), size_t(name.size()), MSG_NOSIGNAL);
            }
            fds.push_back(fd);
        }
        flooded = true;
    });
    serveUntil([&] { return flooded.load(); }, 120000);
    // Until the master has taken every connection it is going to take.
    int taken = -1;
    serveUntil(
        [&] {
            const int now = server.players().socketCount();
            const bool still = now == taken;
            taken = now;
            return still;
        },
        120000);
    const double floodMs = clock.elapsed();
    const qint64 afterFlood = ProcStats::residentKb();

    QTcpSocket socket;
    MessageChannel channel(&socket, MessageReassembler::Direction::ToStudent);
    QStringList received;
    QList<Protocol::StandingRecord> standings;
    QObject::connect(&channel, &MessageChannel::messageReceived, [&](const QString &text) {
        received.append(text);
        const Protocol::Message message = Protocol::fromMaster(text);
        if (message.kind == Protocol::Kind::Question)
            channel.send(Protocol::answerMessage(QStringLiteral("Normal"), 100, 100));
        if (message.kind == Protocol::Kind::Standings)
            standings = Protocol::chopLongLine(message.longLine);
    });
    bool joined = false;
    QObject::connect(&server.players(), &PlayerServer::joined, [&](int, const QString &name) {
        joined = joined || name == QStringLiteral("Normal");
    });
    // A master that closes silent connections after a while lets the player
    // in then: it tries again for 20 s, as a student would click Join again.
    QElapsedTimer trying;
    trying.start();
    while (!joined && trying.elapsed() < 20000) {
        socket.abort();
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (serveUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 2000)) {
            channel.send(Protocol::joinMessage(QStringLiteral("Normal")));
            serveUntil([&] { return joined || socket.state() != QAbstractSocket::ConnectedState; }, 2000);
        }
    }
    const double joinSeconds = trying.elapsed() / 1000.0;
    bool played = false;
    if (joined) {
        QList<PlayListQuestion> questions(3);
        for (PlayListQuestion &q : questions)
            q.picture = QStringLiteral("blank_picture");
        server.start(questions, 39, 9);
        QuestionClock &gameClock = server.clock();
        gameClock.tick();
        serveUntil([&] { return received.contains(QStringLiteral("Question 1")); }, 10000);
        serveUntil([&] { return server.players().hasAnswered(server.players().socketCount()); }, 10000);
        // The flood's joined players never answer: the master waits its few
        // seconds for them before the standings.
        for (int second = 1; second < 45 && standings.isEmpty(); ++second) {
            gameClock.tick();
            serveUntil([&] { return !standings.isEmpty(); }, 20);
        }
        for (const Protocol::StandingRecord &record : std::as_const(standings))
            played = played || (record.name == QStringLiteral("Normal") && record.total == 100);
    }
    std::printf("flood: %d connections, %d taken by the master in %.0f ms, %d joins; master memory %.1f -> %.1f MB\n",
                int(fds.size()), server.players().socketCount() - (joined ? 1 : 0), floodMs,
                server.players().joinCount() - (joined ? 1 : 0), before / 1024.0, afterFlood / 1024.0);
    std::printf("normal player: %s after %.1f s; %s\n", joined ? "joined" : "could NOT join", joinSeconds,
                played ? "got the question and is in the standings" : "did not play");
    flooder.join();
    for (int fd : fds)
        ::close(fd);
    return joined && played ? 0 : 1;
}
