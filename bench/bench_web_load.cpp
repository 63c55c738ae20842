// Browser players beside desktop players in one game on loopback.
//
// The master's engines run in this process: the game server with its
// question clock, and the web layer beside it. Two tessarin-players processes
// bring N desktop players on TCP (--tcp) and N browser players on the page's
// WebSocket protocol (--web); they join, the game of five questions runs at
// the time scale 0.05, and the program reports:
//   - what the players found lost or out of order (target: nothing);
//   - for each question, the time from the clock tick that sent it to the
//     last TCP player and to the last web player (target: web within 2x);
//   - the memory the master holds per joined TCP and per joined web player
//     (target for web: under 30 KB), and its CPU share over the game.
// Usage: bench_web_load [N]   (default 1000)
#include "gameclock.h"
#include "gameserver.h"
#include "paths.h"
#include "procstats.h"
#include "webgame.h"
#include "webplayers.h"
#include "webserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QList<PlayListQuestion> questions(int count)
{
    QList<PlayListQuestion> list;
    for (int q = 1; q <= count; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Question %1?").arg(q);
        question.answers = {"one", "two", "three", "four", "five"};
        question.picture = QStringLiteral("blank_picture");
        list.append(question);
    }
    return list;
}

// "question n first F last L" lines of a players process: n to L.
QMap<int, qint64> lastArrivals(const QString &output)
{
    QMap<int, qint64> last;
    static const QRegularExpression line(QStringLiteral("^question (\\d+) first (\\d+) last (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        last.insert(match.captured(1).toInt(), match.captured(3).toLongLong());
    }
    return last;
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("TESSARIN_TIME_SCALE", "0.05");
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    constexpr int questionCount = 5;

    GameServer server;
    server.players().setMaxConnections(2 * count + 10);
    WebGame game(server.players());
    WebServer web(game);
    if (!server.listen(QHostAddress::LocalHost, 0) || web.listenFrom(QHostAddress::LocalHost, 0) == 0) {
        say(QStringLiteral("cannot listen"));
        return 1;
    }
    QTimer check;
    GameClock::setUp(check, 1000);
    QObject::connect(&check, &QTimer::timeout, &server.players(), &PlayerServer::checkConnections);
    check.start();

    const QString program = Paths::programPath(QCoreApplication::applicationDirPath(), QStringLiteral("tessarin-players"));
    const auto players = [&](const QString &wire, const QString &url) {
        auto *process = new QProcess(&app);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program, {wire, url, QString::number(count)});
        return process;
    };
    const auto waitJoins = [&](int joins) {
        return QTest::qWaitFor([&] { return server.players().joinCount() >= joins; }, 120000);
    };

    const qint64 before = ProcStats::residentKb();
    QProcess *tcp = players(QStringLiteral("--tcp"), QStringLiteral("tcp://127.0.0.1:%1").arg(server.players().serverPort()));
    if (!waitJoins(count)) {
        say(QStringLiteral("the TCP players did not all join: ") + QString::fromLocal8Bit(tcp->readAll()));
        return 1;
    }
    QTest::qWait(500);
    const qint64 withTcp = ProcStats::residentKb();
    QProcess *webPlayers = players(QStringLiteral("--web"), QStringLiteral("http://127.0.0.1:%1/").arg(web.port()));
    if (!waitJoins(2 * count)) {
        say(QStringLiteral("the web players did not all join: ") + QString::fromLocal8Bit(webPlayers->readAll()));
        return 1;
    }
    QTest::qWait(500);
    const qint64 withWeb = ProcStats::residentKb();

    PlayList playList;
    playList.title = QStringLiteral("Load");
    playList.questions = questions(questionCount);
    server.start(playList.questions, 39, 9);
    game.start(playList, 1500);
    QMap<int, qint64> sentNs;
    QTimer clock;
    GameClock::setUp(clock, 1000);
    QObject::connect(&clock, &QTimer::timeout, &server, [&] {
        const int question = server.clock().currentQuestion();
        const qint64 now = WebPlayers::nowNs();
        server.clock().tick();
        if (server.clock().currentQuestion() != question && !sentNs.contains(server.clock().currentQuestion()))
            sentNs.insert(server.clock().currentQuestion(), now);
    });
    bool over = false;
    QObject::connect(&server, &GameServer::gameOver, &app, [&] {
        over = true;
        clock.stop();
        server.endGame();
    });
    const double cpuStart = ProcStats::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    clock.start();
    const bool ended = QTest::qWaitFor(
        [&] { return over && tcp->state() == QProcess::NotRunning && webPlayers->state() == QProcess::NotRunning; },
        300000);
    const double cpu = ProcStats::cpuSeconds() - cpuStart;
    const QString tcpOut = QString::fromLocal8Bit(tcp->readAll());
    const QString webOut = QString::fromLocal8Bit(webPlayers->readAll());
    say(tcpOut.trimmed().split(u'\n').last());
    say(webOut.trimmed().split(u'\n').last());
    const QMap<int, qint64> tcpLast = lastArrivals(tcpOut);
    const QMap<int, qint64> webLast = lastArrivals(webOut);
    bool within = ended;
    for (int q = 1; q <= questionCount; ++q) {
        const double tcpMs = (tcpLast.value(q) - sentNs.value(q)) / 1e6;
        const double webMs = (webLast.value(q) - sentNs.value(q)) / 1e6;
        within = within && tcpLast.contains(q) && webLast.contains(q) && webMs <= 2 * std::max(tcpMs, 1.0);
        say(QStringLiteral("question %1 to the last player: TCP %2 ms, web %3 ms").arg(q).arg(tcpMs, 0, 'f', 1).arg(webMs, 0, 'f', 1));
    }
    say(QStringLiteral("master memory per joined player: TCP %1 KB, web %2 KB (peak %3 MB)")
            .arg(double(withTcp - before) / count, 0, 'f', 1)
            .arg(double(withWeb - withTcp) / count, 0, 'f', 1)
            .arg(ProcStats::peakKb() / 1024));
    say(QStringLiteral("master: %1 % of a core over the game (%2 s)")
            .arg(100 * cpu / (wall.elapsed() / 1000.0), 0, 'f', 1)
            .arg(wall.elapsed() / 1000.0, 0, 'f', 1));
    const bool ok = within && tcp->exitCode() == 0 && webPlayers->exitCode() == 0 && withWeb - withTcp < 30 * count;
    say(ok ? QStringLiteral("OK") : QStringLiteral("NOT MET"));
    return ok ? 0 : 1;
}
