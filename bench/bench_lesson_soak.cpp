// A lesson's worth of play: browser and desktop players kept in one game for
// many minutes of real time, at the game's own pace (time scale 1, "Medium":
// a question every 42 seconds, standings at second 29, the wager hold).
//
// This process is the master (the game server, its question clock and
// connection check, the web server and the browser players' game, with the
// real connection bounds). The players are this program again in a child
// process (--players), so the master's memory is its own: browser players
// on the page's WebSocket that answer every question and type a wager, and
// that come back with their token when their connection drops, as the page
// does; desktop players on TCP that answer every question.
//
// It reports:
//   - the reconnects: browser pages whose connection ended while the game
//     ran (target 0);
//   - the lost answers: questions a player received whose answer the master
//     did not count (target 0);
//   - the master's memory (VmRSS) when the first question went out and at
//     the end, and a line a minute (target: flat).
#include "benchhelp.h"
#include "gameclock.h"
#include "gameserver.h"
#include "gamesetup.h"
#include "messagechannel.h"
#include "procstats.h"
#include "protocol.h"
#include "webgame.h"
#include "webserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <cmath>
#include <cstdio>

namespace {

// Flushes after every line so the master's minute lines show up at once, and so the child's report
// is complete in the pipe once the child exits.
void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Returns the word after the first occurrence of name, or fallback when name is absent or is the
// last word; for example {"--web", "50"} gives "50" and {"--web"} gives fallback.
QString argument(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

// correctPosition = 1 + i % 5 cycles through 1 to 5: question 1 gets 2, question 4 gets 5,
// question 5 gets 1.
PlayList playList(int count)
{
    PlayList list;
    list.fileName = QStringLiteral("soak.que");
    list.title = QStringLiteral("SOAK");
    for (int i = 1; i <= count; ++i) {
        PlayListQuestion q;
        q.question = QStringLiteral("Question %1 of the lesson?").arg(i);
        q.answers = {QStringLiteral("Granite"), QStringLiteral("Basalt"), QStringLiteral("Marble"),
                     QStringLiteral("Slate"), QStringLiteral("Chalk")};
        q.correctPosition = 1 + i % 5;
        q.picture = QStringLiteral("blank_picture");
        list.questions.append(q);
    }
    return list;
}

// ---- the players (child process) ----

class Players : public QObject
{
public:
    // Both lists are sized before any socket opens, because openWeb and openTcp and their lambdas
    // find a player by index i; the lists are never resized afterwards, so those indexes stay
    // valid.
    Players(quint16 tcpPort, quint16 webPort, int web, int tcp)
        : m_tcpPort(tcpPort)
        , m_webPort(webPort)
    {
        m_web.resize(web);
        m_tcp.resize(tcp);
        for (int i = 0; i < web; ++i)
            openWeb(i, QJsonObject{{"t", "join"}, {"name", QStringLiteral("Pupil%1").arg(i)}});
        for (int i = 0; i < tcp; ++i)
            openTcp(i);
    }

    // Counts each player once, because end() ignores a player that has already ended.
    bool done() const { return m_ended == m_web.size() + m_tcp.size(); }

    // The master parses this output. It reads the number before "reconnects" and every "received
    // <question> <count>" line, which must stay exactly three space-separated words.
    void report() const
    {
        int webJoined = 0;
        int tcpJoined = 0;
        // A browser player counts as joined once it has a token, even if it later ended.
        for (const WebPlayer &p : m_web)
            webJoined += p.token.isEmpty() ? 0 : 1;
        // A desktop player counts once its total is nonzero, which means it answered at least one
        // question.
        for (const TcpPlayer &p : m_tcp)
            tcpJoined += p.total != 0 ? 1 : 0;
        say(QStringLiteral("players: web %1 joined, %2 reconnects; tcp %3 answered")
                .arg(webJoined)
                .arg(m_reconnects)
                .arg(tcpJoined));
        for (auto it = m_received.begin(); it != m_received.end(); ++it)
            say(QStringLiteral("received %1 %2").arg(it.key()).arg(it.value()));
    }

private:
    struct WebPlayer {
        QWebSocket *socket = nullptr;
        QString token;
        // Lets a question that is sent again after a rejoin be counted in m_received only once.
        int question = 0;  // the latest question it was sent
        bool ended = false;
    };
    struct TcpPlayer {
        QTcpSocket *socket = nullptr;
        MessageChannel *channel = nullptr;
        qint64 total = 0;
        bool ended = false;
    };

    // The first message goes out only on connected, so the same code serves the first join and
    // each rejoin that carries the token.
    void openWeb(int i, const QJsonObject &first)
    {
        auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        // A reconnect overwrites the stored socket, so the disconnect of an older socket fails the
        // p.socket != socket test below and is ignored.
        m_web[i].socket = socket;
        connect(socket, &QWebSocket::connected, this, [socket, first] {
            socket->sendTextMessage(QString::fromUtf8(QJsonDocument(first).toJson(QJsonDocument::Compact)));
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [this, i](const QString &text) { webSaid(i, text); });
        // The socket is deleted on every disconnect, including ignored ones, because a reconnect
        // always creates a new QWebSocket.
        connect(socket, &QWebSocket::disconnected, this, [this, i, socket] {
            socket->deleteLater();
            WebPlayer &p = m_web[i];
            if (p.ended || p.socket != socket)
                return;
            // Without a token the page has nothing to rejoin with, so the player ends instead of
            // retrying.
            if (p.token.isEmpty()) {
                end(p.ended);
                return;
            }
            // As the page does: back with the token a second later.
            ++m_reconnects;
            QTimer::singleShot(1000, this, [this, i] { openWeb(i, QJsonObject{{"t", "rejoin"}, {"token", m_web[i].token}}); });
        });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/play").arg(m_webPort)));
    }

    // Every reply is a compact JSON object whose "t" field picks the case; unknown kinds are
    // ignored.
    void webSaid(int i, const QString &text)
    {
        WebPlayer &p = m_web[i];
        const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString t = m.value(QStringLiteral("t")).toString();
        if (t == QStringLiteral("joined")) {
            p.token = m.value(QStringLiteral("token")).toString();
        } else if (t == QStringLiteral("question")) {
            // Sent again to a page that came back: counted once.
            const int n = m.value(QStringLiteral("n")).toInt();
            // Example: a page that had question 3, dropped and rejoined, and is sent 3 again has n
            // equal to p.question, so the count stays as it was.
            if (n > p.question)
                ++m_received[n];
            p.question = n;
            // Only the question of kind "last" gets the wager, with a fixed entry of 50.
            if (m.value(QStringLiteral("kind")).toString() == QStringLiteral("last"))
                p.socket->sendTextMessage(QStringLiteral("{\"t\":\"wager\",\"entry\":50}"));
        } else if (t == QStringLiteral("open")) {
            // The choice 1 + i % 4 spreads the browser players over positions 1 to 4.
            p.socket->sendTextMessage(QStringLiteral("{\"t\":\"choose\",\"p\":%1}").arg(1 + i % 4));
        } else if (t == QStringLiteral("end") || t == QStringLiteral("refused") || t == QStringLiteral("replaced")) {
            // Each of these three kinds ends the player for good; nothing reconnects it
            // afterwards.
            end(p.ended);
        }
    }

    void openTcp(int i)
    {
        TcpPlayer &p = m_tcp[i];
        p.socket = new QTcpSocket(this);
        // The channel's parent is the socket, so the channel is deleted together with the socket,
        // which is owned by this object.
        p.channel = new MessageChannel(p.socket, MessageReassembler::Direction::ToStudent, p.socket);
        const QString name = QStringLiteral("Desk%1").arg(i);
        connect(p.socket, &QTcpSocket::connected, this,
                [this, i, name] { m_tcp[i].channel->send(Protocol::joinMessage(name)); });
        connect(p.channel, &MessageChannel::messageReceived, this, [this, i, name](const QString &text) {
            TcpPlayer &p = m_tcp[i];
            const Protocol::Message m = Protocol::fromMaster(text);
            if (m.kind == Protocol::Kind::Question) {
                ++m_received[m.question];
                // 100 points a question: within what every question allows.
                p.total += 100;
                // The answer carries the running total and this question's 100; for example, after
                // question 3 it sends 300 and 100.
                p.channel->send(Protocol::answerMessage(name, p.total, 100));
            } else if (m.kind == Protocol::Kind::End) {
                end(p.ended);
            }
        });
        // Both End and a disconnect call end(), and the ended flag stops the second call from
        // counting the player again.
        connect(p.socket, &QTcpSocket::disconnected, this, [this, i] { end(m_tcp[i].ended); });
        p.socket->connectToHost(QHostAddress::LocalHost, m_tcpPort);
    }

    // Takes the player's own ended flag by reference, so each player adds one to m_ended at most
    // once, and the event loop quits when the last one ends.
    void end(bool &ended)
    {
        if (ended)
            return;
        ended = true;
        if (++m_ended == m_web.size() + m_tcp.size())
            QCoreApplication::quit();
    }

    quint16 m_tcpPort;
    quint16 m_webPort;
    QList<WebPlayer> m_web;
    QList<TcpPlayer> m_tcp;
    // A QMap keeps the keys sorted, so report() prints the received lines in question order.
    QMap<int, int> m_received;  // question: players that received it
    int m_reconnects = 0;
    qsizetype m_ended = 0;
};

int runPlayers(const QStringList &arguments)
{
    // A missing port argument gives an empty string, and toInt then gives 0.
    Players players(quint16(argument(arguments, QStringLiteral("--tcp-port"), {}).toInt()),
                    quint16(argument(arguments, QStringLiteral("--web-port"), {}).toInt()),
                    argument(arguments, QStringLiteral("--web"), QStringLiteral("200")).toInt(),
                    argument(arguments, QStringLiteral("--tcp"), QStringLiteral("200")).toInt());
    const int limitMs = argument(arguments, QStringLiteral("--limit-ms"), QStringLiteral("900000")).toInt();
    // A safety limit: if some players never end, the loop still stops, report() still runs, and
    // done() makes the exit code 1.
    QTimer::singleShot(limitMs, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    players.report();
    return players.done() ? 0 : 1;
}

// ---- the master ----

int runMaster(const QStringList &arguments)
{
    const double minutes = argument(arguments, QStringLiteral("--minutes"), QStringLiteral("10")).toDouble();
    const int web = argument(arguments, QStringLiteral("--web"), QStringLiteral("200")).toInt();
    const int tcp = argument(arguments, QStringLiteral("--tcp"), QStringLiteral("200")).toInt();
    const GameSetup::AnswerTime pace = GameSetup::AnswerTime::Medium;
    const int cycle = GameSetup::cycleLength(pace);
    // Questions enough for the time asked, at least the game's three.
    const int questions = std::max(3, int(std::ceil(minutes * 60 / (cycle * GameClock::timeScale()))));

    GameServer server;
    WebGame game(server.players());
    WebServer webServer(game);
    if (!server.listen(QHostAddress::LocalHost, 0) || webServer.listenFrom(QHostAddress::LocalHost, 0) == 0) {
        say(QStringLiteral("cannot listen"));
        return 2;
    }
    int drops = 0;
    // Answers are filed under the question the clock is on when they arrive; the set keeps a
    // socket that answers twice from counting twice.
    QHash<int, QSet<int>> answered;  // question: sockets whose answer counted
    bool running = false;
    // Closes count as drops only while running, that is from the start of the game until gameOver.
    QObject::connect(&server.players(), &PlayerServer::socketClosed, [&](int) { drops += running ? 1 : 0; });
    QObject::connect(&server.players(), &PlayerServer::answerArrived,
                     [&](int socket) { answered[server.clock().currentQuestion()].insert(socket); });

    QProcess players;
    // Only stderr is forwarded; stdout is kept for parsing after the child exits.
    players.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    players.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--players"), QStringLiteral("--tcp-port"),
                   QString::number(server.players().serverPort()), QStringLiteral("--web-port"),
                   QString::number(webServer.port()), QStringLiteral("--web"), QString::number(web),
                   QStringLiteral("--tcp"), QString::number(tcp), QStringLiteral("--limit-ms"),
                   QString::number(int(minutes * 60000) + 300000)});
    QElapsedTimer waited;
    waited.start();
    // Waits at most two minutes; after that the game starts with whoever has joined, and the
    // printed line shows the shortfall.
    while (server.players().joinCount() < web + tcp && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    say(QStringLiteral("%1 of %2 players joined in %3 s; %4 questions at %5 s a question")
            .arg(server.players().joinCount())
            .arg(web + tcp)
            .arg(waited.elapsed() / 1000.0, 0, 'f', 1)
            .arg(questions)
            .arg(cycle));

    const PlayList list = playList(questions);
    server.start(list.questions, cycle, GameSetup::refreshOffset(pace));
    game.start(list, GameSetup::speedValue(pace));
    // Set only after both games have started, so closes during joining are not counted as drops.
    running = true;
    QTimer clock;
    GameClock::setUp(clock, 1000);
    QObject::connect(&clock, &QTimer::timeout, &server.clock(), &QuestionClock::tick);
    QTimer check;
    GameClock::setUp(check, 1000);
    QObject::connect(&check, &QTimer::timeout, &server.players(), &PlayerServer::checkConnections);
    qint64 startKb = -1;
    qint64 endKb = -1;
    QElapsedTimer since;
    QTimer minute;
    minute.setInterval(60000);
    QObject::connect(&minute, &QTimer::timeout, [&] {
        say(QStringLiteral("minute %1: master %2 KB, %3 players connected, %4 drops")
                .arg(qRound(since.elapsed() / 60000.0))
                .arg(ProcStats::residentKb())
                .arg(server.players().connectedCount())
                .arg(drops));
    });
    QObject::connect(&server.players(), &PlayerServer::statusChanged, [](const QString &) {});
    // The memory baseline, the minute timer and the elapsed time all start at question 1, not when
    // the game starts.
    QObject::connect(&server.clock(), &QuestionClock::questionDue, [&](int n) {
        if (n == 1) {
            startKb = ProcStats::residentKb();
            since.start();
            minute.start();
            say(QStringLiteral("question 1 sent: master %1 KB").arg(startKb));
        }
    });
    bool over = false;
    // running is cleared and the clock stopped before endGame, so closes caused by ending the game
    // are not drops and no further question goes out.
    QObject::connect(&server, &GameServer::gameOver, [&] {
        endKb = ProcStats::residentKb();
        running = false;
        over = true;
        clock.stop();
        server.endGame();
    });
    clock.start();
    check.start();
    // Also stops if the child exits early, in which case over stays false and the exit code is 1.
    while (!over && players.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    // The child exits once every player has ended, normally after the End message from endGame, or
    // at its own limit.
    players.waitForFinished(60000);
    const QString output = QString::fromUtf8(players.readAllStandardOutput());
    std::fputs(qPrintable(output), stdout);

    // Lost: received by the players, not counted by the master.
    int lost = 0;
    for (const QString &line : output.split(u'\n')) {
        const QStringList parts = line.split(u' ');
        if (parts.size() == 3 && parts[0] == QStringLiteral("received"))
            lost += std::max<qsizetype>(0, parts[2].toInt() - answered.value(parts[1].toInt()).size());
    }
    // If the child printed no report line, the capture is empty and gives 0 reconnects.
    const int reconnects = QRegularExpression(QStringLiteral("(\\d+) reconnects"))
                               .match(output)
                               .captured(1)
                               .toInt();
    say(QStringLiteral("lesson of %1 min (%2 questions), %3 browser and %4 desktop players: %5 reconnects, "
                       "%6 drops seen by the master, %7 lost answers; master %8 KB at question 1, %9 KB at the "
                       "end (%10 KB), peak %11 KB")
            .arg(since.elapsed() / 60000.0, 0, 'f', 1)
            .arg(questions)
            .arg(web)
            .arg(tcp)
            .arg(reconnects)
            .arg(drops)
            .arg(lost)
            .arg(startKb)
            .arg(endKb)
            .arg(endKb - startKb >= 0 ? QStringLiteral("+%1").arg(endKb - startKb) : QString::number(endKb - startKb))
            .arg(ProcStats::peakKb()));
    // Passes only if the game reached its end, no page had to reconnect and no received question
    // went uncounted.
    return over && reconnects == 0 && lost == 0 ? 0 : 1;
}

}  // namespace

// One binary plays both roles: with --players it is the child that runs the players, otherwise it
// is the master that starts that child.
int main(int argc, char **argv)
{
    if (answeredHelp(argc, argv,
        "Usage: bench_lesson_soak [--minutes 10] [--web 200] [--tcp 200]\n"
        "A lesson's worth of play in real time with browser and desktop players.\n"
        "  --minutes N         minutes of play\n"
        "  --web N             browser players\n"
        "  --tcp N             desktop players\n"))
        return 0;
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--players")))
        return runPlayers(arguments);
    return runMaster(arguments);
}
