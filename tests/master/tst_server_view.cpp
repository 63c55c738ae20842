#include "gameserverview.h"
#include "master.h"
#include "playercomm.h"
#include "resultsprintform.h"
#include "scripteddialogs.h"
#include "tst_serverstudent.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
    void exitWithoutSlotEndsTheRun();
    void exitBeforeTheStart();
    void playerMessages();

private:
    std::unique_ptr<Student> join(const QString &name);
    QString slotFile(const QString &name) const { return dir->filePath("gamedata/game1/" + name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Master> master;
    GameServerView *view = nullptr;
};

void TestServerView::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QDir(dir->path()).mkpath("questions");
    for (int slot : {1, 2})
        GameSlot(dir->path(), slot).reset([] {});
    dialogs = std::make_unique<ScriptedDialogs>();
    MasterOptions options;
    options.programFolder = dir->path();
    master = std::make_unique<Master>(options);
    view = new GameServerView(*master);
    QVERIFY(master->load());
    QCOMPARE(master->state().slot, 1);
    GameSlot(dir->path(), 1).writeAnnouncement("ROCK", "127.0.0.1", "T", QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    master->state().gameTitleWithSlot = "ROCK- 1";
    master->state().setUp = true;
    emit master->gameSetUp(0);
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
    QCOMPARE(master->standlist->item(0)->text(), QStringLiteral("Ann has joined the game"));
    ann->step = 800;
    bob->step = 1000;

    master->state().running = true;
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    view->sendquestion();
    QCOMPARE(master->Question_NUmber->text(), QStringLiteral("Question  1"));
    QCOMPARE(master->gametime->text(), QStringLiteral("00:00"));
    QCOMPARE(master->timeleft->text(), QStringLiteral(" 38 seconds left"));
    QVERIFY(master->tempquest->text().startsWith(" 1) Q1?"));
    QVERIFY(master->tempquest->isVisibleTo(master.get()));
    view->chktcpconnections();
    QCOMPARE(master->currentnumplayers->text(), QStringLiteral(" 2 Players connected"));

    master->mnupause->trigger();
    QVERIFY(master->state().paused);
    QVERIFY(master->mnucontinue->isEnabled() && !master->mnupause->isEnabled());
    view->sendquestion();
    QCOMPARE(master->timeleft->text(), QStringLiteral(" 38 seconds left"));
    master->mnucontinue->trigger();
    QCOMPARE(master->timeleft->text(), QStringLiteral(" 37 seconds left"));

    QTRY_VERIFY(view->server().players().hasAnswered(1) && view->server().players().hasAnswered(2));
    while (view->server().clock().tickInCycle() != QuestionClock::standingsSecond)
        view->sendquestion();
    QCOMPARE(master->standlist->count(), 2);
    QCOMPARE(master->standlist->item(0)->text(), Standings::listLine(PlayerEntry{"Bob", 1000, 1000, 2}));

    dialogs->buttons = {QMessageBox::Yes};
    QSignalSpy ended(master.get(), &Master::programEnded);
    while (view->server().clock().isRunning())
        view->sendquestion();
    QTRY_VERIFY(view->resultsWindow());
    QCOMPARE(dialogs->texts().last(), QStringLiteral("Would you like to view the results of this game?"));
    QTRY_VERIFY(ann->received.endsWith("END"));
    QCOMPARE(bytesOf(slotFile("topic.txt")), QByteArray("No Game\r\n"));
    QCOMPARE(bytesOf(slotFile("general.txt")), QByteArray("No Game\r\n"));
    // The slot stays in use while the results are shown.
    QVERIFY(bytesOf(slotFile("game.txt")).startsWith("ROCK- 1\r\n"));
    const QStringList lines = view->resultsWindow()->results->toPlainText().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith("Bob "));

    view->resultsWindow()->Command3->click();
    QCOMPARE(bytesOf(slotFile("game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    QCOMPARE(ended.count(), 1);
}

void TestServerView::exitWithoutSlotEndsTheRun()
{
    master->state().slot = 0;
    master->state().gamesInProgress = 2;
    QSignalSpy ended(master.get(), &Master::programEnded);
    master->mnuquit->trigger();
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
    QVERIFY(!view->resultsWindow());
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
    QListWidget *list = master->standlist;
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

QTEST_MAIN(TestServerView)
#include "tst_server_view.moc"
