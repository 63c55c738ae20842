// A whole game against the real master with many simulated players.
//
// For each number of players (default 1000 and 2000) this program starts
// itself again with --one N, so that each game has a process of its own and
// its own peak memory. That process is the master: the teacher console and
// its game server (the master program's own windows and engines, offscreen,
// driven as a teacher would: choose the sample file, "Fast", the number of
// questions, the name, Ok, then "Start the Game" once every player joined).
// The players are one tessarin-players process with --timing. At the fast
// time scale 0.05 it reports:
//   - what the players found lost or out of order (target: nothing);
//   - for each question, the time from the master's clock tick that sent it
//     to the moment the last player had it;
//   - the master's CPU share of one core over the game and its peak memory,
//     and the memory each joined player costs it;
//   - the players program's CPU share over the game (it must stay well
//     below half a core, so that its verdict is about the master);
//   - the bytes of the largest standings step (the message times the players
//     it went to);
//   - the players whose total the final standings do not hold as the player
//     reported it: a player below the top records the master sends cannot
//     check its own total, so the benchmark checks it in the results.
// With --web N a second crowd of N browser players (tessarin-players --web on
// the page's WebSocket) joins the same game after the desktop players, and
// the web column follows: what it lost or got out of order (target nothing),
// the time from each question's tick to the last web player (beside the last
// desktop player: the web players come after all of them), and the master's
// memory per joined web player (target: under 30 KB). Then the same browser
// crowd plays a game of its own, and its time to the last player is set
// against the desktop crowd's of the first game (target: within 2x): each
// crowd from the tick, neither waiting for the other.
#include "benchhelp.h"
#include "procstats.h"
#include "protocol.h"
#include "scripteddialogs.h"

#include "choosefile.h"
#include "clicklabel.h"
#include "eventdispatcher.h"
#include "gameserverview.h"
#include "gameslot.h"
#include "master.h"
#include "paths.h"
#include "resultsprintform.h"
#include "setup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString sampleFile = QStringLiteral("geography.que");
const QString sampleTitle = QStringLiteral("WORLD GEOGRAPHY");
constexpr const char *timeScale = "0.05";

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!condition()) {
        look.start();
        loop.exec();
    }
    return condition();
}

// The start of the timer event being handled: the clock's tick that sends a
// question is the one running when the question falls due.
class TickWatch : public QObject
{
public:
    qint64 lastTimerNs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            lastTimerNs = ProcStats::monotonicNs();
        return QObject::eventFilter(watched, event);
    }
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// "question n first F last L" lines of a web crowd: n to F and L.
QMap<int, QPair<qint64, qint64>> webArrivals(const QString &output)
{
    QMap<int, QPair<qint64, qint64>> arrivals;
    static const QRegularExpression line(QStringLiteral("^question (\\d+) first (-?\\d+) last (-?\\d+)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        arrivals.insert(m.captured(1).toInt(), {m.captured(2).toLongLong(), m.captured(3).toLongLong()});
    }
    return arrivals;
}

std::unique_ptr<QProcess> startPlayers(const QStringList &arguments)
{
    auto program = std::make_unique<QProcess>();
    program->setProgram(Paths::programPath(QCoreApplication::applicationDirPath(), QStringLiteral("tessarin-players")));
    program->setArguments(arguments);
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start();
    if (!program->waitForStarted(10000))
        say(QStringLiteral("tessarin-players did not start: ") + program->errorString());
    return program;
}

// Whether the program ended (it may have done so already) with exit code 0.
bool finishedClean(QProcess &program)
{
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(120000);
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

int playOneGame(int players, int questions, int web)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QDir(folder).mkpath(QStringLiteral("questions"));
    if (!QFile::copy(QStringLiteral(TESSARIN_DIST_DIR "/questions/") + sampleFile,
                     QDir(folder).filePath(QStringLiteral("questions/") + sampleFile))) {
        say(QStringLiteral("cannot copy the sample question file"));
        return 1;
    }
    for (int slot : {1, 2})
        GameSlot(folder, slot).reset([] {});

    ScriptedDialogs dialogs;
    MasterOptions options;
    options.programFolder = folder;
    Master master(options);
    auto *view = new GameServerView(master);
    if (!master.load()) {
        say(QStringLiteral("the master did not start: ") + dialogs.texts().join(u'|'));
        return 1;
    }
    master.show();
    const qint64 rssBefore = ProcStats::residentKb();
    master.mnuChoose->trigger();
    auto *chooser = master.findChild<Choosefile *>();
    const QList<QListWidgetItem *> titles =
        chooser ? chooser->List1->findItems(sampleTitle, Qt::MatchExactly) : QList<QListWidgetItem *>{};
    if (titles.size() != 1) {
        say(QStringLiteral("the chooser does not list ") + sampleTitle);
        return 1;
    }
    chooser->List1->setCurrentItem(titles.first());
    QTest::mouseClick(chooser->filechoser, Qt::LeftButton);
    auto *setup = master.findChild<Setup *>();
    if (!setup) {
        say(QStringLiteral("the setup window did not open"));
        return 1;
    }
    QTest::mouseClick(setup->Option3, Qt::LeftButton);
    setup->setnumquests->setText(QString::number(questions));
    dialogs.inputs.append(QStringLiteral("Bench"));
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    PlayerServer &server = view->server().players();
    server.setMaxConnections(std::max<int>(PlayerServer::defaultMaxConnections, players + web));
    if (!server.isListening()) {
        say(QStringLiteral("the master does not listen: ") + dialogs.texts().join(u'|'));
        return 1;
    }
    const qint64 rssListening = ProcStats::residentKb();

    // A game of browser players alone has no desktop crowd.
    const std::unique_ptr<QProcess> desktopProgram =
        players > 0 ? startPlayers({QStringLiteral("--folder"), folder, QStringLiteral("--players"),
                                    QString::number(players), QStringLiteral("--wait"), QStringLiteral("60"),
                                    QStringLiteral("--delay-min"), QStringLiteral("0"), QStringLiteral("--delay-max"),
                                    QStringLiteral("6"), QStringLiteral("--timing")})
                    : std::make_unique<QProcess>();
    QProcess &program = *desktopProgram;
    if (players > 0 && program.state() != QProcess::Running)
        return 1;
    if (!waitFor([&] { return server.joinCount() == players; }, 180000)) {
        say(QStringLiteral("only %1 of %2 players joined").arg(server.joinCount()).arg(players));
        return 1;
    }
    const qint64 rssJoined = ProcStats::residentKb();
    // The browser crowd joins after the desktop one, so its memory is what it
    // adds and its sockets are the ones each message reaches last.
    std::unique_ptr<QProcess> webProgram;
    qint64 rssWebJoined = rssJoined;
    if (web > 0) {
        const quint16 webPort = view->webServer().port();
        if (webPort == 0) {
            say(QStringLiteral("the master's web layer does not listen"));
            return 1;
        }
        // Named after the desktop players (SimBB on), whose names they must not ask for.
        webProgram = startPlayers({QStringLiteral("--web"), QStringLiteral("http://127.0.0.1:%1/").arg(webPort),
                                   QString::number(web), QString::number(players)});
        if (webProgram->state() != QProcess::Running)
            return 1;
        if (!waitFor([&] { return server.joinCount() == players + web; }, 180000)) {
            say(QStringLiteral("only %1 of %2 web players joined: ").arg(server.joinCount() - players).arg(web)
                + QString::fromLocal8Bit(webProgram->readAll()).right(2000));
            return 1;
        }
        QTest::qWait(500);  // the last joins' replies leave the buffers
        rssWebJoined = ProcStats::residentKb();
    }

    TickWatch ticks;
    qApp->installEventFilter(&ticks);
    QMap<int, qint64> tickNs;
    QObject::connect(&view->server().clock(), &QuestionClock::questionDue, &ticks,
                     [&](int question) { tickNs[question] = ticks.lastTimerNs; });
    // Connected after the game server's own step: the message it has just sent.
    qint64 standingsBytes = 0;
    qint64 standingsMessageBytes = 0;
    QObject::connect(&view->server().clock(), &QuestionClock::standingsDue, &ticks, [&] {
        const GameServer &game = view->server();
        const qint64 size = Protocol::standingsMessage(
                                game.standings().sentLongLine([&](int socket) { return server.answerRecord(socket); }))
                                .size();
        if (size * server.joinedOpenCount() > standingsBytes) {
            standingsBytes = size * server.joinedOpenCount();
            standingsMessageBytes = size;
        }
    });
    dialogs.buttons = {QMessageBox::Yes};  // the teacher views the results at the end
    const double masterCpu0 = ProcStats::cpuSeconds();
    const double playersCpu0 = players > 0 ? ProcStats::cpuSeconds(program.processId()) : 0;
    QElapsedTimer wall;
    wall.start();
    QTest::mouseClick(master.findChild<ClickLabel *>(QStringLiteral("menubutton(1)")), Qt::LeftButton);
    if (!master.state().running) {
        say(QStringLiteral("the game did not start"));
        return 1;
    }
    const bool ended = waitFor([&] { return master.resultsWindow() != nullptr; }, questions * 45 * 1000 * 3 / 20 + 60000);
    const double seconds = wall.elapsed() / 1000.0;
    const double masterCpu = ProcStats::cpuSeconds() - masterCpu0;
    const double playersCpu = players > 0 ? ProcStats::cpuSeconds(program.processId()) - playersCpu0 : 0;
    qApp->removeEventFilter(&ticks);
    if (!ended)
        say(QStringLiteral("the game did not end"));
    const bool finished = program.state() == QProcess::NotRunning || program.waitForFinished(120000);
    const QString output = players > 0 ? QString::fromLocal8Bit(program.readAll()) : QString();
    const bool webClean = !webProgram || finishedClean(*webProgram);
    const QString webOutput = webProgram ? QString::fromLocal8Bit(webProgram->readAll()) : QString();

    QMap<int, double> latencyMs;
    QMap<int, double> firstMs;
    const QRegularExpression timing(QStringLiteral("^timing: question (\\d+) reached (\\d+) players, the first at "
                                                   "(-?\\d+) ns, the last at (-?\\d+) ns$"),
                                    QRegularExpression::MultilineOption);
    QStringList reached;
    for (auto it = timing.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int question = m.captured(1).toInt();
        if (tickNs.contains(question)) {
            firstMs[question] = (m.captured(3).toLongLong() - tickNs[question]) / 1e6;
            latencyMs[question] = (m.captured(4).toLongLong() - tickNs[question]) / 1e6;
        }
        reached.append(QStringLiteral("%1:%2").arg(question).arg(m.captured(2)));
    }
    const qsizetype problems = output.count(QStringLiteral("PROBLEMS:"));
    QHash<QString, qint64> finalTotals;
    for (const PlayerEntry &entry : view->server().standings().entries())
        finalTotals.insert(entry.name, entry.total);
    const QRegularExpression summary(QStringLiteral("^(\\S+): sent 1 join \\+ \\d+ answers .*?, total (-?\\d+); "),
                                     QRegularExpression::MultilineOption);
    int totalsChecked = 0;
    QStringList totalsDiffer;
    for (auto it = summary.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++totalsChecked;
        if (finalTotals.value(m.captured(1), -1) != m.captured(2).toLongLong())
            totalsDiffer.append(m.captured(1));
    }
    const QRegularExpression closing(QStringLiteral("^\\d+ players: .*$"), QRegularExpression::MultilineOption);
    const QString verdict = closing.match(output).captured(0);

    say(QStringLiteral("== %1 players%2, %3 questions, time scale %4")
            .arg(players)
            .arg(web > 0 ? QStringLiteral(" and %1 web players").arg(web) : QString())
            .arg(questions)
            .arg(QLatin1String(timeScale)));
    const bool desktopOk =
        players == 0 || (problems == 0 && totalsDiffer.isEmpty() && totalsChecked == players && ended && finished);
    if (players > 0) {
        say(QStringLiteral("players program: exit %1, \"%2\"")
                .arg(finished && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1)
                .arg(verdict));
        say(QStringLiteral("players with something lost or out of order: %1 (target 0); questions reached (question:players) %2")
                .arg(problems)
                .arg(reached.join(u' ')));
        QStringList latencies;
        double worst = 0;
        for (auto it = latencyMs.cbegin(); it != latencyMs.cend(); ++it) {
            latencies.append(QStringLiteral("Q%1 %2 (first %3)")
                                 .arg(it.key())
                                 .arg(it.value(), 0, 'f', 1)
                                 .arg(firstMs.value(it.key()), 0, 'f', 1));
            worst = std::max(worst, it.value());
            say(QStringLiteral("figure: desktop %1 %2").arg(it.key()).arg(it.value(), 0, 'f', 2));
        }
        say(QStringLiteral("tick to the last player's question, ms: %1; max %2")
                .arg(latencies.join(QStringLiteral(", ")))
                .arg(worst, 0, 'f', 1));
        say(QStringLiteral("master: %1 % of a core over the game (%2 s), peak memory %3 MB, %4 KB per joined player")
                .arg(100.0 * masterCpu / seconds, 0, 'f', 1)
                .arg(seconds, 0, 'f', 1)
                .arg(ProcStats::peakKb() / 1024.0, 0, 'f', 1)
                .arg(double(rssJoined - rssListening) / players, 0, 'f', 1));
        say(QStringLiteral("players program: %1 % of a core over the game").arg(100.0 * playersCpu / seconds, 0, 'f', 1));
        say(QStringLiteral("largest standings step: %1 bytes to each of %2 players, %3 KB in all")
                .arg(standingsMessageBytes)
                .arg(standingsMessageBytes > 0 ? standingsBytes / standingsMessageBytes : 0)
                .arg(standingsBytes / 1024.0, 0, 'f', 0));
        say(QStringLiteral("players whose reported total the final standings do not hold: %1 of %2 (target 0)%3")
                .arg(totalsDiffer.size())
                .arg(totalsChecked)
                .arg(totalsDiffer.isEmpty() ? QString() : QStringLiteral(": ") + totalsDiffer.mid(0, 10).join(u' ')));
        Q_UNUSED(rssBefore);
        if (problems > 0 || !ended || !finished)
            say(QStringLiteral("players' report:\n") + output.right(4000));
    }
    if (!webProgram)
        return desktopOk ? 0 : 1;

    // The web column. Its players joined after the desktop ones, so in a
    // game of both each question reaches them after the whole desktop crowd.
    const QMap<int, QPair<qint64, qint64>> webTimes = webArrivals(webOutput);
    say(QStringLiteral("web players program: %1, \"%2\" (target: 0 lost, 0 out of order)")
            .arg(webClean ? QStringLiteral("exit 0") : QStringLiteral("failed"))
            .arg(webOutput.trimmed().section(u'\n', -1)));
    QStringList columns;
    for (auto it = webTimes.cbegin(); it != webTimes.cend(); ++it) {
        if (!tickNs.contains(it.key()))
            continue;
        const qint64 tick = tickNs.value(it.key());
        const double webFirstMs = (it->first - tick) / 1e6;
        const double webMs = (it->second - tick) / 1e6;
        say(QStringLiteral("figure: web %1 %2").arg(it.key()).arg(webMs, 0, 'f', 2));
        QString column = QStringLiteral("Q%1 %2 (first %3)").arg(it.key()).arg(webMs, 0, 'f', 1).arg(webFirstMs, 0, 'f', 1);
        // Below a millisecond the ratio says nothing but scheduling.
        if (latencyMs.contains(it.key()))
            column += QStringLiteral(", %1x the last desktop player")
                          .arg(webMs / std::max(latencyMs.value(it.key()), 1.0), 0, 'f', 2);
        columns.append(column);
    }
    say(QStringLiteral("tick to the last web player's question, ms: %1").arg(columns.join(QStringLiteral("; "))));
    const double webKb = double(rssWebJoined - rssJoined) / web;
    say(QStringLiteral("master memory per joined web player: %1 KB (target under 30 KB)").arg(webKb, 0, 'f', 1));
    if (!webClean)
        say(QStringLiteral("web players' report:\n") + webOutput.right(4000));
    const bool allQuestions = webTimes.size() == questions;
    return desktopOk && webClean && allQuestions && webKb < 30 ? 0 : 1;
}

// Runs one game in a process of its own; its report is passed on, and its
// "figure: crowd question ms" lines are kept in figures[crowd][question].
int runGame(const QString &program, int players, int questions, int web, QHash<QString, QMap<int, double>> &figures)
{
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(program, {QStringLiteral("--one"), QString::number(players), QStringLiteral("--questions"),
                         QString::number(questions), QStringLiteral("--web"), QString::number(web)});
    game.waitForFinished(-1);
    static const QRegularExpression figure(QStringLiteral("^figure: (\\w+) (\\d+) (\\S+)$"));
    for (const QString &line : QString::fromLocal8Bit(game.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = figure.match(line);
        if (m.hasMatch())
            figures[m.captured(1)][m.captured(2).toInt()] = m.captured(3).toDouble();
        else
            say(line);
    }
    return game.exitStatus() == QProcess::NormalExit ? game.exitCode() : 1;
}

// The browser crowd alone against the desktop crowd of the same size: each
// from the tick to its last player, where neither waits for the other.
bool compareCrowds(const QMap<int, double> &desktop, const QMap<int, double> &web)
{
    bool within = !desktop.isEmpty() && desktop.size() == web.size();
    double worst = 0;
    QStringList columns;
    for (auto it = desktop.cbegin(); it != desktop.cend(); ++it) {
        const double ratio = web.value(it.key(), -1) / std::max(it.value(), 1.0);
        within = within && web.contains(it.key()) && ratio <= 2;
        worst = std::max(worst, ratio);
        columns.append(QStringLiteral("Q%1 %2 / %3 %4x")
                           .arg(it.key())
                           .arg(it.value(), 0, 'f', 1)
                           .arg(web.value(it.key(), -1), 0, 'f', 1)
                           .arg(ratio, 0, 'f', 2));
    }
    say(QStringLiteral("== the crowds apart: tick to the last desktop player (with the web crowd joined after it) / "
                       "to the last web player (a game of web players alone), ms: %1; max %2x (target 2x)")
            .arg(columns.join(QStringLiteral(", ")))
            .arg(worst, 0, 'f', 2));
    return within;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_game_load [--players 1000,2000] [--questions 6] [--web N]\n"
        "A whole game against the master's console with simulated players.\n"
        "  --players A,B,...   desktop players, one game a count\n"
        "  --questions N       questions a game (at least 3)\n"
        "  --web N             N browser players join too, then play a game of their own\n"))
        return 0;
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    int questions = 6;
    int web = 0;
    QList<int> sizes{1000, 2000};
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--questions"))
            questions = std::max(3, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--web"))
            web = std::max(0, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--players")) {
            sizes.clear();
            for (const QString &n : args[i + 1].split(u','))
                sizes.append(n.toInt());
        }
    }
    const qsizetype one = args.indexOf(QStringLiteral("--one"));
    if (one >= 0 && one + 1 < args.size()) {
        qputenv("TESSARIN_TIME_SCALE", timeScale);
        qputenv("TESSARIN_HOST_ADDRESS", "127.0.0.1");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        EventDispatcher::preferPlain();  // as the master program does
        QApplication app(argc, argv);
        qputenv("TESSARIN_PORT", QByteArray::number(freePort()));
        return playOneGame(args[one + 1].toInt(), questions, web);
    }
    int status = 0;
    const QString program = QString::fromLocal8Bit(argv[0]);
    for (int players : sizes) {
        QHash<QString, QMap<int, double>> both;
        status |= runGame(program, players, questions, web, both);
        if (web == 0)
            continue;
        // The same browser crowd again in a game of its own, to set against
        // the desktop crowd that the first game served before it.
        QHash<QString, QMap<int, double>> alone;
        status |= runGame(program, 0, questions, web, alone);
        status |= compareCrowds(both.value(QStringLiteral("desktop")), alone.value(QStringLiteral("web"))) ? 0 : 1;
    }
    return status;
}
