#include "scripteddialogs.h"
#include "scriptedmaster.h"

#include "ansitext.h"
#include "answerstrip.h"
#include "drawbox.h"
#include "form1.h"
#include "gameconnection.h"
#include "lastquestion.h"
#include "paths.h"
#include "playlist.h"
#include "rcvmessage.h"
#include "student.h"
#include "testinstallation.h"
#include "widescreen.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers like ScriptedDialogs; while "Do you really want to quit?" is open
// it waits, as a player thinking behind it would, until the point counter
// has moved on (or patience runs out).
class ThinkingDialogs : public ScriptedDialogs
{
public:
    student *screen = nullptr;
    QString counterWhenOpened;
    QString counterWhenClosed;
    bool moved = false;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons choices) override
    {
        if (screen && text == QStringLiteral("Do you really want to quit?")) {
            counterWhenOpened = screen->points->text();
            moved = QTest::qWaitFor([this] { return screen->points->text() != counterWhenOpened; }, patience);
            counterWhenClosed = screen->points->text();
        }
        return ScriptedDialogs::message(parent, icon, title, text, choices);
    }
};

// A student's window on the installation above and a scripted master on
// loopback, the window's boxes answered by a Dialogs.
template <class Dialogs>
struct Loopback {
    TestInstallation dir;
    ScriptedMaster master;
    Dialogs dialogs;
    Form1 form{dir.path()};

    bool ready(const QString &firstPicture = QStringLiteral("blank_picture"))
    {
        return makeInstallation(dir, firstPicture) && master.listen();
    }
    // Sends question 1; the game screen once it has opened (up to patience).
    student *firstQuestion()
    {
        master.send("Question 1");
        return QTest::qWaitFor([this] { return form.gameScreen() != nullptr; }, patience) ? form.gameScreen() : nullptr;
    }
};

}  // namespace

class TestStudentLoopback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeGame();
    void picturesKeepTheirShape();
    void quitQuestionGainsNoTime();
    void removal();
    void takenNameAsksAgain();
    void masterUnreachable();
    void portFromTheGameFile_data();
    void portFromTheGameFile();
    void connectionDropped();
    void connectionDroppedForGood();
    void standingsListEveryone_data();
    void standingsListEveryone();

private:
    // Joins slot 1 as Ann; the master has the connection and the join message.
    void join(Form1 &form, ScriptedDialogs &dialogs, ScriptedMaster &master);
};

void TestStudentLoopback::initTestCase()
{
    // The player's code and the game it joined are kept in the test user's settings.
    QStandardPaths::setTestModeEnabled(true);
    forgetJoinedGame();
    qputenv("TESSARIN_TIME_SCALE", "0.05");
}

void TestStudentLoopback::join(Form1 &form, ScriptedDialogs &dialogs, ScriptedMaster &master)
{
    dialogs.inputs = {QStringLiteral("Al"), QStringLiteral("Ann")};
    form.start();
    QCOMPARE(form.status->text(), QStringLiteral("There is a game in progress"));
    QCOMPARE(form.option[0]->text(), QStringLiteral("Join QUIZ"));
    QVERIFY(form.option[0]->isVisible());
    QVERIFY(!form.option[1]->isVisible());
    QTest::mouseClick(form.option[0], Qt::LeftButton);
    QCOMPARE(form.playerName(), QStringLiteral("Ann"));  // "Al" is too short: asked again
    QTRY_COMPARE_WITH_TIMEOUT(master.received, joinBytes(QStringLiteral("Ann")), patience);
    master.received.clear();
    QCOMPARE(form.stage(), Form1::Stage::Waiting);
    QCOMPARE(form.wait_label->text(), QStringLiteral("Waiting for the next question in \nQUIZ- 1\nANN"));
}

void TestStudentLoopback::standingsListEveryone_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestStudentLoopback::standingsListEveryone()
{
    QFETCH(QSize, size);
    const WideScreen wide(size);
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    join(game.form, game.dialogs, game.master);
    student *const screen = game.firstQuestion();
    QVERIFY(screen);
    verifyFillsScreen(screen, size, size.width() > 1024);
    QStringList names;
    QString title;
    connect(game.form.game(), &GameScreenEngine::standboxDrawn, this, [&](const DrawOps &ops) {
        for (const DrawOp &op : ops) {
            // The first column, the player's own row in yellow.
            const Rgb colour = op.text == "Ann" ? Colours::yellow : Colours::white;
            if (op.kind == DrawOp::Kind::Text && op.x == 0 && op.colour == colour)
                names << op.text;
            if (op.kind == DrawOp::Kind::Text && op.text.startsWith("Standings"))
                title = op.text;
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
    QTest::keyClick(screen->Command2, '1');
    QVERIFY(!game.master.takeAnswer().isEmpty());

    // 20 players, Ann the last of them: every one is listed, Ann in her colour.
    QByteArray stands = "StandsAnswer";
    QStringList expected{"Player"};
    for (int i = 1; i < 20; ++i) {
        stands += QStringLiteral("Player %1/%2/0/%1/*").arg(i).arg(2000 - 100 * i).toLatin1();
        expected << QStringLiteral("Player %1").arg(i);
    }
    stands += "Ann/-250/-250/20/*done";
    expected << "Ann";
    game.master.send(stands);
    QTRY_COMPARE_WITH_TIMEOUT(names, expected, patience);
    QCOMPARE(title, QStringLiteral("Standings - Top 20! ( 20 players)"));
    // The whole box, 20 rows and all, is on the screen.
    QVERIFY(screen->standbox->isVisible());
    const QRect box(screen->standbox->mapTo(screen, QPoint(0, 0)), screen->standbox->size());
    QVERIFY(QRect(QPoint(0, 0), size).contains(box));
    const QString folder = qEnvironmentVariable("TESSARIN_SHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(screen->grab().save(
            QDir(folder).filePath(QStringLiteral("standings-%1x%2.png").arg(size.width()).arg(size.height()))));
}

void TestStudentLoopback::wholeGame()
{
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    QSignalSpy ended(&game.form, &Form1::ended);
    join(game.form, game.dialogs, game.master);

    student *const screen = game.firstQuestion();
    QVERIFY(screen);
    QSignalSpy standings(game.form.game(), &GameScreenEngine::standboxDrawn);
    QVERIFY(!game.form.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
    QVERIFY(!screen->picbox[4]->isVisible());  // "*****" is no answer
    QCOMPARE(screen->picbox[2]->text(), QStringLiteral(" 3  Robin"));
    QTest::keyClick(screen->Command2, '3');
    const QString first = screen->pospoints->text();
    QVERIFY(!first.isEmpty());
    QCOMPARE(game.master.takeAnswer(), QStringLiteral("Answer/Ann/%1/%1/").arg(first).toLatin1());
    QCOMPARE(screen->Point_Total->text(), first);

    // Standings and the next question in one write: the question must not be lost.
    game.master.send(QStringLiteral("StandsAnswerAnn/%1/%1/1/*Bob/0/0/2/*done").arg(first).toLatin1() + "Question 2");
    // The standings are shown, then question 2 starts at once.
    QTRY_VERIFY_WITH_TIMEOUT(standings.count() > 0, patience);
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[0]->isVisible(), patience);
    QCOMPARE(game.form.game()->currentQuestion(), 2);
    QTest::keyClick(screen->Command2, '1');
    game.master.send("MessageWell done0");
    QTRY_VERIFY_WITH_TIMEOUT(game.form.messageWindow()->isVisible(), patience);
    QCOMPARE(game.form.messageWindow()->txtthemessage->toPlainText(), QStringLiteral("Well done"));
    QCOMPARE(game.form.messageWindow()->windowTitle(), QStringLiteral("Ann"));
    const qint64 second = first.toLongLong() - 250;
    QCOMPARE(game.master.takeAnswer(), QStringLiteral("Answer/Ann/%1/-250/").arg(second).toLatin1());
    QVERIFY(!game.form.messageWindow()->isVisible());

    game.master.send(QStringLiteral("StandsAnswerAnn/%1/-250/1/*Bob/0/0/2/*done").arg(second).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(screen->standbox->isVisible(), patience);
    game.master.send("Question 3");
    lastquestion *wager = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((wager = screen->findChild<lastquestion *>()) != nullptr, patience);
    QCOMPARE(wager->wagerbox->text(), QString::number(second));
    QTest::keyClicks(wager->wagerbox, QStringLiteral("300"));
    const qint64 wagered = std::min<qint64>(300, second);
    QCOMPARE(wager->wagerbox->text(), QString::number(wagered));
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->points->text(), QString::number(wagered));
    QTest::keyClick(screen->Command2, '3');
    const QString last = screen->pospoints->text();
    const qint64 total = second + last.toLongLong();
    QCOMPARE(game.master.takeAnswer(), QStringLiteral("Answer/Ann/%1/%2/").arg(total).arg(last).toLatin1());

    game.master.send(QStringLiteral("StandsAnswerAnn/%1/%2/1/*done").arg(total).arg(last).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(screen->standbox->isVisible(), patience);
    QCOMPARE(ended.count(), 0);
    game.master.send("End of game");
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, patience);
    QVERIFY(!screen->isVisible());
}

// A 240x160 picture is as wide as its box and two thirds as high, on the
// full-size screen before the answers and beside them.
void TestStudentLoopback::picturesKeepTheirShape()
{
    Loopback<ScriptedDialogs> game;
    const QString folder = Paths::pictureFolder(Paths::questionsFolder(game.dir.path()), QStringLiteral("birds.que"));
    QImage wide(240, 160, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    QVERIFY(QDir().mkpath(folder) && wide.save(QDir(folder).filePath(QStringLiteral("wide.png"))));
    QVERIFY(game.ready(QStringLiteral("wide.png")));
    join(game.form, game.dialogs, game.master);
    student *const screen = game.firstQuestion();
    QVERIFY(screen);
    const auto keepsShape = [screen] {
        const QSize shown = screen->imgpic->size();
        return screen->imgpic->isVisible() && std::abs(shown.width() * 2 - shown.height() * 3) <= 3;
    };
    QTRY_VERIFY_WITH_TIMEOUT(screen->imgpic->isVisible() && !screen->picbox[0]->isVisible(), patience);
    QVERIFY2(keepsShape(), qPrintable(QStringLiteral("%1x%2").arg(screen->imgpic->width()).arg(screen->imgpic->height())));
    const QRect large = screen->imgpic->geometry();
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
    QVERIFY(screen->imgpic->geometry() != large);  // now beside the answers
    QVERIFY(keepsShape());
}

void TestStudentLoopback::quitQuestionGainsNoTime()
{
    Loopback<ThinkingDialogs> game;
    QVERIFY(game.ready());
    join(game.form, game.dialogs, game.master);
    student *const screen = game.firstQuestion();
    QVERIFY(screen);
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);

    // The counter runs on behind the question; after No an answer takes the counter's value then.
    game.dialogs.screen = screen;
    game.dialogs.buttons = {QMessageBox::No};
    QTest::keyClick(screen->Command2, Qt::Key_Escape);
    QCOMPARE(game.dialogs.shown.last().text, QStringLiteral("Do you really want to quit?"));
    QVERIFY(game.dialogs.moved);
    QVERIFY(game.dialogs.counterWhenClosed != game.dialogs.counterWhenOpened);
    QTest::keyClick(screen->Command2, '3');
    const QString points = screen->pospoints->text();
    QCOMPARE(points, screen->points->text());
    QVERIFY(points.toInt() < game.dialogs.counterWhenOpened.toInt());
    QCOMPARE(game.master.takeAnswer(), QStringLiteral("Answer/Ann/%1/%1/").arg(points).toLatin1());
}

void TestStudentLoopback::removal()
{
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    QSignalSpy ended(&game.form, &Form1::ended);
    join(game.form, game.dialogs, game.master);
    const qsizetype boxes = game.dialogs.shown.size();
    // As a master turns away a player: the message, then the connection closed.
    game.master.send("MessageGood bye1");
    game.master.peer->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(game.form.messageWindow()->isVisible(), patience);
    QCOMPARE(game.form.messageWindow()->txtthemessage->toPlainText(),
             QStringLiteral("Good bye\nYou are being removed from the game"));
    QCOMPARE(ended.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, patience);
    // The message was not pulled away as a lost connection.
    QCOMPARE(game.dialogs.shown.size(), boxes);
}

// A taken name brings the player back to the name box with the reason, and
// the new name joins; the program used to end there.
void TestStudentLoopback::takenNameAsksAgain()
{
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    QSignalSpy ended(&game.form, &Form1::ended);
    join(game.form, game.dialogs, game.master);
    game.master.received.clear();
    game.dialogs.inputs = {QStringLiteral("Bea")};
    game.master.send("MessageThe name Ann is taken in this game1");
    game.master.peer->disconnectFromHost();
    // The new name, then the player's code that lets it come back later.
    QTRY_VERIFY_WITH_TIMEOUT(game.master.received.startsWith("BeaKey/"), patience);
    QVERIFY(game.dialogs.shown.last().text.startsWith(QStringLiteral("The name Ann is taken in this game\n")));
    QCOMPARE(game.form.stage(), Form1::Stage::Waiting);
    QCOMPARE(game.form.playerName(), QStringLiteral("Bea"));
    QVERIFY(game.form.wait_label->isVisible());
    QVERIFY(!game.form.messageWindow()->isVisible());
    QCOMPARE(ended.count(), 0);
}

void TestStudentLoopback::masterUnreachable()
{
    TestInstallation dir;
    QVERIFY(makeInstallation(dir));
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    qputenv("TESSARIN_PORT", QByteArray::number(closedPort));
    ScriptedDialogs dialogs;
    dialogs.inputs = {QStringLiteral("Ann")};
    Form1 form(dir.path());
    form.start();
    QTest::mouseClick(form.option[0], Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.stage(), Form1::Stage::Choosing, patience);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Cannot join the game"));
    QVERIFY(dialogs.shown.last().text.contains(QStringLiteral("\"QUIZ\"")));
    QVERIFY(form.option[0]->isVisible());
    QVERIFY(!form.wait_label->isVisible());
}

void TestStudentLoopback::portFromTheGameFile_data()
{
    QTest::addColumn<QString>("addressLine");  // %1: the master's port
    QTest::addColumn<bool>("joins");
    QTest::newRow("address and port") << "127.0.0.1:%1" << true;
    QTest::newRow("port out of range") << "127.0.0.1:0" << false;
}

// A master that could not have the usual port names its own on line 2 of
// game.txt; the student joins it there, whatever port it would use otherwise.
void TestStudentLoopback::portFromTheGameFile()
{
    QFETCH(QString, addressLine);
    QFETCH(bool, joins);
    TestInstallation dir;
    QVERIFY(makeInstallation(dir));
    QTcpServer master;
    QVERIFY(master.listen(QHostAddress::LocalHost, 0));
    qputenv("TESSARIN_PORT", QByteArray::number(master.serverPort() == 65535 ? 65534 : master.serverPort() + 1));
    QVERIFY(AnsiText::writeLines(dir.filePath(QStringLiteral("gamedata/game1/game.txt")),
                                 {QStringLiteral("QUIZ- 1"), addressLine.arg(master.serverPort()),
                                  QStringLiteral("  Created by Teacher")}));
    ScriptedDialogs dialogs;
    dialogs.inputs = {QStringLiteral("Ann")};
    Form1 form(dir.path());
    form.start();
    QTest::mouseClick(form.option[0], Qt::LeftButton);
    if (joins) {
        QVERIFY(master.waitForNewConnection(patience));
        QTcpSocket *peer = master.nextPendingConnection();
        QByteArray received;
        QTRY_VERIFY2_WITH_TIMEOUT((received += peer->readAll()) == joinBytes(QStringLiteral("Ann")), received.constData(), patience);
        QCOMPARE(form.stage(), Form1::Stage::Waiting);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(form.stage(), Form1::Stage::Choosing, patience);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Cannot join the game"));
    QVERIFY2(dialogs.shown.last().text.contains(QStringLiteral("127.0.0.1:0")), qPrintable(dialogs.shown.last().text));
}

// A dropped connection pauses the game on the student's screen, which keeps
// trying to come back with the player's name and code; the master takes it
// back with the total it holds.
void TestStudentLoopback::connectionDropped()
{
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    join(game.form, game.dialogs, game.master);
    student *screen = game.firstQuestion();
    QVERIFY(screen);
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
    const QString code = PlayerCode::code(settings);
    QTcpSocket *old = game.master.peer;
    old->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(screen->status->text().startsWith(QStringLiteral("Game paused: waiting for the teacher (")),
                             patience);
    QCOMPARE(game.form.stage(), Form1::Stage::Playing);
    QVERIFY(game.form.gameScreen() == screen);
    QTRY_VERIFY_WITH_TIMEOUT(game.master.peer != old, patience);
    QTRY_COMPARE_WITH_TIMEOUT(game.master.received, Protocol::rejoinMessage(QStringLiteral("Ann"), code), patience);
    game.master.received.clear();
    game.master.send(Protocol::rejoinedMessage(1234));
    QTRY_COMPARE_WITH_TIMEOUT(screen->Point_Total->text(), QStringLiteral("1234"), patience);
    QCOMPARE(screen->status->text(), QStringLiteral("Back in the game"));
    QCOMPARE(game.form.stage(), Form1::Stage::Playing);
}

// A master that does not come back within the bound: the game has ended, and
// the list of games is there again.
void TestStudentLoopback::connectionDroppedForGood()
{
    Loopback<ScriptedDialogs> game;
    QVERIFY(game.ready());
    join(game.form, game.dialogs, game.master);
    QVERIFY(game.firstQuestion());
    game.form.connection()->setReturnTimes(100, 1500);
    game.master.server.close();
    game.master.peer->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(game.form.stage(), Form1::Stage::Choosing, patience);
    QCOMPARE(game.dialogs.shown.last().title, QStringLiteral("Game ended"));
    QVERIFY(game.form.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(game.form.gameScreen() == nullptr, patience);
}

QTEST_MAIN(TestStudentLoopback)
#include "tst_studentloopback.moc"
