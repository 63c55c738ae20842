// The baseline of the game server's broadcast (bench_server): a minimal
// program that writes the same bytes to the same number of loopback sockets,
// with no game behind it. Receivers run on a thread of their own, as in
// bench_server, and note when each message arrived. For 10, 100 and 1000
// sockets it prints, over several rounds and in bench_server's format:
//   - the question send (tick): writing "Question" + number to every socket
//     (QTcpSocket::write and flush, one socket after the other);
//   - the question latency: from the start of the writes to the last receipt;
//   - the standings send and latency: the same for a standings message as
//     long as the game server's for that many players.
// Then, when bench_server lies beside it, it runs bench_server and prints
// the ratio of each of its latencies to the baseline's: the game server's
// overhead over writing the bytes, measured in one go on one machine.
//
//   bench_broadcast_baseline [--rounds N] [--sockets 10,100,1000] [--no-compare]

#include "benchhelp.h"
#include "eventdispatcher.h"
#include "loopbackreceivers.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#ifdef Q_OS_UNIX
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Median latencies of this run by player count and figure, for the comparison.
QMap<QPair<int, QString>, double> g_figures;

// Writes message to every socket in turn; returns the time it took in ms.
double writeAll(const std::vector<QTcpSocket *> &sockets, const QByteArray &message)
{
    const qint64 start = g_clock.nsecsElapsed();
    for (QTcpSocket *socket : sockets) {
        socket->write(message);
        socket->flush();
    }
    return (g_clock.nsecsElapsed() - start) / 1e6;
}

// A standings message as the game server sends it for this many players.
QByteArray standingsFor(int players)
{
    QList<QString> records;
    for (int i = 0; i < players; ++i)
        records.append(Protocol::answerRecord(QStringLiteral("Answer/P%1/100/100/").arg(10000 + i), i + 1));
    return Protocol::standingsMessage(Protocol::makeLongLine(records));
}

bool run(int count, int rounds)
{
    QTcpServer server;
    // All receivers knock at once: the kernel's queue must hold them all.
    server.setListenBacklogSize(count);
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return false;
    }
    server.setMaxPendingConnections(count);
    std::vector<QTcpSocket *> sockets;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            sockets.push_back(socket);
        }
    });
    QThread thread;
    auto receivers = std::make_unique<LoopbackReceivers>(count);
    receivers->moveToThread(&thread);
    thread.start();
    const quint16 port = server.serverPort();
    QMetaObject::invokeMethod(receivers.get(), [&receivers, port] { receivers->connectAll(port, false); });
    bool ok = serveUntil([&] { return int(sockets.size()) == count && receivers->connected == count; });

    const QByteArray standings = standingsFor(count);
    std::vector<double> questionSend, questionLatency, standingsSend, standingsLatency;
    for (int round = 1; ok && round <= rounds; ++round) {
        const int seen = receivers->questions;
        const qint64 tick = g_clock.nsecsElapsed();
        questionSend.push_back(writeAll(sockets, Protocol::questionMessage(round)));
        ok = serveUntil([&] { return receivers->questions == seen + count; });
        questionLatency.push_back((receivers->lastQuestion() - tick) / 1e6);

        const int stands = receivers->standings;
        const qint64 before = g_clock.nsecsElapsed();
        standingsSend.push_back(writeAll(sockets, standings));
        ok = ok && serveUntil([&] { return receivers->standings == stands + count; });
        standingsLatency.push_back((receivers->lastStandings() - before) / 1e6);
    }
    if (ok) {
        std::printf("%5d players  question send (tick):     median %7.2f ms, max %7.2f ms\n", count,
                    median(questionSend), maximum(questionSend));
        std::printf("%5d players  question to last player: median %7.2f ms, max %7.2f ms\n", count,
                    median(questionLatency), maximum(questionLatency));
        std::printf("%5d players  standings send (tick):    median %7.2f ms, max %7.2f ms\n", count,
                    median(standingsSend), maximum(standingsSend));
        std::printf("%5d players  standings to last player:median %7.2f ms, max %7.2f ms\n", count,
                    median(standingsLatency), maximum(standingsLatency));
        std::fflush(stdout);
        g_figures[{count, QStringLiteral("question to last player")}] = median(questionLatency);
        g_figures[{count, QStringLiteral("standings to last player")}] = median(standingsLatency);
    } else {
        std::fprintf(stderr, "%d sockets: the run did not complete\n", count);
    }
    QMetaObject::invokeMethod(receivers.get(), [&receivers] { receivers.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    qDeleteAll(sockets);
    return ok;
}

// Runs bench_server and prints its figures and their ratios to the baseline.
bool compareWithServer()
{
    const QString server = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_server"));
    if (!QFile::exists(server) && !QFile::exists(server + QStringLiteral(".exe"))) {
        std::printf("bench_server is not beside this program: no comparison\n");
        return true;
    }
    std::printf("\nbench_server, in the same run:\n");
    std::fflush(stdout);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(server, {});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_server failed\n");
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    std::printf("%s\nratio of the game server to the baseline (medians):\n", qPrintable(output));
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d+) players\\s+(.+?):\\s*median\\s+([0-9.]+) ms"),
                                         QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPair<int, QString> key{m.captured(1).toInt(), m.captured(2).trimmed()};
        if (!g_figures.contains(key) || g_figures[key] <= 0)
            continue;
        std::printf("%5d players  %-25s %6.2f ms / %6.2f ms = %5.2f\n", key.first, qPrintable(key.second + u':'),
                    m.captured(3).toDouble(), g_figures[key], m.captured(3).toDouble() / g_figures[key]);
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_broadcast_baseline [--rounds N] [--sockets 10,100,1000] [--no-compare]\n"
        "The broadcast's baseline: the question and standings bytes written to loopback sockets,\n"
        "then bench_server from the same folder and the ratio of the two.\n"
        "  --rounds N          rounds a socket count (default 20)\n"
        "  --sockets A,B,...   socket counts to time\n"
        "  --no-compare        do not run bench_server afterwards\n"))
        return 0;
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    g_clock.start();
    raiseDescriptorLimit();
    int rounds = 20;
    bool compare = true;
    QList<int> counts{10, 100, 1000};
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const bool valued = i + 1 < arguments.size();
        if (arguments[i] == QLatin1String("--no-compare")) {
            compare = false;
        } else if (arguments[i] == QLatin1String("--rounds") && valued) {
            rounds = std::max(1, arguments[++i].toInt());
        } else if (arguments[i] == QLatin1String("--sockets") && valued) {
            counts.clear();
            for (const QString &n : arguments[++i].split(QLatin1Char(',')))
                counts.append(std::max(1, n.toInt()));
        }
    }
    bool ok = true;
    for (int count : counts)
        ok = run(count, rounds) && ok;
    if (compare)
        ok = compareWithServer() && ok;
    return ok ? 0 : 1;
}
