#include "../tst_serverstudent.h"
#include "gameclock.h"
#include "gameresults.h"
#include "gameserver.h"
#include "playlist.h"
#include "protocol.h"
#include "wager.h"
#include "webgame.h"
#include "weblink.h"
#include "webserver.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

// A browser page as the master sees it: a WebSocket that keeps every message.
class Page : public QObject
{
public:
    explicit Page(quint16 port, const QString &path = QStringLiteral("/play"))
    {
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            received.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        connect(&socket, &QWebSocket::disconnected, this, [this] {
            closed = true;
            closeReason = socket.closeReason();
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    }
    bool waitOpen() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }); }
    void say(const QJsonObject &message) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson())); }
    // The first message of this type from the index on; waits for it.
    QJsonObject next(const QString &type, int timeoutMs = 5000)
    {
        QJsonObject found;
        (void)QTest::qWaitFor(
            [&] {
                for (; seen < received.size(); ++seen)
                    if (received[seen][QStringLiteral("t")].toString() == type) {
                        found = received[seen++];
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return found;
    }
    bool sawType(const QString &type) const
    {
        return std::any_of(received.begin(), received.end(),
                           [&](const QJsonObject &m) { return m[QStringLiteral("t")].toString() == type; });
    }

    QWebSocket socket;
    QList<QJsonObject> received;
    qsizetype seen = 0;
    bool closed = false;
    QString closeReason;
};

class TestWeb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servesOnlyItsOwnFiles_data();
    void servesOnlyItsOwnFiles();
    void takesTheNextFreePort();
    void boundsOpenAndIdleConnections();
    void pageStaysPastTheIdleBound();
    void answersTheHttpWay();
    void refusesBigRequestsEarly_data();
    void refusesBigRequestsEarly();
    void lobbyShowsWhoIsThere();
    void lobbyFloodLeavesFewNames();
    void joinsUnderTheNameRules();
    void noJoinAfterTheEnd();
    void scoresOnTheMaster_data();
    void scoresOnTheMaster();
    void revealsTheChoiceForTheResults_data() { scoresOnTheMaster_data(); }
    void revealsTheChoiceForTheResults();
    void scoresAtTheCounterOnArrival_data();
    void scoresAtTheCounterOnArrival();
    void wagerOnTheLastQuestion_data();
    void wagerOnTheLastQuestion();
    void wagerSurvivesADroppedPage_data();
    void wagerSurvivesADroppedPage();
    void awayPlayerHasZeroInTheResults();
    void answerOfAPageAwayCountsWhenItIsBack();
    void standingsCountPlayersNotAnsweredYet();
    void pageKnowsItsRankPastTheRecordsSent();
    void rejoinNeedsTheToken();
    void removalEndsThePlayer();
    void endedGameStopsTheRounds();
    void badMessagesCloseTheConnection_data();
    void badMessagesCloseTheConnection();
    void pageThatStopsReadingIsDropped();
    void messagesArriveWhole_data();
    void messagesArriveWhole();

private:
    std::unique_ptr<Page> joined(const QString &name);
    // Sends question n to every player and waits until the page has it open.
    QJsonObject openQuestion(Page &page, int n);
    // A page that comes back as the player of token.
    std::unique_ptr<Page> rejoined(const QString &token);
    static QString tokenOf(const Page &page) { return page.received.first()[QStringLiteral("token")].toString(); }

    std::unique_ptr<GameServer> server;
    std::unique_ptr<WebGame> game;
    std::unique_ptr<WebServer> web;
    QTemporaryDir pictures;
};

namespace {

PlayList playList(int count)
{
    PlayList list;
    list.fileName = QStringLiteral("rocks.que");
    list.title = QStringLiteral("Rocks");
    for (int i = 1; i <= count; ++i) {
        PlayListQuestion q;
        q.question = QStringLiteral("Question text %1").arg(i);
        q.answers = {QStringLiteral("Wrong A"), QStringLiteral("Wrong B"), QStringLiteral("Right"),
                     QStringLiteral("Wrong C"), QStringLiteral("*****")};
        q.correctPosition = 3;
        q.picture = i == 1 ? QStringLiteral("granite.jpg") : QStringLiteral("blank_picture");
        list.questions.append(q);
    }
    return list;
}

}  // namespace

void TestWeb::init()
{
    server = std::make_unique<GameServer>();
    game = std::make_unique<WebGame>(server->players());
    web = std::make_unique<WebServer>(*game);
    QVERIFY(web->listenFrom(QHostAddress::LocalHost, 0) != 0);
    QFile picture(pictures.filePath(QStringLiteral("granite.jpg")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("\xFF\xD8\xFF\xE0 a picture");
    picture.close();
    QFile secret(pictures.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("not for the class");
    web->setPictureFolder(pictures.path());
}

void TestWeb::cleanup()
{
    web.reset();
    game.reset();
    server.reset();
}

void TestWeb::servesOnlyItsOwnFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("page") << "/" << 200 << QByteArray("text/html; charset=utf-8");
    QTest::newRow("script") << "/app.js" << 200 << QByteArray("text/javascript; charset=utf-8");
    QTest::newRow("style") << "/style.css" << 200 << QByteArray("text/css; charset=utf-8");
    QTest::newRow("picture") << "/pictures/granite.jpg" << 200 << QByteArray("image/jpeg");
    QTest::newRow("not a picture") << "/pictures/secret.txt" << 404 << QByteArray("text/plain; charset=utf-8");
    QTest::newRow("up and out") << "/pictures/..%2Fsecret.txt" << 404 << QByteArray("text/plain; charset=utf-8");
    QTest::newRow("listing") << "/pictures/" << 404 << QByteArray("text/plain; charset=utf-8");
    QTest::newRow("elsewhere") << "/etc/passwd" << 404 << QByteArray("text/plain; charset=utf-8");
}

void TestWeb::servesOnlyItsOwnFiles()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QNetworkAccessManager manager;
    QNetworkReply *reply =
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(web->port()) + path)));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->rawHeader("Content-Type"), type);
    QCOMPARE(reply->rawHeader("Content-Security-Policy"), QByteArray("default-src 'self'; frame-ancestors 'none'"));
    QCOMPARE(reply->rawHeader("X-Content-Type-Options"), QByteArray("nosniff"));
    QVERIFY(!reply->rawHeader("Cache-Control").isEmpty());
    if (status == 200 && path.startsWith(QStringLiteral("/pictures/")))
        QVERIFY(reply->readAll().startsWith("\xFF\xD8"));
    reply->deleteLater();
}

void TestWeb::takesTheNextFreePort()
{
    WebGame otherGame(server->players());
    WebServer other(otherGame);
    // The next free one: the one after it, unless another program holds that too.
    const quint16 port = other.listenFrom(QHostAddress::LocalHost, web->port());
    QVERIFY(port > web->port() && port < web->port() + WebServer::portsTried);
}

std::unique_ptr<Page> TestWeb::joined(const QString &name)
{
    auto page = std::make_unique<Page>(web->port());
    if (!page->waitOpen())
        return nullptr;
    page->say({{"t", "join"}, {"name", name}});
    if (page->next(QStringLiteral("joined")).isEmpty())
        return nullptr;
    return page;
}

std::unique_ptr<Page> TestWeb::rejoined(const QString &token)
{
    auto page = std::make_unique<Page>(web->port());
    if (!page->waitOpen())
        return nullptr;
    page->say({{"t", "rejoin"}, {"token", token}});
    if (page->next(QStringLiteral("joined")).isEmpty())
        return nullptr;
    return page;
}

QJsonObject TestWeb::openQuestion(Page &page, int n)
{
    server->players().sendQuestion(n);
    const QJsonObject question = page.next(QStringLiteral("question"));
    // Nothing the page is told before it answers says which answer is right.
    if (question.contains(QStringLiteral("correct")) || question.contains(QStringLiteral("correctPosition")))
        return {};
    return page.next(QStringLiteral("open"));
}

// Plain connections cost the master too: past the bound one more is closed
// as it arrives, and one from which nothing comes is closed after a while,
// while a page that talks keeps its connection.
void TestWeb::boundsOpenAndIdleConnections()
{
    WebGame otherGame(server->players());
    WebServer bounded(otherGame);
    constexpr int idleMs = 600;
    bounded.setConnectionLimits(2, idleMs);
    const quint16 port = bounded.listenFrom(QHostAddress::LocalHost, web->port() + 1);
    QVERIFY(port != 0);

    QTcpSocket silent, talking, extra;
    for (QTcpSocket *socket : {&silent, &talking}) {
        socket->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(socket->waitForConnected(5000));
    }
    // Connections are taken in the order they arrived: the third is one too many.
    extra.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(QTest::qWaitFor([&] { return extra.state() == QAbstractSocket::UnconnectedState; }));

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3 * idleMs / 2) {
        talking.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTest::qWait(idleMs / 4);
    }
    QCOMPARE(silent.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(talking.state(), QAbstractSocket::ConnectedState);
    QVERIFY(talking.readAll().startsWith("HTTP/1.1 200"));
}

// The idle bound is for plain HTTP: a page on its WebSocket stays joined
// however long it is quiet (it answers the pings), and a page that closed
// gives its place back.
void TestWeb::pageStaysPastTheIdleBound()
{
    WebServer bounded(*game);
    constexpr int idleMs = 300;
    bounded.setConnectionLimits(2, idleMs);
    const quint16 port = bounded.listenFrom(QHostAddress::LocalHost, web->port() + 1);
    QVERIFY(port != 0);
    Page ann(port);
    QVERIFY(ann.waitOpen());
    ann.say({{"t", "join"}, {"name", "Ann"}});
    QVERIFY(!ann.next(QStringLiteral("joined")).isEmpty());
    QTest::qWait(5 * idleMs);
    QVERIFY(!ann.closed);
    QVERIFY(server->players().isConnected(1));
    QVERIFY(server->players().sendTo(1, Protocol::playerMessage(QStringLiteral("Still here"), false)));
    QCOMPARE(ann.next(QStringLiteral("message"))[QStringLiteral("text")].toString(), QStringLiteral("Still here"));

    // Pages that closed free their places: three one after another on a bound of two.
    ann.socket.close();
    QVERIFY(QTest::qWaitFor([&] { return ann.closed; }));
    for (int i = 0; i < 3; ++i) {
        Page page(port);
        QVERIFY2(page.waitOpen(), qPrintable(QString::number(i)));
        page.socket.close();
        QVERIFY(QTest::qWaitFor([&] { return page.closed; }));
        QTest::qWait(50);
    }
}

namespace {

// Sends request on a connection of its own and reads until the server closes it.
QByteArray exchange(quint16 port, const QByteArray &request, int timeoutMs = 5000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    (void)QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
    answer += socket.readAll();
    return socket.state() == QAbstractSocket::UnconnectedState ? answer : QByteArray("still open");
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}  // namespace

// HEAD answers the headers alone; "Connection: close" ends the connection
// with the answer, not when the idle bound runs out.
void TestWeb::answersTheHttpWay()
{
    const QByteArray head =
        exchange(web->port(), "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(head.startsWith("HTTP/1.1 200"), head.constData());
    QVERIFY2(head.endsWith("\r\n\r\n"), head.constData());
    const qsizetype length = head.toLower().indexOf("content-length:");
    QVERIFY(length > 0);
    QVERIFY(head.mid(length + 15, head.indexOf('\r', length) - length - 15).trimmed().toInt() > 1000);
    QVERIFY(head.toLower().contains("content-security-policy: default-src 'self'"));

    const QByteArray get = exchange(web->port(), "GET /style.css HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QVERIFY2(get.startsWith("HTTP/1.1 200"), get.left(200).constData());
    QVERIFY(get.contains("#game"));

    // A request that arrives in pieces is read as one.
    QTcpSocket split;
    split.connectToHost(QHostAddress::LocalHost, web->port());
    QVERIFY(split.waitForConnected(5000));
    split.write("GET /app.js HTTP/1.1\r\nHo");
    QTest::qWait(100);
    split.write("st: 127.0.0.1\r\n");
    QTest::qWait(100);
    split.write("\r\nGET /style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray both;
    QVERIFY(QTest::qWaitFor([&] {
        both += split.readAll();
        return both.count("HTTP/1.1 200") == 2;
    }));
    QCOMPARE(split.state(), QAbstractSocket::ConnectedState);
}

void TestWeb::refusesBigRequestsEarly_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("sent");   // body bytes the client goes on sending
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("announced") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 100000000\r\n\r\n")
                               << qint64(100'000'000) << QByteArray("413");
    QTest::newRow("chunked") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n")
                             << qint64(100'000'000) << QByteArray("413");
    QTest::newRow("endless head") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\nX: ") << qint64(100'000'000)
                                  << QByteArray("413");
    QTest::newRow("a post") << QByteArray("POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 100000000\r\n\r\n")
                            << qint64(100'000'000) << QByteArray("405");
    QTest::newRow("small post") << QByteArray("POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello")
                                << qint64(0) << QByteArray("405");
}

// The answer comes as soon as the head says enough, and what the client goes
// on sending is not kept: the master does not grow with it.
void TestWeb::refusesBigRequestsEarly()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, sent);
    QFETCH(QByteArray, status);
    const qint64 before = residentKb();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, web->port());
    QVERIFY(client.waitForConnected(5000));
    client.write(head);
    QByteArray answer;
    const QByteArray chunk(64 * 1024, 'x');
    qint64 written = 0;
    QElapsedTimer clock;
    clock.start();
    // Sent as fast as the master takes it, until it answers and closes.
    while (client.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 20000) {
        answer += client.readAll();
        if (written < sent && client.bytesToWrite() < 256 * 1024) {
            client.write(chunk);
            written += chunk.size();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (written >= sent && answer.contains("\r\n\r\n"))
            QTest::qWait(50);
    }
    answer += client.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status), answer.left(100).constData());
    QVERIFY(client.state() != QAbstractSocket::ConnectedState);
    QVERIFY2(written < 20'000'000, qPrintable(QStringLiteral("%1 bytes went before the answer").arg(written)));
    if (before > 0) {
        const qint64 grown = residentKb() - before;
        QVERIFY2(grown < 20 * 1024, qPrintable(QStringLiteral("the master grew by %1 KB").arg(grown)));
    }
    // The server goes on serving.
    QVERIFY(exchange(web->port(), "GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n").startsWith("HTTP/1.1 200"));
}

// Before the start the player list shows the pages that are there: one that
// closed and stays away past the grace, or that broke the rules, leaves it
// and frees its name; one back within the grace keeps its place.
void TestWeb::lobbyShowsWhoIsThere()
{
    constexpr int graceMs = 400;
    game->setLobbyGraceMs(graceMs);
    QStringList list;
    QObject context;  // the list goes with the test
    connect(server.get(), &GameServer::listLineAdded, &context, [&](const QString &line) { list.append(line); });
    connect(server.get(), &GameServer::listReplaced, &context, [&](const QStringList &lines) { list = lines; });
    auto ann = joined(QStringLiteral("Ann"));
    auto bob = joined(QStringLiteral("Bob"));
    auto cyd = joined(QStringLiteral("Cyd"));
    QVERIFY(ann && bob && cyd);
    const QString annToken = tokenOf(*ann);
    const QString bobToken = tokenOf(*bob);

    // Ann's phone locks for a moment; Bob's page is gone; Cyd breaks the rules.
    ann.reset();
    bob.reset();
    cyd->socket.sendTextMessage(QStringLiteral("Answer/Cyd/5000/1000/"));
    QVERIFY(QTest::qWaitFor([&] { return list.size() == 2; }));
    QCOMPARE(list, (QStringList{QStringLiteral("Ann has joined the game"), QStringLiteral("Bob has joined the game")}));
    // Ann is back within the grace; Bob's runs out, and the list follows.
    ann = rejoined(annToken);
    QVERIFY(ann);
    QTRY_COMPARE_WITH_TIMEOUT(list, QStringList{QStringLiteral("Ann has joined the game")}, graceMs * 10);
    // Bob's token is spent and his name free, as is Cyd's; Ann's is not.
    Page bobBack(web->port());
    QVERIFY(bobBack.waitOpen());
    bobBack.say({{"t", "rejoin"}, {"token", bobToken}});
    QVERIFY(!bobBack.next(QStringLiteral("refused")).isEmpty());
    QVERIFY(joined(QStringLiteral("Bob")));
    QVERIFY(joined(QStringLiteral("Cyd")));
    Page annAgain(web->port());
    QVERIFY(annAgain.waitOpen());
    annAgain.say({{"t", "join"}, {"name", "Ann"}});
    QCOMPARE(annAgain.next(QStringLiteral("message"))[QStringLiteral("text")].toString(),
             QStringLiteral("The name Ann is taken in this game"));

    // Once the game runs, a page away keeps its player however long.
    game->start(playList(10), 2000);
    ann.reset();
    QTest::qWait(graceMs * 2);
    QVERIFY(rejoined(annToken));
}

// Pages from one address that join and close at once leave no more names
// taken, or lines in the list, than one address may keep away.
void TestWeb::lobbyFloodLeavesFewNames()
{
    QStringList list;
    QObject context;  // the list goes with the test
    connect(server.get(), &GameServer::listLineAdded, &context, [&](const QString &line) { list.append(line); });
    connect(server.get(), &GameServer::listReplaced, &context, [&](const QStringList &lines) { list = lines; });
    constexpr int flood = 40;
    for (int i = 0; i < flood; ++i) {
        auto page = joined(QStringLiteral("Flood%1").arg(i));
        QVERIFY(page);
        page->socket.abort();
    }
    QVERIFY(QTest::qWaitFor([&] { return list.size() == WebGame::maxAwayPerAddress; }));
    // The latest stay, for their grace; the others' names are free.
    QCOMPARE(list.first(), QStringLiteral("Flood%1 has joined the game").arg(flood - WebGame::maxAwayPerAddress));
    QVERIFY(joined(QStringLiteral("Flood0")));
    QVERIFY(joined(QStringLiteral("Flood%1").arg(flood - WebGame::maxAwayPerAddress - 1)));
}

void TestWeb::joinsUnderTheNameRules()
{
    QSignalSpy lines(&server->players(), &PlayerServer::listLineAdded);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    QCOMPARE(server->players().joinedName(1), QStringLiteral("Ann"));
    QCOMPARE(lines.at(0).at(0).toString(), QStringLiteral("Ann has joined the game"));
    QCOMPARE(ann->received.first()[QStringLiteral("token")].toString().size(), 32);

    // The student's name rule: "Pot Head" holds "pot" as a word, and the
    // page is told why without the word.
    Page potter(web->port());
    QVERIFY(potter.waitOpen());
    potter.say({{"t", "join"}, {"name", "Pot Head"}});
    const QJsonObject refusal = potter.next(QStringLiteral("refused"));
    QCOMPARE(refusal[QStringLiteral("why")].toString(), QStringLiteral("name"));
    QCOMPARE(refusal[QStringLiteral("text")].toString(),
             QStringLiteral("This name cannot be used. Please choose another name."));
    QVERIFY(QTest::qWaitFor([&] { return potter.closed; }));

    // A taken name gets the desktop's message and is turned away.
    Page second(web->port());
    QVERIFY(second.waitOpen());
    second.say({{"t", "join"}, {"name", "ann"}});
    const QJsonObject message = second.next(QStringLiteral("message"));
    QCOMPARE(message[QStringLiteral("text")].toString(), QStringLiteral("The name ann is taken in this game"));
    QVERIFY(message[QStringLiteral("removed")].toBool());
    QCOMPARE(server->players().joinCount(), 1);
}

// An ended game takes nobody more: a page that joins while the master still
// shows the results is told so, as a desktop student is.
void TestWeb::noJoinAfterTheEnd()
{
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    server->endGame();
    Page late(web->port());
    QVERIFY(late.waitOpen());
    late.say({{"t", "join"}, {"name", "Late"}});
    const QJsonObject message = late.next(QStringLiteral("message"));
    QCOMPARE(message[QStringLiteral("text")].toString(), QStringLiteral("Sorry, this game is over"));
    QVERIFY(message[QStringLiteral("removed")].toBool());
    QCOMPARE(server->players().joinCount(), 1);
}

void TestWeb::scoresOnTheMaster_data()
{
    // The desktop's scoring cases: right at the first counter value, wrong,
    // none, and a change of mind (the value at the change counts).
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("result");
    QTest::addColumn<qint64>("points");
    QTest::newRow("right") << QList<int>{3} << "right" << qint64(1000);
    QTest::newRow("wrong") << QList<int>{1} << "wrong" << qint64(-250);
    QTest::newRow("none") << QList<int>{} << "none" << qint64(0);
    QTest::newRow("changed to right") << QList<int>{2, 3} << "right" << qint64(1000);
    QTest::newRow("changed to wrong") << QList<int>{3, 4} << "wrong" << qint64(-250);
    QTest::newRow("placeholder") << QList<int>{5} << "none" << qint64(0);
}

void TestWeb::scoresOnTheMaster()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, result);
    QFETCH(qint64, points);
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QJsonObject open = openQuestion(*ann, 7);  // second half: nothing taken away
    QVERIFY(!open.isEmpty());
    QCOMPARE(open[QStringLiteral("start")].toInt(), 1000);
    for (int p : choices)
        ann->say({{"t", "choose"}, {"p", p}});
    const QJsonObject reveal = ann->next(QStringLiteral("reveal"));
    QCOMPARE(reveal[QStringLiteral("correct")].toInt(), 3);
    QCOMPARE(reveal[QStringLiteral("result")].toString(), result);
    QCOMPARE(qint64(reveal[QStringLiteral("points")].toInteger()), points);
    // The answer reaches the game server as a student's would, and counts.
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1); }));
    QCOMPARE(server->players().heldTotal(1), points);
    QCOMPARE(server->players().answerRecord(1), QStringLiteral("Ann/%1/%1/1/").arg(points));

    server->standingsStep();
    const QJsonArray records = ann->next(QStringLiteral("standings"))[QStringLiteral("records")].toArray();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].toArray()[1].toInteger(), points);
}

// The answer a browser player chose reaches the game server with its
// answer, for the results, the last choice counting; a placeholder is no choice.
void TestWeb::revealsTheChoiceForTheResults()
{
    QFETCH(QList<int>, choices);
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    QVERIFY(!openQuestion(*ann, 7).isEmpty());
    for (int p : choices)
        ann->say({{"t", "choose"}, {"p", p}});
    QVERIFY(!ann->next(QStringLiteral("reveal")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1); }));
    const int last = choices.isEmpty() || choices.last() == 5 ? 0 : choices.last();
    const AnswerRecord answer = server->players().answer(1);
    QCOMPARE(answer.question, 7);
    QCOMPARE(answer.choice, std::optional<int>(last));
}

void TestWeb::scoresAtTheCounterOnArrival_data()
{
    // The desktop's timed cases: the counter's value when the choice arrives.
    // A choice is sent half a counter step into the step it aims at.
    QTest::addColumn<QList<int>>("steps");      // counter steps after the answers appeared, one a choice
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<qint64>("points");
    QTest::newRow("right at the second tick") << QList<int>{3} << QList<int>{3} << qint64(800);
    QTest::newRow("wrong at the second tick") << QList<int>{3} << QList<int>{1} << qint64(-250);
    QTest::newRow("2 at 1000, then 3 at 600") << QList<int>{0, 4} << QList<int>{2, 3} << qint64(600);
}

void TestWeb::scoresAtTheCounterOnArrival()
{
    if (GameClock::timeScale() < 0.5)
        QSKIP("times choices within a counter step: run with TESSARIN_TIME_SCALE=0.5 (ctest tst_web_timed)");
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, positions);
    QFETCH(qint64, points);
    game->start(playList(10), 1500);
    server->players().setQuestionCount(10);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QJsonObject open = openQuestion(*ann, 7);
    QVERIFY(!open.isEmpty());
    QElapsedTimer since;
    since.start();
    const int tickMs = open[QStringLiteral("tickMs")].toInt();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QTest::qWait(int(steps[i] * tickMs + tickMs / 2 - since.elapsed()));
        ann->say({{"t", "choose"}, {"p", positions[i]}});
    }
    QCOMPARE(qint64(ann->next(QStringLiteral("reveal"), 30000)[QStringLiteral("points")].toInteger()), points);
}

void TestWeb::wagerOnTheLastQuestion_data()
{
    QTest::addColumn<int>("entry");   // -1: no wager sent
    QTest::addColumn<int>("choice");
    QTest::addColumn<qint64>("points");
    QTest::addColumn<QString>("putBack");  // the entry the form puts back in the box; empty for none
    QTest::newRow("500 right") << 500 << 3 << qint64(500) << "";
    QTest::newRow("500 wrong") << 500 << 1 << qint64(-500) << "";
    QTest::newRow("above the total") << 3000 << 1 << qint64(-1000) << "1000";
    QTest::newRow("nothing typed") << 0 << 3 << qint64(1000) << "";
    QTest::newRow("no wager sent") << -1 << 1 << qint64(-1000) << "";
}

void TestWeb::wagerOnTheLastQuestion()
{
    QFETCH(int, entry);
    QFETCH(int, choice);
    QFETCH(qint64, points);
    QFETCH(QString, putBack);
    game->start(playList(3), 1500);
    server->players().setQuestionCount(3);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    // A total of 1000 from question 1.
    QVERIFY(!openQuestion(*ann, 1).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().heldTotal(1) == 1000; }));
    server->standingsStep();

    server->players().sendQuestion(3);
    const QJsonObject question = ann->next(QStringLiteral("question"));
    QCOMPARE(question[QStringLiteral("kind")].toString(), QStringLiteral("last"));
    // The form opens as the desktop's: at the total, which the player may change.
    QCOMPARE(question[QStringLiteral("wagerEntry")].toString(), QStringLiteral("1000"));
    QVERIFY(question[QStringLiteral("wagerEnabled")].toBool());
    if (entry >= 0)
        ann->say({{"t", "wager"}, {"entry", entry}});
    const QJsonObject open = ann->next(QStringLiteral("open"));
    QCOMPARE(open[QStringLiteral("start")].toInteger(), std::abs(points));
    QString putInBox;
    for (const QJsonObject &message : ann->received)
        if (message[QStringLiteral("t")].toString() == QStringLiteral("wager"))
            putInBox = message[QStringLiteral("entry")].toString();
    QCOMPARE(putInBox, putBack);
    // The counter the page draws falls from the wager to 0.
    const QJsonArray counter = open[QStringLiteral("counter")].toArray();
    QCOMPARE(counter.first().toArray(), (QJsonArray{0, QString::number(std::abs(points))}));
    QCOMPARE(counter.last().toArray()[1].toString(), QStringLiteral("0"));
    ann->say({{"t", "choose"}, {"p", choice}});
    QCOMPARE(qint64(ann->next(QStringLiteral("reveal"))[QStringLiteral("points")].toInteger()), points);
    QVERIFY(QTest::qWaitFor([&] { return server->players().heldTotal(1) == 1000 + points; }));
}

void TestWeb::wagerSurvivesADroppedPage_data()
{
    QTest::addColumn<bool>("backInTheWager");
    QTest::newRow("back during the wager") << true;
    QTest::newRow("back after the wager") << false;
}

// The wager reaches the master as it is typed; a page that drops and comes
// back is shown what the master holds, and the master plays it.
void TestWeb::wagerSurvivesADroppedPage()
{
    QFETCH(bool, backInTheWager);
    game->start(playList(3), 1500);
    server->players().setQuestionCount(3);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QString token = tokenOf(*ann);
    QVERIFY(!openQuestion(*ann, 1).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().heldTotal(1) == 1000; }));
    server->standingsStep();

    server->players().sendQuestion(3);
    const QJsonObject question = ann->next(QStringLiteral("question"));
    QCOMPARE(question[QStringLiteral("wagerLeft")].toInt(), GameClock::scaled(Wager::windowMs));
    QVERIFY(!question.contains(QStringLiteral("wager")));
    ann->say({{"t", "wager"}, {"entry", 50}});
    ann->say({{"t", "wager"}, {"entry", 5}});  // typed on: "5" after "50" was taken back
    QTest::qWait(100);
    ann->socket.abort();
    ann.reset();
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(1); }));
    if (backInTheWager) {
        auto back = rejoined(token);
        QVERIFY(back);
        const QJsonObject again = back->next(QStringLiteral("question"));
        QCOMPARE(again[QStringLiteral("wager")].toInt(), 5);
        const int left = again[QStringLiteral("wagerLeft")].toInt();
        QVERIFY2(left > 0 && left < GameClock::scaled(Wager::windowMs), qPrintable(QString::number(left)));
        QCOMPARE(back->next(QStringLiteral("open"), 30000)[QStringLiteral("start")].toInt(), 5);
        return;
    }
    QTest::qWait(int(Scoring::answersAppearMs(Scoring::Kind::Last, 1500) * GameClock::timeScale()) + 200);
    auto back = rejoined(token);
    QVERIFY(back);
    QCOMPARE(back->next(QStringLiteral("open"))[QStringLiteral("start")].toInt(), 5);
    back->say({{"t", "choose"}, {"p", 1}});
    QCOMPARE(back->next(QStringLiteral("reveal"), 30000)[QStringLiteral("points")].toInt(), -5);
}

// A browser player away at a standings step is still in the game: 0 for
// that question in the results, not the empty cell of a player not yet joined.
void TestWeb::awayPlayerHasZeroInTheResults()
{
    game->start(playList(10), 2000);
    server->start(playList(10).questions, 39, 9);
    auto ann = joined(QStringLiteral("Ann"));
    auto bob = joined(QStringLiteral("Bob"));
    QVERIFY(ann && bob);
    const QString bobToken = tokenOf(*bob);
    bob.reset();
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(2); }));
    // Question 1 without Bob, to its standings step.
    server->clock().tick();
    QVERIFY(!ann->next(QStringLiteral("open")).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1); }, 20000));
    for (int second = 2; second <= 39; ++second)
        server->clock().tick();
    QCOMPARE(server->results().questionsPlayed(), QList<int>{1});
    // Question 2 with Bob back.
    bob = rejoined(bobToken);
    QVERIFY(bob);
    server->clock().tick();
    QVERIFY(!bob->next(QStringLiteral("open")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1) && server->players().hasAnswered(2); },
                            20000));
    for (int second = 2; second <= 29; ++second)
        server->clock().tick();
    QCOMPARE(server->results().questionsPlayed(), (QList<int>{1, 2}));
    const QList<QStringList> table = server->results().table(server->standings().entries());
    QCOMPARE(table.size(), 3);
    const auto bobRow = std::find_if(table.begin(), table.end(),
                                     [](const QStringList &row) { return row.value(1) == QStringLiteral("Bob"); });
    QVERIFY(bobRow != table.end());
    QCOMPARE(bobRow->value(3), QStringLiteral("0"));
}

// Players whose first answer comes after the standings step are in the
// game: the page is sent them too (it counts "( 3 players)", not "( 1
// players)"), with no points yet, as the master lists them.
void TestWeb::standingsCountPlayersNotAnsweredYet()
{
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    Student sam(server->players().serverPort(), QStringLiteral("Sam"));
    Student sue(server->players().serverPort(), QStringLiteral("Sue"));
    sam.late = sue.late = true;
    for (Student *student : {&sam, &sue}) {
        QVERIFY(student->socket.waitForConnected(5000));
        student->join();
    }
    QVERIFY(QTest::qWaitFor([&] { return server->players().joinCount() == 3; }));
    QVERIFY(!openQuestion(*ann, 1).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1); }, 20000));
    server->standingsStep();
    const QJsonArray records = ann->next(QStringLiteral("standings"))[QStringLiteral("records")].toArray();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0].toArray()[0].toString(), QStringLiteral("Ann"));
    QCOMPARE(records[1].toArray(), (QJsonArray{QStringLiteral("Sam"), 0, 0, 2}));
    QVERIFY(QTest::qWaitFor([&] { return sam.lastStandings.size() == 3; }));

    // Their late answers count from the next step on.
    sam.answer(1);
    sue.answer(1);
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(2) && server->players().hasAnswered(3); }));
    QCOMPARE(server->players().answerRecord(2), QStringLiteral("Sam/0/0/2/"));
}

// A class larger than the records a standings message holds: each page is
// told the class size and its own rank and total, as the master counts them
// (equal totals share a rank); the desktop students' message is unchanged.
void TestWeb::pageKnowsItsRankPastTheRecordsSent()
{
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
    auto ann = joined(QStringLiteral("Ann"));
    auto bob = joined(QStringLiteral("Bob"));
    QVERIFY(ann && bob);
    // 55 desktop students with 0, 10, ... 540 points.
    std::vector<std::unique_ptr<Student>> students;
    for (int i = 0; i < 55; ++i) {
        students.push_back(std::make_unique<Student>(server->players().serverPort(), QStringLiteral("Student %1").arg(i)));
        students.back()->step = 10 * i;
        QVERIFY(students.back()->socket.waitForConnected(5000));
        students.back()->join();
    }
    QVERIFY(QTest::qWaitFor([&] { return server->players().joinCount() == 57; }));
    QVERIFY(!openQuestion(*ann, 7).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});  // right, at 1000; Bob answers nothing
    QVERIFY(QTest::qWaitFor([&] { return server->players().allAnswered(); }, 20000));
    server->standingsStep();

    const QJsonObject first = ann->next(QStringLiteral("standings"));
    QCOMPARE(first[QStringLiteral("records")].toArray().size(), Standings::sentRecords);
    QCOMPARE(first[QStringLiteral("players")].toInt(), 57);
    QCOMPARE(first[QStringLiteral("rank")].toInt(), 1);
    QCOMPARE(first[QStringLiteral("total")].toInteger(), 1000);
    // Bob's 0 is below the 50 records, level with the student who scored 0.
    const QJsonObject last = bob->next(QStringLiteral("standings"));
    QCOMPARE(last[QStringLiteral("records")].toArray().size(), Standings::sentRecords);
    QCOMPARE(last[QStringLiteral("players")].toInt(), 57);
    QCOMPARE(last[QStringLiteral("rank")].toInt(), 56);
    QCOMPARE(last[QStringLiteral("total")].toInteger(), 0);
    for (const auto &student : students)
        QVERIFY(QTest::qWaitFor([&] { return student->lastStandings.size() == Standings::sentRecords; }));
}

// The page chose, then its line dropped before the answer was due: the
// answer goes in when the page is back within the question, not lost.
void TestWeb::answerOfAPageAwayCountsWhenItIsBack()
{
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QString token = tokenOf(*ann);
    QVERIFY(!openQuestion(*ann, 7).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(!ann->next(QStringLiteral("chosen")).isEmpty());
    ann->socket.abort();
    ann.reset();
    // Well past the reveal and the answer's moment.
    QTest::qWait(int((Scoring::answersAppearMs(Scoring::Kind::SecondHalf, 2000) + 14000 + 3000)
                     * GameClock::timeScale()) + 300);
    QVERIFY(!server->players().hasAnswered(1));
    ann = rejoined(token);
    QVERIFY(ann);
    QVERIFY(QTest::qWaitFor([&] { return server->players().hasAnswered(1); }));
    QCOMPARE(server->players().heldTotal(1), 1000);
}

void TestWeb::rejoinNeedsTheToken()
{
    game->start(playList(10), 2000);
    server->players().setQuestionCount(10);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QString token = ann->received.first()[QStringLiteral("token")].toString();
    QVERIFY(!openQuestion(*ann, 7).isEmpty());
    ann->say({{"t", "choose"}, {"p", 3}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().heldTotal(1) == 1000; }));
    QSignalSpy lines(&server->players(), &PlayerServer::listLineAdded);

    // Gone: a name alone does not bring the player back, nor does a made-up token.
    ann.reset();
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(1); }));
    Page forged(web->port());
    QVERIFY(forged.waitOpen());
    forged.say({{"t", "rejoin"}, {"token", QString(32, u'a')}});
    QCOMPARE(forged.next(QStringLiteral("refused"))[QStringLiteral("why")].toString(), QStringLiteral("token"));
    QVERIFY(QTest::qWaitFor([&] { return forged.closed; }));
    // Nor may a newcomer take the name meanwhile and lock the player out.
    Page newcomer(web->port());
    QVERIFY(newcomer.waitOpen());
    newcomer.say({{"t", "join"}, {"name", "ann"}});
    QCOMPARE(newcomer.next(QStringLiteral("message"))[QStringLiteral("text")].toString(),
             QStringLiteral("The name ann is taken in this game"));

    // The token does: the same socket number, name and total, no new line.
    Page back(web->port());
    QVERIFY(back.waitOpen());
    back.say({{"t", "rejoin"}, {"token", token}});
    const QJsonObject again = back.next(QStringLiteral("joined"));
    QCOMPARE(again[QStringLiteral("name")].toString(), QStringLiteral("Ann"));
    QCOMPARE(again[QStringLiteral("total")].toInt(), 1000);
    QVERIFY(server->players().isConnected(1));
    QCOMPARE(server->players().joinCount(), 1);
    QVERIFY(lines.isEmpty());

    // It plays on as itself.
    QVERIFY(!openQuestion(back, 8).isEmpty());
    back.say({{"t", "choose"}, {"p", 1}});
    QVERIFY(QTest::qWaitFor([&] { return server->players().heldTotal(1) == 750; }));

    // A copy of the tab holds the same token: it takes the player, and the
    // first page is told so and closed (it must not take the player back).
    Page copy(web->port());
    QVERIFY(copy.waitOpen());
    copy.say({{"t", "rejoin"}, {"token", token}});
    QVERIFY(!copy.next(QStringLiteral("joined")).isEmpty());
    QVERIFY(!back.next(QStringLiteral("replaced")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return back.closed; }));
    QVERIFY(server->players().isConnected(1));
    QCOMPARE(server->players().joinCount(), 1);
}

// The web game follows the game's state: once the game has ended its
// rounds stop and the timer with them.
void TestWeb::endedGameStopsTheRounds()
{
    connect(server.get(), &GameServer::stateChanged, game.get(), &WebGame::followState);
    game->start(playList(10), 2000);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    server->players().sendQuestion(1);
    QVERIFY(!ann->next(QStringLiteral("question")).isEmpty());
    QVERIFY(game->isTicking());
    server->endGame();
    QVERIFY(!game->isTicking());
    QVERIFY(!ann->next(QStringLiteral("end")).isEmpty());
}

void TestWeb::removalEndsThePlayer()
{
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QString token = ann->received.first()[QStringLiteral("token")].toString();
    QVERIFY(server->sendthemessage(1, QStringLiteral("Bye"), true));
    const QJsonObject message = ann->next(QStringLiteral("message"));
    QCOMPARE(message[QStringLiteral("text")].toString(), QStringLiteral("Bye"));
    QVERIFY(message[QStringLiteral("removed")].toBool());
    ann.reset();
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(1); }));
    // A removed player's token no longer lets it in.
    Page back(web->port());
    QVERIFY(back.waitOpen());
    back.say({{"t", "rejoin"}, {"token", token}});
    QVERIFY(!back.next(QStringLiteral("refused")).isEmpty());
    // Nor under its name, which stays taken for the game; a new name may
    // join, and the teacher may remove that one too.
    Page again(web->port());
    QVERIFY(again.waitOpen());
    again.say({{"t", "join"}, {"name", "ann"}});
    QCOMPARE(again.next(QStringLiteral("message"))[QStringLiteral("text")].toString(),
             QStringLiteral("The name ann is taken in this game"));
    QSignalSpy annaJoins(&server->players(), &PlayerServer::joined);
    auto anna = joined(QStringLiteral("Anna"));
    QVERIFY(anna);
    QVERIFY(server->sendthemessage(annaJoins.at(0).at(0).toInt(), QStringLiteral("Bye"), true));
    QVERIFY(anna->next(QStringLiteral("message"))[QStringLiteral("removed")].toBool());

    // A player removed while its page is away does not come back either.
    QSignalSpy joins(&server->players(), &PlayerServer::joined);
    auto bob = joined(QStringLiteral("Bob"));
    QVERIFY(bob);
    const int bobSocket = joins.at(0).at(0).toInt();
    const QString bobToken = bob->received.first()[QStringLiteral("token")].toString();
    bob.reset();
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(bobSocket); }));
    QVERIFY(!server->sendthemessage(bobSocket, QStringLiteral("Bye"), true));
    Page bobBack(web->port());
    QVERIFY(bobBack.waitOpen());
    bobBack.say({{"t", "rejoin"}, {"token", bobToken}});
    QVERIFY(!bobBack.next(QStringLiteral("refused")).isEmpty());
    QVERIFY(!joined(QStringLiteral("Bob")));
}

void TestWeb::badMessagesCloseTheConnection_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not json") << QByteArray("Answer/Ann/5000/1000/") << 1 << "not a message";
    QTest::newRow("unknown kind") << QByteArray(R"({"t":"score","p":1})") << 1 << "unknown message";
    QTest::newRow("extra field") << QByteArray(R"({"t":"choose","p":1,"points":1000})") << 1 << "unknown field";
    QTest::newRow("answer out of range") << QByteArray(R"({"t":"choose","p":6})") << 1 << "bad answer";
    QTest::newRow("fraction") << QByteArray(R"({"t":"choose","p":1.5})") << 1 << "bad answer";
    QTest::newRow("oversized") << QByteArray(R"({"t":"join","name":")") + QByteArray(400, 'a') + "\"}" << 1 << "";
    QTest::newRow("flood") << QByteArray(R"({"t":"choose","p":1})") << 40 << "too many messages";
}

void TestWeb::badMessagesCloseTheConnection()
{
    QFETCH(QByteArray, text);
    QFETCH(int, repeat);
    QFETCH(QString, reason);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    const QString record = server->players().answerRecord(1);
    for (int i = 0; i < repeat; ++i)
        ann->socket.sendTextMessage(QString::fromUtf8(text));
    QVERIFY(QTest::qWaitFor([&] { return ann->closed; }));
    if (!reason.isEmpty())
        QCOMPARE(ann->closeReason, reason);
    QCOMPARE(server->players().answerRecord(1), record);
    QVERIFY(QTest::qWaitFor([&] { return !server->players().isConnected(1); }));
}

void TestWeb::pageThatStopsReadingIsDropped()
{
    // A WebSocket client by hand, so that it can stop reading.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, web->port());
    QVERIFY(raw.waitForConnected(5000));
    raw.write("GET /play HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(web->port())
              + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QVERIFY(QTest::qWaitFor([&] { return raw.peek(4096).contains("\r\n\r\n"); }));
    QVERIFY(raw.readAll().startsWith("HTTP/1.1 101"));
    const QByteArray join = R"({"t":"join","name":"Ann"})";
    // One text frame, masked with a key of zeros.
    raw.write(QByteArray("\x81") + char(0x80 | join.size()) + QByteArray(4, '\0') + join);
    QVERIFY(QTest::qWaitFor([&] { return server->players().joinCount() == 1; }));
    raw.setReadBufferSize(1024);  // and then reads no more

    QSignalSpy closed(&server->players(), &PlayerServer::socketClosed);
    const QString text(60000, u'x');
    for (int i = 0; i < 4000 && closed.isEmpty(); ++i) {
        server->players().sendTo(1, Protocol::playerMessage(text, false));
        QCoreApplication::processEvents();
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!server->players().isConnected(1));
}

void TestWeb::messagesArriveWhole_data()
{
    // Each length form of a frame (one byte, two, eight) and text beyond ASCII.
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("Well done");
    QTest::newRow("two-byte length") << QString(60000, u'x');
    QTest::newRow("eight-byte length") << QString(70000, u'x');
    QTest::newRow("accents and euro") << QStringLiteral("Très bien, 5 € à Zoë");
}

void TestWeb::messagesArriveWhole()
{
    QFETCH(QString, text);
    auto ann = joined(QStringLiteral("Ann"));
    QVERIFY(ann);
    QVERIFY(server->players().sendTo(1, Protocol::playerMessage(text, false)));
    QCOMPARE(ann->next(QStringLiteral("message"))[QStringLiteral("text")].toString(), text);
    QVERIFY(ann->socket.state() == QAbstractSocket::ConnectedState);
}

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
