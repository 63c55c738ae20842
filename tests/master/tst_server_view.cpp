#include "gameserverview.h"
#include "joinpanel.h"
#include "master.h"
#include "stopsignal.h"
#include "unfinishedwindow.h"
#include "playercomm.h"
#include "resultsprintform.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "testinstallation.h"
#include "testlanguages.h"
#include "tst_serverstudent.h"
#include "networksettings.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

// The results files in a folder.
QStringList resultFiles(const QString &folder)
{
    return QDir(folder).entryList({"*.csv"}, QDir::Files);
}

}  // namespace

// The game server on the main screen: what the teacher sees and does.
class TestServerView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeGameOnTheScreen();
    void endedGameIsNoLongerOffered_data();
    void endedGameIsNoLongerOffered();
    void slotFilesStayEnglish_data() { TestLanguages::addRows(); }
    void slotFilesStayEnglish();
    void exitWithoutSlotEndsTheRun();
    void exitBeforeTheStart();
    void playerMessages();
    void removalAddressesThePlayerOfItsWindow();
    void resultsKeptWhenTheTeacherDeclines();
    void resultsThatCannotBeSavedDoNotStopTheEnd();
    void refusedPortsAreExplainedAndNothingIsAnnounced();
    void joinAddressForBrowsers();
    void webPortTakenSaysSoInOneLine();
    void crashedGameIsResumed();
    void systemStopKeepsTheGame();

private:
    std::unique_ptr<Student> join(const QString &name);
    // Ann answers every question of a three-question game right, Bob wrong;
    // the clock runs to the end of the game.
    void playThreeQuestions();
    QString resultsFolder() const { return dir->filePath("results"); }
    QString text(const char *label) const { return master->findChild<QLabel *>(label)->text(); }
    QListWidget *list() const { return master->findChild<QListWidget *>("standlist"); }
    QString slotFile(const QString &name) const { return dir->filePath("gamedata/game1/" + name); }

    std::unique_ptr<TestInstallation> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Master> master;
    GameServerView *view = nullptr;
};

void TestServerView::init()
{
    dir = std::make_unique<TestInstallation>();
    QVERIFY(dir->isValid());
    dialogs = std::make_unique<ScriptedDialogs>();
    // Results go into the test's folder, never into the documents folder.
    qputenv("TESSARIN_RESULTS_DIR", resultsFolder().toLocal8Bit());
    MasterOptions options;
    options.programFolder = dir->path();
    master = std::make_unique<Master>(options);
    view = new GameServerView(*master, master.get());
    QVERIFY(master->load());
    QCOMPARE(master->state().slot, 1);
    QVERIFY(dir->announce(1, "ROCK", "127.0.0.1"));
    QVERIFY(view->listen({0}));
    QVERIFY(view->server().players().isListening());
}

void TestServerView::cleanup()
{
    master.reset();
    dialogs.reset();
    dir.reset();
}

std::unique_ptr<Student> TestServerView::join(const QString &name)
{
    auto student = std::make_unique<Student>(view->server().players().serverPort(), name);
    const int joins = view->server().players().joinCount();
    if (!QTest::qWaitFor([&] { return student->socket.state() == QAbstractSocket::ConnectedState; }))
        return nullptr;
    student->join();
    if (!QTest::qWaitFor([&] { return view->server().players().joinCount() > joins; }))
        return nullptr;
    return student;
}

void TestServerView::wholeGameOnTheScreen()
{
    auto ann = join("Ann");
    auto bob = join("Bob");
    QVERIFY(ann && bob);
    QCOMPARE(list()->item(0)->text(), QStringLiteral("Ann has joined the game"));
    ann->step = 800;
    bob->step = 1000;

    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    view->sendquestion();
    QCOMPARE(text("Question_NUmber"), QStringLiteral("Question  1"));
    QCOMPARE(text("gametime"), QStringLiteral("00:00"));
    QCOMPARE(text("timeleft"), QStringLiteral(" 38 seconds left"));
    QVERIFY(text("tempquest").startsWith(" 1) Q1?"));
    QVERIFY(master->findChild<QLabel *>("tempquest")->isVisibleTo(master.get()));
    view->chktcpconnections();
    QCOMPARE(text("currentnumplayers"), QStringLiteral(" 2 Players connected"));

    master->mnupause->trigger();
    QVERIFY(view->server().clock().isPaused());
    QVERIFY(master->mnucontinue->isEnabled() && !master->mnupause->isEnabled());
    view->sendquestion();
    QCOMPARE(text("timeleft"), QStringLiteral(" 38 seconds left"));
    master->mnucontinue->trigger();
    QCOMPARE(text("timeleft"), QStringLiteral(" 37 seconds left"));

    QTRY_VERIFY(view->server().players().hasAnswered(1) && view->server().players().hasAnswered(2));
    while (view->server().clock().tickInCycle() != QuestionClock::standingsSecond)
        view->sendquestion();
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->item(0)->text(), Standings::listLine(PlayerEntry{"Bob", 1000, 1000, 2}));

    dialogs->buttons = {QMessageBox::Yes};
    QSignalSpy ended(master.get(), &Master::programEnded);
    while (view->server().clock().isRunning())
        view->sendquestion();
    QTRY_VERIFY(master->resultsWindow());
    QCOMPARE(dialogs->texts().last(), QStringLiteral("Would you like to view the results of this game?"));
    QTRY_VERIFY(ann->received.endsWith("END"));
    QCOMPARE(bytesOf(slotFile("topic.txt")), QByteArray("No Game\r\n"));
    QCOMPARE(bytesOf(slotFile("general.txt")), QByteArray("No Game\r\n"));
    // The slot is freed with the other slot files, before the results are shown.
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    const QStringList lines = master->resultsWindow()->results->toPlainText().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith("Bob "));
    // The results were kept before the question, and the window says where.
    const QStringList files = resultFiles(resultsFolder());
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(" ROCK- 1.csv"), qPrintable(files.first()));
    const QString path = QDir(resultsFolder()).filePath(files.first());
    QCOMPARE(master->resultsWindow()->lblsaved->text(), "Results saved as " + QDir::toNativeSeparators(path));
    QCOMPARE(master->findChild<QLabel *>("status")->toolTip(), "Results saved as " + QDir::toNativeSeparators(path));
    // The answers to questions 2 and 3 never came: no points there.
    QVERIFY(bytesOf(path).endsWith("\r\n1,Bob,1000,1000,0,0\r\n2,Ann,800,800,0,0\r\n"));

    master->resultsWindow()->Command3->click();
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    QCOMPARE(ended.count(), 1);
}

// While the teacher reads the results, the ended game is offered to nobody:
// its slot is free (and may be taken by another master, whose game this one
// leaves alone), a student who joins all the same is told that the game is
// over, and closing the results window with its close box ends the run as
// "&Quit" does, as "E&xit" on the main screen does, without another question.
void TestServerView::endedGameIsNoLongerOffered_data()
{
    QTest::addColumn<bool>("closeBox");  // else "E&xit"
    QTest::newRow("close box") << true;
    QTest::newRow("Exit") << false;
}

void TestServerView::endedGameIsNoLongerOffered()
{
    QFETCH(bool, closeBox);
    // Kept deep down: the status line leaves out the middle of the folder.
    const QString deep = dir->filePath("the results of every class of the school year/kept by the teacher in charge");
    qputenv("TESSARIN_RESULTS_DIR", deep.toLocal8Bit());
    dialogs->buttons = {QMessageBox::Yes};
    QSignalSpy ended(master.get(), &Master::programEnded);
    playThreeQuestions();
    QTRY_VERIFY(master->resultsWindow());
    const QStringList files = resultFiles(deep);
    QCOMPARE(files.size(), 1);
    QLabel *status = master->findChild<QLabel *>("status");
    QVERIFY2(status->text().startsWith("Results saved as ") &&
                 status->text().endsWith(QDir::separator() + files.first()) &&
                 status->text().contains(QChar(0x2026)),
             qPrintable(status->text()));
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width());
    QCOMPARE(status->toolTip(), "Results saved as " + QDir::toNativeSeparators(QDir(deep).filePath(files.first())));

    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    QVERIFY(!master->mnuChoose->isEnabled() && !master->mnustrt->isEnabled());
    const int joins = view->server().players().joinCount();

    Student late(view->server().players().serverPort(), "Late");
    QTRY_COMPARE(late.socket.state(), QAbstractSocket::ConnectedState);
    late.join();
    QTRY_COMPARE(late.received, QStringList{"MessageSorry, this game is over1"});
    QTRY_COMPARE(late.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(view->server().players().joinCount(), joins);
    for (int row = 0; row < list()->count(); ++row)
        QVERIFY(!list()->item(row)->text().startsWith("Late"));

    // Another master takes the free slot meanwhile.
    QVERIFY(dir->announce(1, "SEA", "10.0.0.9"));
    QVERIFY(GameSlot(dir->path(), 1).writeTopic({"SEA"}));
    const QByteArray other = bytesOf(slotFile("game.txt"));
    const QByteArray otherTopic = bytesOf(slotFile("topic.txt"));
    dialogs->shown.clear();
    if (closeBox) {
        master->resultsWindow()->close();
        QTRY_VERIFY(!master->resultsWindow());
    } else {
        master->mnuquit->trigger();
    }
    QCOMPARE(ended.count(), 1);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(bytesOf(slotFile("game.txt")), other);
    QCOMPARE(bytesOf(slotFile("topic.txt")), otherTopic);
}

// A teacher's language reaches the windows, never the slot files that the
// students' programs read: the ended game leaves them as an English one does.
void TestServerView::slotFilesStayEnglish()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    dialogs->buttons = {QMessageBox::Yes};
    playThreeQuestions();
    QTRY_VERIFY(master->resultsWindow());
    QCOMPARE(bytesOf(slotFile("topic.txt")), QByteArray("No Game\r\n"));
    QCOMPARE(bytesOf(slotFile("general.txt")), QByteArray("No Game\r\n"));
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
}

void TestServerView::exitWithoutSlotEndsTheRun()
{
    // A master that found both slots taken owns none.
    QVERIFY(dir->announce(2, "SEA"));
    Master second(MasterOptions{dir->path()});
    new GameServerView(second, &second);
    QVERIFY(second.load());
    QCOMPARE(second.state().slot, 0);
    QCOMPARE(second.state().gamesInProgress, 2);
    dialogs->shown.clear();
    QSignalSpy ended(&second, &Master::programEnded);
    second.mnuquit->trigger();
    QCOMPARE(ended.count(), 1);
    QVERIFY(dialogs->shown.isEmpty());
}

void TestServerView::exitBeforeTheStart()
{
    auto ann = join("Ann");
    QVERIFY(ann);
    QSignalSpy ended(master.get(), &Master::programEnded);
    dialogs->buttons = {QMessageBox::Cancel};
    master->mnuquit->trigger();
    QCOMPARE(ended.count(), 0);
    dialogs->buttons = {QMessageBox::Ok};
    master->mnuquit->trigger();
    QCOMPARE(dialogs->texts(), (QStringList{"This will end the current game?", "This will end the current game?"}));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!master->resultsWindow());
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    // The program ends right away; the player is told all the same.
    master.reset();
    QTRY_COMPARE(ann->received, QStringList{"END"});
    QCOMPARE(ann->socket.error(), QAbstractSocket::RemoteHostClosedError);
}

void TestServerView::playerMessages()
{
    auto ann = join("Ann");
    auto markup = join("<b>Zoe");
    auto cid = join("Cid");
    QVERIFY(ann && markup && cid);

    // A double click on the second line addresses the second player who joined.
    QListWidget *list = this->list();
    list->setCurrentRow(1);
    view->openPlayercomm(1);
    Playercomm *window = view->playerMessageWindow();
    QVERIFY(window);
    QCOMPARE(window->txtPlayername->text(), QStringLiteral("<b>Zoe"));
    QCOMPARE(window->txtPlayername->textFormat(), Qt::PlainText);
    QCOMPARE(window->socketnum->text(), QStringLiteral("2"));
    window->txtmessage->setText("Hello");
    QTest::keyClick(window->txtmessage, Qt::Key_Return);
    QTRY_COMPARE(markup->received, QStringList{"MessageHello0"});

    // Removing the first player: the others stay, in the removal layout.
    list->setCurrentRow(0);
    view->openPlayercomm(0);
    window = view->playerMessageWindow();
    window->chkremoveply->setChecked(true);
    window->txtmessage->setText("Bye");
    window->cmdOK->click();
    QTRY_COMPARE(ann->received, QStringList{"MessageBye1"});
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), Standings::removalLine(PlayerEntry{"<b>Zoe", 0, 0, 2}));
    QCOMPARE(list->item(1)->text(), Standings::removalLine(PlayerEntry{"Cid", 0, 0, 3}));

    // A player who has left.
    cid->socket.disconnectFromHost();
    QTRY_VERIFY(!view->server().players().isConnected(3));
    view->openPlayercomm(1);
    QCOMPARE(view->playerMessageWindow()->txtPlayername->text(), QStringLiteral("Cid"));
    view->playerMessageWindow()->cmdOK->click();
    QCOMPARE(dialogs->texts().last(), QStringLiteral("This player is no longer in the game"));
}

// The window addresses the player it names. The list is rebuilt and
// reordered at every standings step while the window stays open, and the
// teacher's selection may rest on another line by then: after the last step
// the removal must take the named player out of the list, the final
// standings and the results file, and nobody else.
void TestServerView::removalAddressesThePlayerOfItsWindow()
{
    auto ann = join("Ann");
    auto bob = join("Bob");
    auto cid = join("Cid");
    QVERIFY(ann && bob && cid);
    ann->step = 100;
    bob->step = 800;
    cid->step = 500;
    dialogs->buttons = {QMessageBox::Yes};
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    view->chktcpconnections();
    // Ann's window, opened while her line heads the list in join order.
    list()->setCurrentRow(0);
    view->openPlayercomm(0);
    const QPointer<Playercomm> window = view->playerMessageWindow();
    QVERIFY(window);
    QCOMPARE(window->txtPlayername->text(), QStringLiteral("Ann"));

    QSignalSpy counted(&view->server(), &GameServer::questionCounted);
    QuestionClock &clock = view->server().clock();
    while (counted.count() < 3) {
        view->sendquestion();
        QTRY_VERIFY(!clock.isWaitingForAnswers());
    }
    QVERIFY(clock.isRunning());
    QCOMPARE(list()->item(0)->text(), Standings::listLine(PlayerEntry{"Bob", 2400, 800, 2}));
    list()->setCurrentRow(0);
    QVERIFY(window);
    window->chkremoveply->setChecked(true);
    window->txtmessage->setText("Bye");
    window->cmdOK->click();
    QTRY_VERIFY(ann->received.contains("MessageBye1"));
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->item(0)->text(), Standings::removalLine(PlayerEntry{"Bob", 2400, 800, 2}));
    QCOMPARE(list()->item(1)->text(), Standings::removalLine(PlayerEntry{"Cid", 1500, 500, 3}));

    while (clock.isRunning())
        view->sendquestion();
    QTRY_VERIFY(master->resultsWindow());
    QVERIFY(bob->received.filter("Message").isEmpty() && cid->received.filter("Message").isEmpty());
    const QString shown = master->resultsWindow()->results->toPlainText();
    // Ann leaves the standings; her answers keep an unranked row, marked as left.
    QVERIFY2(shown.startsWith("Bob ") && shown.contains("\nCid ")
                 && shown.section(u'\n', 2, 2).startsWith(QStringLiteral("Ann (left after question 3)")),
             qPrintable(shown));
    const QStringList files = resultFiles(resultsFolder());
    QCOMPARE(files.size(), 1);
    const QByteArray csv = bytesOf(QDir(resultsFolder()).filePath(files.first()));
    QVERIFY2(csv.endsWith("\r\n1,Bob,2400,800,800,800,\r\n2,Cid,1500,500,500,500,\r\n,Ann,300,100,100,100,3\r\n"),
             csv.constData());
}

void TestServerView::playThreeQuestions()
{
    auto ann = join("Ann");
    auto bob = join("Bob");
    QVERIFY(ann && bob);
    ann->step = 800;
    // Wrong twice; wrong again on the last question, which brings a negative
    // total back to 0 (the wager rule).
    bob->steps = {-250, -250, 500};
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    view->chktcpconnections();
    QuestionClock &clock = view->server().clock();
    while (clock.isRunning()) {
        view->sendquestion();
        QTRY_VERIFY(!clock.isWaitingForAnswers());
    }
    QTRY_VERIFY(ann->received.endsWith("END") && bob->received.endsWith("END"));
}

void TestServerView::resultsKeptWhenTheTeacherDeclines()
{
    dialogs->buttons = {QMessageBox::No};
    QSignalSpy ended(master.get(), &Master::programEnded);
    playThreeQuestions();
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!master->resultsWindow());
    QCOMPARE(dialogs->texts(), QStringList{"Would you like to view the results of this game?"});

    const QStringList files = resultFiles(resultsFolder());
    QCOMPARE(files.size(), 1);
    const QString path = QDir(resultsFolder()).filePath(files.first());
    // The status line names the file whole; a long folder gives way in its middle.
    const QString shown = text("status");
    QVERIFY2(shown.startsWith("Results saved as ") && shown.endsWith(QDir::separator() + files.first()),
             qPrintable(shown));
    QLabel *status = master->findChild<QLabel *>("status");
    QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->contentsRect().width() ||
            shown == "Results saved as " + QDir::toNativeSeparators(path));
    QCOMPARE(status->toolTip(), "Results saved as " + QDir::toNativeSeparators(path));
    QCOMPARE(bytesOf(path), QByteArray("\xEF\xBB\xBFRank,Name,Total,Question 1: Q1?,Question 2: Q2?,Question 3: Q3?\r\n"
                                       "1,Ann,2400,800,800,800\r\n"
                                       "2,Bob,0,-250,-250,500\r\n"));
}

void TestServerView::resultsThatCannotBeSavedDoNotStopTheEnd()
{
    // A file stands where the results folder should be.
    QFile blocker(resultsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs->buttons = {QMessageBox::Yes};
    playThreeQuestions();
    QTRY_VERIFY(master->resultsWindow());
    QCOMPARE(dialogs->shown.size(), 2);
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Results not saved"));
    QVERIFY(dialogs->shown[0].text.startsWith("The results of this game could not be saved in\n"));
    QCOMPARE(dialogs->shown[1].title, QStringLiteral("Print Results"));
    QVERIFY(master->resultsWindow()->lblsaved->text().startsWith("The results could not be saved ("));

    // Saved where the teacher chooses instead.
    const QString chosen = dir->filePath("elsewhere");
    dialogs->files = {chosen};
    master->resultsWindow()->cmdsavecsv->click();
    QVERIFY(bytesOf(chosen + ".csv").contains("\r\n1,Ann,2400,800,800,800\r\n"));
    QCOMPARE(master->resultsWindow()->lblsaved->text(), "Results saved as " + QDir::toNativeSeparators(chosen + ".csv"));
    QSignalSpy ended(master.get(), &Master::programEnded);
    master->resultsWindow()->Command3->click();
    QCOMPARE(ended.count(), 1);
}

// When no port can be had the teacher is told what to do, and the slot does
// not announce a game that nobody could join.
void TestServerView::refusedPortsAreExplainedAndNothingIsAnnounced()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::AnyIPv4, 0));
    qputenv("TESSARIN_PORT", QByteArray::number(taken.serverPort()));
    GameServerView refused(*master);
    const QByteArray before = bytesOf(slotFile("game.txt"));
    QVERIFY(!master->announcegame(3, QStringLiteral("Ms Vale"), GameSetup::AnswerTime::Medium));
    qunsetenv("TESSARIN_PORT");
    QVERIFY(!refused.server().players().isListening());
    QCOMPARE(bytesOf(slotFile("game.txt")), before);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Players cannot join"));
    QVERIFY2(dialogs->shown[0].text.contains(QStringLiteral("port %1: ").arg(taken.serverPort())),
             qPrintable(dialogs->shown[0].text));
    QVERIFY(dialogs->shown[0].text.contains(QStringLiteral("another master is still running")));
}

void TestServerView::joinAddressForBrowsers()
{
    // Set up: the address with its code, beside the list, until a click hides it.
    auto *panel = master->findChild<JoinPanel *>(QStringLiteral("joinpanel"));
    QVERIFY(panel && panel->isVisibleTo(master.get()));
    QCOMPARE(panel->address(), QStringLiteral("http://%1:%2")
                                   .arg(NetworkSettings::hostAddress())
                                   .arg(view->webServer().port()));
    QVERIFY(panel->code().size() >= 21);
    QVERIFY(!panel->geometry().intersects(master->findChild<QListWidget *>(QStringLiteral("standlist"))->geometry()));
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(!panel->isVisibleTo(master.get()));
}

void TestServerView::webPortTakenSaysSoInOneLine()
{
    // Every port the web server would try is taken: one line, and the game goes on.
    std::vector<std::unique_ptr<QTcpServer>> taken;
    quint16 first = 0;
    // Below the range the system takes client ports from, which a busy machine fills.
    for (int base = 20000; base < 32000 && taken.size() < std::size_t(WebServer::portsTried); base += 97) {
        taken.clear();
        first = quint16(base);
        for (int i = 0; i < WebServer::portsTried; ++i) {
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(QHostAddress::AnyIPv4, quint16(base + i)))
                break;
            taken.push_back(std::move(server));
        }
    }
    QCOMPARE(int(taken.size()), WebServer::portsTried);
    qputenv("TESSARIN_WEB_PORT", QByteArray::number(first));
    MasterOptions options;
    options.programFolder = dir->path();
    master.reset();
    master = std::make_unique<Master>(options);
    view = new GameServerView(*master, master.get());
    QVERIFY(master->load());
    QVERIFY(view->listen({0}));
    qunsetenv("TESSARIN_WEB_PORT");
    auto *panel = master->findChild<JoinPanel *>(QStringLiteral("joinpanel"));
    QVERIFY(panel->isVisibleTo(master.get()));
    QVERIFY(panel->address().isEmpty());
    QVERIFY(panel->problem().startsWith(QStringLiteral("Browsers cannot join")));
    QVERIFY(!panel->problem().contains(u'\n'));
    QVERIFY(view->server().players().isListening());
}

// A master that dies in the middle of question 2: started again, it offers
// the unfinished game; resumed on the same port, the student comes back with
// its code and its total, question 2 is played again from its start, and the
// results are those of the game played without the crash.
void TestServerView::crashedGameIsResumed()
{
    const QString journals = dir->filePath("journals");
    qputenv("TESSARIN_JOURNAL_DIR", journals.toLocal8Bit());
    auto ann = join("Ann");
    QVERIFY(ann);
    ann->socket.write(Protocol::keyMessage("annscode1"));
    QTRY_COMPARE(view->server().players().key(1), QStringLiteral("annscode1"));
    ann->steps = {800, 900, 1000};
    const quint16 port = view->server().players().serverPort();
    QVERIFY(dir->announce(1, "ROCK", NetworkSettings::addressLine(QStringLiteral("127.0.0.1"), port)));
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    QuestionClock &clock = view->server().clock();
    while (clock.currentQuestion() < 2 || clock.tickInCycle() < 5) {
        view->sendquestion();
        QTRY_VERIFY(!clock.isWaitingForAnswers());
    }
    QTRY_VERIFY(view->server().players().hasAnswered(1));  // its answer to question 2, never counted
    master.reset();  // the crash: nothing ends, nothing is freed

    master = std::make_unique<Master>(MasterOptions{dir->path()});
    view = new GameServerView(*master, master.get());
    QVERIFY(master->load());
    UnfinishedWindow *window = master->unfinishedWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Unfinished Game"));
    QVERIFY2(window->lblgame->text().contains("1 of its 3 questions"), qPrintable(window->lblgame->text()));
    QVERIFY(window->cmdresume->isVisibleTo(window));
    window->cmdresume->click();
    QVERIFY(master->state().running);
    QCOMPARE(view->server().players().serverPort(), port);
    QCOMPARE(text("status"), QStringLiteral("The game goes on: question 2, which was running, is played again from its start."));

    // Nobody else takes Ann's name; Ann comes back with hers.
    auto taker = std::make_unique<Student>(port, "Ann");
    QTRY_COMPARE(taker->socket.state(), QAbstractSocket::ConnectedState);
    taker->join();
    QTRY_COMPARE(taker->received, QStringList{"MessageThe name Ann is taken in this game1"});
    auto back = std::make_unique<Student>(port, "Ann");
    QTRY_COMPARE(back->socket.state(), QAbstractSocket::ConnectedState);
    back->socket.write(Protocol::rejoinMessage("Ann", "annscode1"));
    QTRY_COMPARE(back->received, QStringList{"Rejoined/800/"});
    back->total = 800;
    back->steps = {800, 900, 1000};

    dialogs->buttons = {QMessageBox::No};
    QuestionClock &resumed = view->server().clock();
    while (resumed.isRunning()) {
        view->sendquestion();
        QTRY_VERIFY(!resumed.isWaitingForAnswers());
    }
    QTRY_VERIFY(back->received.endsWith("END"));
    QVERIFY(back->received.contains("Q2"));
    const QStringList files = resultFiles(resultsFolder());
    QCOMPARE(files.size(), 1);
    QVERIFY(bytesOf(QDir(resultsFolder()).filePath(files.first())).endsWith("\r\n1,Ann,2700,800,900,1000\r\n"));
    // The game has ended: its journal is gone.
    QVERIFY(QDir(journals).entryList(QDir::Files).isEmpty());
}

// SIGTERM (a logout, a shutdown) ends the master as "E&xit" does, without
// asking: the slot is freed; a running game is kept in its journal and its
// players are not told the end, so that they wait for it to be resumed.
void TestServerView::systemStopKeepsTheGame()
{
    const QString journals = dir->filePath("journals");
    qputenv("TESSARIN_JOURNAL_DIR", journals.toLocal8Bit());
    auto ann = join("Ann");
    QVERIFY(ann);
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    view->sendquestion();
    QTRY_VERIFY(ann->received.contains("Q1"));
    StopSignal stop;
    connect(&stop, &StopSignal::stopRequested, view, &GameServerView::stopForSystem);
    QSignalSpy ended(master.get(), &Master::programEnded);
#ifdef Q_OS_UNIX
    ::raise(SIGTERM);
#else
    emit stop.stopRequested();
#endif
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    QCOMPARE(QDir(journals).entryList(QDir::Files).size(), 1);
    QVERIFY(!ann->received.contains("END"));
    const QList<UnfinishedGame> unfinished = UnfinishedGame::find(dir->path());
    QCOMPARE(unfinished.size(), 1);
    QVERIFY(!unfinished.first().slotTaken);
    QCOMPARE(unfinished.first().game.players.size(), 1);
}

QTEST_MAIN(TestServerView)
#include "tst_server_view.moc"
