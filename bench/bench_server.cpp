// The game server under load: players on loopback, run by a client farm on a
// thread of its own so that the server's event loop is measured alone.
// With --journal it prints the standings step of 2000 players with the game's
// journal off, on, and on without syncing each record to the disk.
// For 100 and 1000 players it prints, over several question cycles:
//   - the question send: the clock's tick at second 1 (the message written
//     to every player socket);
//   - the question latency: from that tick to the moment the last player has
//     received the question message;
//   - the standings step: the tick at second 29 (long line, ranking, list,
//     the standings message written to every player socket);
//   - the standings latency: from that tick to the last player's receipt.
#include "benchhelp.h"
#include "eventdispatcher.h"
#include "gameserver.h"
#include "loopbackreceivers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The players: each socket joins and notes when a question or standings
// message arrived, and answers when told (as the students do, long after the
// question).
class ClientFarm : public LoopbackReceivers
{
public:
    using LoopbackReceivers::LoopbackReceivers;

    // 100 points a question: the master counts an answer whose total adds up.
    void answerAll(int question)
    {
        const auto sockets = findChildren<QTcpSocket *>();
        for (QTcpSocket *socket : sockets)
            socket->write("Answer/" + socket->objectName().toLatin1() + "/" + QByteArray::number(100 * question)
                          + "/100/");
    }
};

struct Figures {
    std::vector<double> send, question, step, standings;
};

// Where each standings step is written: nowhere, or to the game's journal
// with each record synced to the disk or not.
enum class Journal { Off, Synced, Unsynced };

const char *journalName(Journal journal)
{
    return journal == Journal::Off ? "journal off" : journal == Journal::Synced ? "journal on" : "journal on, no sync";
}

bool run(int players, int cycles, Journal journalMode = Journal::Off)
{
    GameServer server;
    QTemporaryDir journalFolder;
    GameJournal journal;
    if (journalMode != Journal::Off) {
        journal.setSync(journalMode == Journal::Synced);
        if (!journal.open(journalFolder.filePath(QStringLiteral("game.journal")))) {
            std::fprintf(stderr, "cannot write the journal\n");
            return false;
        }
        server.setJournal(&journal);
    }
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.players().errorString()));
        return false;
    }
    QThread thread;
    auto farm = std::make_unique<ClientFarm>(players);
    farm->moveToThread(&thread);
    thread.start();
    const quint16 port = server.players().serverPort();
    QMetaObject::invokeMethod(farm.get(), [&farm, port] { farm->connectAll(port, true); });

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
    if (ok && journalMode != Journal::Off) {
        std::printf("%5d players  standings step, %s: median %7.2f ms, max %7.2f ms\n", players,
                    journalName(journalMode), median(figures.step), maximum(figures.step));
    } else if (ok) {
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
    if (answeredHelp(argc, argv,
        "Usage: bench_server\n"
        "The game server with 100 and 1000 players on loopback: question latency and the standings step.\n"
        "No options.\n"))
        return 0;
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    g_clock.start();
    bool ok = true;
    // --journal: the standings step of 2000 players with the journal off and on.
    if (app.arguments().contains(QStringLiteral("--journal"))) {
        for (Journal journal : {Journal::Off, Journal::Synced, Journal::Unsynced})
            ok = run(2000, 7, journal) && ok;
        return ok ? 0 : 1;
    }
    for (int players : {100, 1000})
        ok = run(players, 7) && ok;
    return ok ? 0 : 1;
}
