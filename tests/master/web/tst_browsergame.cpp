#include "../tst_serverstudent.h"
#include "gameclock.h"
#include "gameresults.h"
#include "gameserver.h"
#include "webgame.h"
#include "webserver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A whole game in real browsers: two browser players in headless Chromium
// (a phone at 360x640 that reloads in question 3, and a laptop at 1280x800)
// and a scripted desktop student, on the master's game server, question
// clock and web layer at a fast time scale.
class TestBrowserGame : public QObject
{
    Q_OBJECT

private slots:
    void wholeGame();
    void pageSpeaksTheBrowsersLanguage_data();
    void pageSpeaksTheBrowsersLanguage();
};

namespace {

constexpr int questionCount = 5;

// Debian's own packages: chromium, chromium-driver, python3-selenium.
const QString python = QStringLiteral("/usr/bin/python3");

// Why the browsers cannot run here, or empty when they can.
QString missingBrowser()
{
    for (const char *program : {"chromium", "chromedriver", "python3"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program), {QStringLiteral("/usr/bin")}).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/deps.sh installs it)").arg(QLatin1String(program));
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import selenium")}) != 0)
        return QStringLiteral("python3-selenium is not installed (scripts/deps.sh installs it)");
    if (!QFile::exists(qEnvironmentVariable("TESSARIN_AXE")))
        return QStringLiteral("axe-core is not fetched (the test fetch_axe_core does it with npm)");
    return {};
}

// A 24-bit BMP of width x height in one colour.
QByteArray bitmap(int width, int height)
{
    const int row = (width * 3 + 3) / 4 * 4;
    QByteArray bytes(54 + row * height, '\0');
    const auto put = [&](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, quint32(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, quint32(width), 4);
    put(22, quint32(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (qsizetype i = 54; i < bytes.size(); ++i)
        bytes[i] = char(0x80);
    return bytes;
}

}  // namespace

void TestBrowserGame::wholeGame()
{
    const QString missing = missingBrowser();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));

    GameServer server;
    WebGame game(server.players());
    WebServer web(game);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QVERIFY(web.listenFrom(QHostAddress::LocalHost, 0) != 0);
    Student sam(server.players().serverPort(), QStringLiteral("Sam"));
    sam.step = 100;
    QVERIFY(QTest::qWaitFor([&] { return sam.socket.state() == QAbstractSocket::ConnectedState; }));
    sam.join();

    // A picture of 240 x 160 for the page's picture test: a BMP, one colour.
    QTemporaryDir pictures;
    QFile wide(pictures.filePath(QStringLiteral("wide.bmp")));
    QVERIFY(wide.open(QIODevice::WriteOnly));
    wide.write(bitmap(240, 160));
    wide.close();
    web.setPictureFolder(pictures.path());

    QTemporaryDir shots(QDir::tempPath() + QStringLiteral("/tessarin-browser-XXXXXX"));
    shots.setAutoRemove(false);
    const QString out = shots.filePath(QStringLiteral("pages.json"));
    QProcess browsers;
    browsers.setProcessChannelMode(QProcess::ForwardedChannels);
    browsers.start(python,
                   {QStringLiteral(TESSARIN_SOURCE_DIR "/browsergame.py"),
                    QStringLiteral("http://127.0.0.1:%1/").arg(web.port()), out, shots.path()});
    // Both pages joined: then the game starts. A first start of Chromium on
    // a busy machine can be slow; a browser script that failed ends the wait.
    QVERIFY(QTest::qWaitFor(
        [&] { return server.players().joinCount() == 3 || browsers.state() == QProcess::NotRunning; }, 150000));
    QVERIFY2(server.players().joinCount() == 3, "the browser script ended before both pages joined (its output is above)");

    PlayList playList;
    playList.title = QStringLiteral("Rocks");
    playList.questions = playQuestions(questionCount);
    for (PlayListQuestion &q : playList.questions)
        q.correctPosition = 2;
    server.start(playList.questions, 39, 9);
    game.start(playList, 1500);
    QTimer clock;
    GameClock::setUp(clock, 1000);
    connect(&clock, &QTimer::timeout, &server.clock(), &QuestionClock::tick);
    QTimer check;
    GameClock::setUp(check, 1000);
    connect(&check, &QTimer::timeout, &server.players(), &PlayerServer::checkConnections);
    bool over = false;
    connect(&server, &GameServer::gameOver, this, [&] {
        over = true;
        clock.stop();
        server.endGame();
    });
    clock.start();
    check.start();

    QVERIFY(QTest::qWaitFor([&] { return browsers.state() == QProcess::NotRunning; }, 300000));
    QVERIFY(over);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject pages = QJsonDocument::fromJson(file.readAll()).object();
    qInfo("Screenshots in %s", qPrintable(shots.path()));

    // Every player saw every question, in order.
    QJsonArray all;
    for (int q = 1; q <= questionCount; ++q)
        all.append(q);
    const QStringList everyQuestion{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                                    QStringLiteral("Q4"), QStringLiteral("Q5")};
    QCOMPARE(sam.received.filter(QStringLiteral("Q")), everyQuestion);
    const QList<PlayerEntry> entries = server.standings().entries();
    QCOMPARE(entries.size(), 3);
    for (const QString &name : {QStringLiteral("Nora"), QStringLiteral("Ivan")}) {
        const QJsonObject page = pages[name].toObject();
        QVERIFY2(page[QStringLiteral("done")].toBool(), qPrintable(name));
        QCOMPARE(page[QStringLiteral("questions")].toArray(), all);
        QVERIFY2(page[QStringLiteral("problems")].toArray().isEmpty(),
                 qPrintable(QJsonDocument(page[QStringLiteral("problems")].toArray()).toJson()));
        // The page's total is the master's.
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const PlayerEntry &e) { return e.name == name; });
        QVERIFY(entry != entries.end());
        QCOMPARE(page[QStringLiteral("total")].toString().toLongLong(), entry->total);
    }
    // The reload in question 3 kept the phone's total.
    const QJsonObject nora = pages[QStringLiteral("Nora")].toObject();
    QVERIFY(!nora[QStringLiteral("before_reload")].toString().isEmpty());
    QCOMPARE(nora[QStringLiteral("after_reload")].toString(), nora[QStringLiteral("before_reload")].toString());

    // axe-core found nothing on any screen of the page, best practice
    // included, the page stays whole at 200 % zoom, and the question, all
    // answers, the counter and the total fit on a phone upright at 100 % and
    // 200 %, nearly square and sideways, a picture keeping its shape.
    const QJsonObject audit = pages[QStringLiteral("audit")].toObject();
    QVERIFY2(!audit.isEmpty(), "axe-core did not run (TESSARIN_AXE names its axe.min.js)");
    const QStringList screens{QStringLiteral("join form"), QStringLiteral("waiting"), QStringLiteral("question"),
                              QStringLiteral("reveal"), QStringLiteral("announcement"), QStringLiteral("standings"),
                              QStringLiteral("wager"), QStringLiteral("message"), QStringLiteral("end")};
    QStringList audited;
    for (const QJsonValue &screen : audit[QStringLiteral("screens")].toArray())
        audited << screen.toString();
    QCOMPARE(audited, screens);
    QVERIFY2(audit[QStringLiteral("violations")].toArray().isEmpty(),
             qPrintable(QJsonDocument(audit[QStringLiteral("violations")].toArray()).toJson()));
    QVERIFY2(audit[QStringLiteral("problems")].toArray().isEmpty(),
             qPrintable(QJsonDocument(audit[QStringLiteral("problems")].toArray()).toJson()));

    // The results file holds all three.
    QTemporaryDir results;
    QString error;
    const QString csv =
        server.results().saveIn(results.path(), QStringLiteral("Rocks- 1"), GameClock::now(), entries, &error);
    QVERIFY2(!csv.isEmpty(), qPrintable(error));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray text = csvFile.readAll();
    for (const char *name : {"Nora", "Ivan", "Sam"})
        QVERIFY2(text.contains(name), name);

    // Nora typed 5 as her wager and reloaded at once: 5 is what she played
    // (she answers the last question wrong), and a page back within the
    // wager showed it.
    QVERIFY(nora[QStringLiteral("wagered")].toBool());
    const QJsonValue shown = nora[QStringLiteral("wager_after_reload")];
    QVERIFY2(shown.isNull() || shown.toString() == QStringLiteral("5"), qPrintable(shown.toString()));
    QString noraRow;
    for (const QByteArray &line : text.split('\n'))
        if (line.contains("Nora"))
            noraRow = QString::fromLatin1(line).trimmed();
    QVERIFY(!noraRow.isEmpty());
    QCOMPARE(noraRow.split(u',').last(), QStringLiteral("-5"));
}

void TestBrowserGame::pageSpeaksTheBrowsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("refused");
    QTest::newRow("de") << "de" << QStringLiteral("Bitte gib deinen Namen ein") << QStringLiteral("Mitspielen")
                        << QStringLiteral("Ein Name hat 3 bis 15 Zeichen. Bitte wähle einen anderen Namen.")
                        << QStringLiteral("Der Name Sam ist in diesem Spiel schon vergeben")
                        << QStringLiteral("Ein Name darf kein * und keinen / enthalten. Bitte wähle einen anderen Namen.");
    QTest::newRow("es") << "es" << QStringLiteral("Escribe tu nombre, por favor")
                        << QStringLiteral("Unirse a la partida") << QStringLiteral("Un nombre tiene de 3 a 15 caracteres. Elige otro nombre, por favor.")
                        << QStringLiteral("El nombre Sam ya está en uso en esta partida")
                        << QStringLiteral("Un nombre no puede contener * ni /. Elige otro nombre, por favor.");
    QTest::newRow("en") << "en-US" << QStringLiteral("Please enter your name") << QStringLiteral("Join the game")
                        << QStringLiteral("A name has 3 to 15 characters. Please choose another name.")
                        << QStringLiteral("The name Sam is taken in this game")
                        << QStringLiteral("A name cannot hold * or /. Please choose another name.");
}

// Chromium started in German or Spanish shows the page in that language:
// its own texts, its messages, and the master's English texts for a taken
// and a refused name, which cross the wire in English.
void TestBrowserGame::pageSpeaksTheBrowsersLanguage()
{
    const QString missing = missingBrowser();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QFETCH(QString, language);
    QFETCH(QString, prompt);
    QFETCH(QString, button);
    QFETCH(QString, shortName);
    QFETCH(QString, taken);
    QFETCH(QString, refused);

    GameServer server;
    WebGame game(server.players());
    WebServer web(game);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QVERIFY(web.listenFrom(QHostAddress::LocalHost, 0) != 0);
    Student sam(server.players().serverPort(), QStringLiteral("Sam"));
    QVERIFY(QTest::qWaitFor([&] { return sam.socket.state() == QAbstractSocket::ConnectedState; }));
    sam.join();
    QTRY_COMPARE(server.players().joinCount(), 1);

    QTemporaryDir shots(QDir::tempPath() + QStringLiteral("/tessarin-page-XXXXXX"));
    shots.setAutoRemove(false);
    const QString out = shots.filePath(QStringLiteral("page.json"));
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedChannels);
    browser.start(python, {QStringLiteral(TESSARIN_SOURCE_DIR "/pagelanguage.py"),
                           QStringLiteral("http://127.0.0.1:%1/").arg(web.port()), language, out,
                           shots.filePath(QStringLiteral("page-%1.png").arg(language))});
    QVERIFY(QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 150000));
    QCOMPARE(browser.exitCode(), 0);
    qInfo("Screenshot in %s", qPrintable(shots.path()));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject page = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(page[QStringLiteral("lang")].toString(), language.section(u'-', 0, 0));
    QCOMPARE(page[QStringLiteral("nameprompt")].toString(), prompt);
    QCOMPARE(page[QStringLiteral("joinbutton")].toString(), button);
    QCOMPARE(page[QStringLiteral("short")].toString(), shortName);
    QCOMPARE(page[QStringLiteral("taken")].toString(), taken);
    QCOMPARE(page[QStringLiteral("refused")].toString(), refused);
}

QTEST_MAIN(TestBrowserGame)
#include "tst_browsergame.moc"
