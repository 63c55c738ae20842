/*
 * Drives the master program's main window and its companion windows against a temporary
 * installation. Dialogs are scripted through ScriptedDialogs, and the files written under gamedata
 * are compared byte for byte. The tests cover slot detection on load, missing or foreign
 * installations, the password on drive H:, resetting both game slots, and choosing, setting up and
 * starting a game. They also check that text is sized and scaled to the screen, and they cover
 * help printing, the splash window and copying the creator program.
 */
#include "ansitext.h"
#include "choosefile.h"
#include "clicklabel.h"
#include "dialogs.h"
#include "gameclock.h"
#include "gameserver.h"
#include "helpwindow.h"
#include "master.h"
#include "masterpassword.h"
#include "playercomm.h"
#include "randomsource.h"
#include "scalefactor.h"
#include "screenscale.h"
#include "scripteddialogs.h"
#include "setup.h"
#include "splashwindow.h"
#include "standings.h"
#include "testfiles.h"
#include "testinstallation.h"
#include "widescreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// game.txt of a free slot holds these bytes, both after a reset and when a setup was cancelled.
const QByteArray freeGame("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n");

// A question file of count questions in the installation's questions/.
void writeQuestionFile(const TestInstallation &inst, const QString &name, const QString &title, int count)
{
    // The title is the first line, then seven lines for each question: the question, the right
    // answer, two wrong answers, "*****", a third wrong answer and the picture name.
    QStringList lines{title};
    for (int q = 1; q <= count; ++q)
        lines << QStringLiteral("Question %1").arg(q) << QStringLiteral("right %1").arg(q) << "wrong a" << "wrong b"
              << "*****" << "wrong c" << "blank_picture";
    AnsiText::writeLines(inst.filePath(QStringLiteral("questions/") + name), lines);
}

}  // namespace

class TestMasterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotStates_data();
    void slotStates();
    void missingGameFiles();
    void notATeacher();
    void passwordOnDriveH();
    void resetRewritesBothSlotsAndEnds();
    void resetCanBeDeclined();
    void chooseSetUpAndStart();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void helpWindows();
    void fontsScaledOnce();
    void mainScreenOnWideScreen();
    void windowsBeforeTheGameScale_data();
    void windowsBeforeTheGameScale();
    void boxTitlesShowWhole();
    void textIsReadable();
    void splashEndsOnClick();
    void teacherDiskAndCompanions();
};

void TestMasterWindow::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // chooseSetUpAndStart expects this address in game.txt and this port in the gameSetUp signal,
    // so both come from these variables.
    qputenv("TESSARIN_HOST_ADDRESS", "127.0.0.1");
    qputenv("TESSARIN_PORT", "41001");
}

void TestMasterWindow::slotStates_data()
{
    QTest::addColumn<bool>("busy1");
    QTest::addColumn<bool>("busy2");
    // The chosen slot is the first free one, or 0 when both are busy. The quick-start button shows
    // only when both are free.
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("quickStart");
    QTest::addColumn<QString>("message");

    QTest::newRow("both free") << false << false << 1 << true << QString();
    QTest::newRow("slot 1 busy") << true << false << 2 << false << QString();
    QTest::newRow("slot 2 busy") << false << true << 1 << false << QString();
    QTest::newRow("both busy") << true << true << 0 << false
                               << QStringLiteral("There are already two games in progress");
}

void TestMasterWindow::slotStates()
{
    QFETCH(bool, busy1);
    QFETCH(bool, busy2);
    QFETCH(int, slot);
    QFETCH(bool, quickStart);
    QFETCH(QString, message);
    TestInstallation inst;
    if (busy1)
        inst.announce(1, QStringLiteral("ROCK"));
    if (busy2)
        inst.announce(2, QStringLiteral("SEA"));
    ScriptedDialogs dialogs;
    // Each row builds its own installation, so the slots busy in one row never leak into the next.
    Master master({inst.path()});
    QVERIFY(master.load());

    QCOMPARE(master.state().slot, slot);
    // The quick-start button and its shadow appear together, and only in the both-free row.
    QCOMPARE(master.findChild<ClickLabel *>("menubutton(0)")->isVisibleTo(&master), quickStart);
    QCOMPARE(master.findChild<QLabel *>("shadow(0)")->isVisibleTo(&master), quickStart);
    QVERIFY(!master.findChild<ClickLabel *>("menubutton(1)")->isVisibleTo(&master));
    // Choosing a question file needs a free slot. Start stays disabled until a game has been set
    // up.
    QCOMPARE(master.findChild<QAction *>("mnuChoose")->isEnabled(), slot != 0);
    QVERIFY(!master.findChild<QAction *>("mnustrt")->isEnabled());
    QCOMPARE(dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    const QString games = master.findChild<QLabel *>("gamelist")->text();
    // The heading appears as soon as any slot is busy. Each busy game is listed under its slotted
    // title, above its creator line.
    QCOMPARE(games.startsWith(QStringLiteral("    Games in Progress\n")), busy1 || busy2);
    QCOMPARE(games.contains(QStringLiteral("ROCK- 1\n  Created by T   ")), busy1);
    QCOMPARE(games.contains(QStringLiteral("SEA- 2\n  Created by T   ")), busy2);
    // In every row questions/test.jnk must hold "Test" and CRLF after load.
    QCOMPARE(bytesOf(inst.filePath("questions/test.jnk")), QByteArray("Test\r\n"));
}

void TestMasterWindow::missingGameFiles()
{
    TestInstallation inst;
    QVERIFY(QDir(inst.filePath("gamedata")).removeRecursively());
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Game files missing"));
    // The path is given with native separators, so the message names the file the way the platform
    // writes it.
    QVERIFY(dialogs.shown[0].text.contains(QDir::toNativeSeparators(inst.filePath("gamedata/game1/game.txt"))));
    QVERIFY(dialogs.shown[0].text.contains(QStringLiteral("Reset Game Files")));
    QCOMPARE(master.state().slot, 0);
    QVERIFY(!master.findChild<QAction *>("mnuChoose")->isEnabled());

    // The reset lays the files out again.
    dialogs.buttons = {QMessageBox::Ok, QMessageBox::Yes};
    // After a reset, both slots hold the free-slot bytes again, even though the whole gamedata
    // folder had been removed.
    master.resetgame();
    QCOMPARE(bytesOf(inst.filePath("gamedata/game1/game.txt")), freeGame);
    QCOMPARE(bytesOf(inst.filePath("gamedata/game2/game.txt")), freeGame);
}

void TestMasterWindow::notATeacher()
{
    TestInstallation inst;
    // Without a questions folder the installation is not taken for a teacher's one, so load fails
    // after one Abort box.
    QVERIFY(QDir(inst.filePath("questions")).removeRecursively());
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(!master.load());
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Abort"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("You must be a teacher to run the Master Program"));
}

void TestMasterWindow::passwordOnDriveH()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("master.ini")), QSettings::IniFormat);
    // A fixed salt makes the stored form repeatable. The loop below checks that the plain password
    // appears in no key and no value.
    MasterPassword::store(settings, QStringLiteral("Lab Key"), "fixed salt");
    QVERIFY(!settings.allKeys().join(u' ').contains(QStringLiteral("Lab Key")));
    for (const QString &key : settings.allKeys())
        QVERIFY(!settings.value(key).toString().contains(QStringLiteral("Lab Key")));

    // An install path on H: makes a password required, while the home path at the end needs none.
    const MasterOptions options{QStringLiteral("H:/tessarin"), &settings};
    {
        ScriptedDialogs dialogs;
        // The case differs from the stored password, so the prompt refuses it.
        dialogs.inputs = {QStringLiteral("lab key")};
        Master master(options);
        QVERIFY(!master.load());
        QCOMPARE(dialogs.shown.size(), 1);  // the prompt only: a wrong password ends silently
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Master passsword"));
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Enter Password"));
    }
    {
        ScriptedDialogs dialogs;
        // Blanks around the password are accepted, yet a leading tab is not, as the check near the
        // end shows.
        dialogs.inputs = {QStringLiteral("  Lab Key  ")};
        Master master(options);
        QVERIFY(!master.load());  // accepted, then H: has no questions folder here
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Abort"));
    }
    QVERIFY(!MasterPassword::matches(QStringLiteral("\tLab Key"), settings));
    QVERIFY(!MasterPassword::required(QStringLiteral("/home/lab/tessarin")));
}

void TestMasterWindow::resetRewritesBothSlotsAndEnds()
{
    TestInstallation inst;
    inst.announce(1, QStringLiteral("ROCK"));
    // A speed of 2000 lets the handler below tell the speed at send time apart from the 999 that
    // the reset writes.
    QVERIFY(GameSlot(inst.path(), 1).writeSpeed(2000));
    // With slot 2 removed, the reset must also lay out a slot folder that does not exist.
    QVERIFY(QDir(inst.filePath("gamedata/game2")).removeRecursively());
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    // Load may show a box about the removed slot, so clearing leaves only the reset's boxes in
    // texts().
    dialogs.shown.clear();

    QByteArray generalAtSend;
    QByteArray speedAtSend;
    QSignalSpy ended(&master, &Master::programEnded);
    // The handler copies slot 1's files at the moment the close request fires. The comparisons
    // below show which writes had already happened by then.
    connect(&master, &Master::closetcpRequested, this, [&] {
        generalAtSend += bytesOf(inst.filePath("gamedata/game1/general.txt"));
        speedAtSend += bytesOf(inst.filePath("gamedata/game1/speed.txt"));
    });
    dialogs.buttons = {QMessageBox::Ok, QMessageBox::Yes};
    master.findChild<QAction *>("mnureset")->trigger();

    // The double blank in "There are  1 games" is part of the text the code shows.
    QCOMPARE(dialogs.texts(),
             (QStringList{"This will reset all games and will cancel any games currently in progress",
                          "There are  1 games in progress ..are you sure?", "All games have been reset"}));
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Reset game files"));
    QCOMPARE(dialogs.shown[2].title, QStringLiteral("Game files reset"));
    // "End of game" goes out once, between the general.txt and speed.txt writes of slot 1.
    QCOMPARE(generalAtSend, QByteArray("No game\r\n"));
    QCOMPARE(speedAtSend, QByteArray(" 2000 \r\n"));
    // After a reset each file in both slots is the same: time 41, speed 999, and the no-game
    // lines.
    for (const char *slot : {"gamedata/game1/", "gamedata/game2/"}) {
        const QString folder = inst.filePath(QLatin1String(slot));
        QCOMPARE(bytesOf(folder + "game.txt"), freeGame);
        QCOMPARE(bytesOf(folder + "time.txt"), QByteArray(" 41 \r\n"));
        QCOMPARE(bytesOf(folder + "general.txt"), QByteArray("No game\r\n"));
        QCOMPARE(bytesOf(folder + "speed.txt"), QByteArray(" 999 \r\n"));
        QCOMPARE(bytesOf(folder + "topic.txt"), QByteArray("No Game\r\n"));
    }
    QCOMPARE(ended.size(), 1);
}

void TestMasterWindow::resetCanBeDeclined()
{
    TestInstallation inst;
    inst.announce(2, QStringLiteral("SEA"));
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    QSignalSpy ended(&master, &Master::programEnded);
    const QByteArray before = bytesOf(inst.filePath("gamedata/game2/game.txt"));
    // First No at the confirmation, then Cancel at the warning. Neither path may touch game.txt or
    // end the program.
    dialogs.buttons = {QMessageBox::Ok, QMessageBox::No};
    master.resetgame();
    dialogs.buttons = {QMessageBox::Cancel};
    master.resetgame();
    QCOMPARE(bytesOf(inst.filePath("gamedata/game2/game.txt")), before);
    QCOMPARE(ended.size(), 0);
}

void TestMasterWindow::chooseSetUpAndStart()
{
    TestInstallation inst;
    writeQuestionFile(inst, QStringLiteral("rock.que"), QStringLiteral("ROCK"), 5);
    writeQuestionFile(inst, QStringLiteral("apples.que"), QStringLiteral("APPLES"), 2);
    // A fixed clock makes the creator line's date and time known. The sequence fixes each random
    // draw, including the order of the answers.
    GameClock::setNowForTesting(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)));
    RandomSource::shared().useSequence({0.3, 0.8, 0.1, 0.65, 0.45, 0.95, 0.2});
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    QSignalSpy setUp(&master, &Master::gameSetUp);
    QSignalSpy started(&master, &Master::gameStarted);
    master.show();
    // The Ctrl+Q shortcut reaches the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&master));

    QTest::keyClick(&master, Qt::Key_Q, Qt::ControlModifier);
    auto *chooser = master.findChild<Choosefile *>();
    QVERIFY(chooser);
    QCOMPARE(master.findChild<QLabel *>("status")->text(), QStringLiteral("Loading Question Files"));
    auto *list = chooser->findChild<QListWidget *>("List1");
    QCOMPARE(list->count(), 2);
    // APPLES comes first although rock.que was written first, and the first row's count is shown
    // with a leading blank.
    QCOMPARE(list->item(0)->text(), QStringLiteral("APPLES"));
    QCOMPARE(chooser->findChild<QLineEdit *>("numquests")->text(), QStringLiteral(" 2 questions"));
    list->setCurrentRow(1);
    // The file name carries a trailing blank. The preview shows a question's first six lines
    // without its picture line.
    QCOMPARE(chooser->findChild<QLineEdit *>("thefilename")->text(), QStringLiteral("rock.que "));
    QCOMPARE(chooser->findChild<QPlainTextEdit *>("questions")->toPlainText(),
             QStringLiteral("Question 1\nright 1\nwrong a\nwrong b\n*****\nwrong c"));
    // Choosing copies the question file byte for byte to slot 1's topic.txt, then opens the setup
    // with the file's count, 5, and Option2 checked.
    QTest::mouseClick(chooser->findChild<QPushButton *>("filechoser"), Qt::LeftButton);

    QCOMPARE(bytesOf(inst.filePath("gamedata/game1/topic.txt")), bytesOf(inst.filePath("questions/rock.que")));
    auto *setup = master.findChild<Setup *>();
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(setup->findChild<QLabel *>("gmetopic")->text(), QStringLiteral("ROCK"));
    auto *number = setup->findChild<QLineEdit *>("setnumquests");
    QCOMPARE(number->text(), QStringLiteral("5"));
    QVERIFY(setup->findChild<QRadioButton *>("Option2")->isChecked());

    // Two questions are too few: the box gets the count back, nothing is asked.
    number->setText(QStringLiteral("2"));
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(number->text(), QStringLiteral("5"));
    // A rejected count puts no box on screen.
    QVERIFY(dialogs.shown.isEmpty());

    // Cancelling the teacher name closes the setup and leaves the chooser open.
    number->setText(QStringLiteral("4"));
    QTest::mouseClick(setup->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QVERIFY(!setup->isVisible());
    QVERIFY(chooser->isVisible());
    // Closing the setup this way announces nothing, so slot 1 still holds the free-slot bytes.
    QCOMPARE(bytesOf(inst.filePath("gamedata/game1/game.txt")), freeGame);

    // Choosing again reopens the same setup window with the number box found earlier.
    QTest::mouseClick(chooser->findChild<QPushButton *>("filechoser"), Qt::LeftButton);
    // Option3 leads to speed 1500 and, at start, cycle 39 and refresh 9. These are the Fast values
    // in the GameSetup tests.
    setup->findChild<QRadioButton *>("Option3")->setChecked(true);
    number->setText(QStringLiteral("4"));
    // The scripted input answers the Teacher Verification prompt.
    dialogs.inputs = {QStringLiteral("Ms Vale")};
    QTest::mouseClick(setup->findChild<QPushButton *>("Command1"), Qt::LeftButton);

    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Teacher Verification"));
    QCOMPARE(bytesOf(inst.filePath("gamedata/game1/game.txt")),
             QByteArray("ROCK- 1\r\n127.0.0.1\r\n  Created by Ms Vale   12/13/26  02:05:09 PM\r\n"));
    QCOMPARE(bytesOf(inst.filePath("gamedata/game1/speed.txt")), QByteArray(" 1500 \r\n"));
    QCOMPARE(setUp.size(), 1);
    // The first argument of gameSetUp is the port taken from TESSARIN_PORT.
    QCOMPARE(setUp[0][0].value<quint16>(), quint16(41001));
    QVERIFY(!master.findChild<Choosefile *>() || !master.findChild<Choosefile *>()->isVisible());
    QCOMPARE(master.findChild<QLabel *>("Label2")->text(), QStringLiteral("Tessarin - Master ... Game  1"));
    // The count shown is the 4 typed in the setup, not the file's 5.
    QCOMPARE(master.findChild<QLabel *>("theGame")->text(), QStringLiteral("ROCK    4 questions"));
    QCOMPARE(master.findChild<QLabel *>("status")->text(), QStringLiteral("Waiting for Players to join"));
    QVERIFY(master.findChild<QLabel *>("gamelist")->text().endsWith(QStringLiteral("\nROCK- 1  Created by Ms Vale   12/13/26  02:05:09 PM")));
    QVERIFY(master.findChild<ClickLabel *>("menubutton(1)")->isVisibleTo(&master));
    QVERIFY(!master.findChild<ClickLabel *>("menubutton(0)")->isVisibleTo(&master));
    QVERIFY(master.mnustrt->isEnabled());
    QVERIFY(master.findChild<QListWidget *>("standlist")->isVisibleTo(&master));

    QTest::mouseClick(master.findChild<ClickLabel *>("menubutton(1)"), Qt::LeftButton);
    QCOMPARE(started.size(), 1);
    // The second and third arguments of gameStarted are the cycle length and the refresh offset.
    QCOMPARE(started[0][1].toInt(), 39);
    QCOMPARE(started[0][2].toInt(), 9);
    QVERIFY(master.state().running);
    QVERIFY(!master.mnustrt->isEnabled());
    QVERIFY(master.mnupause->isEnabled());
    QVERIFY(!master.mnuChoose->isEnabled());

    const AnsiText::ReadResult general = AnsiText::readLines(inst.filePath("gamedata/game1/general.txt"));
    QVERIFY(general.ok);
    // general.txt holds the file name and the title, then eight lines for each of the four
    // questions, so 2 + 32 = 34 lines.
    QCOMPARE(general.lines.size(), 2 + 4 * 8);
    QCOMPARE(general.lines[0], QStringLiteral("rock.que"));
    QCOMPARE(general.lines[1], QStringLiteral("ROCK"));
    for (int q = 0; q < 4; ++q) {
        const QStringList block = general.lines.mid(2 + 8 * q, 8);
        const int position = block[7].trimmed().toInt();
        QCOMPARE(block[7], QLatin1Char(' ') + QString::number(position) + QLatin1Char(' '));
        QVERIFY(position >= 2 && position <= 5);
        QCOMPARE(block[position], QStringLiteral("right ") + block[0].mid(9));
        QCOMPARE(block[6], QStringLiteral("blank_picture"));
    }
    // The play list carried by gameStarted must write back to exactly the lines on disk.
    QCOMPARE(started[0][0].value<PlayList>().toLines(), general.lines);

    // The widest line, a 31-letter name with 7-digit numbers, fits across the list.
    auto *standlist = master.findChild<QListWidget *>("standlist");
    master.replacePlayerLines({Standings::listLine(PlayerEntry{QString(31, u'W'), 9999999, -9999999, 1}),
                               Standings::listLine(PlayerEntry{QStringLiteral("Ann"), 12, 12, 2})});
    // Laying out the items now brings the scroll bar up to date. A maximum of 0 means nothing
    // needs scrolling sideways.
    standlist->doItemsLayout();
    QCOMPARE(standlist->horizontalScrollBar()->maximum(), 0);
    // Clearing the fixed clock lets later tests run on real time.
    GameClock::setNowForTesting({});
}

// The game title in the setup and a player's name in the message window are
// shown whole in their labels, however long.
void TestMasterWindow::captionsShowWhole_data()
{
    QTest::addColumn<bool>("setup");
    QTest::addColumn<QString>("text");
    QTest::newRow("short title") << true << QStringLiteral("ROCK");
    QTest::newRow("long title") << true
                                << QStringLiteral("THE GEOGRAPHY OF THE WORLD'S GREAT RIVERS LAKES AND MOUNTAIN RANGES");
    QTest::newRow("short name") << false << QStringLiteral("Ann");
    QTest::newRow("long name") << false << QString(31, u'W');
}

void TestMasterWindow::captionsShowWhole()
{
    QFETCH(bool, setup);
    QFETCH(QString, text);
    ScriptedDialogs dialogs;
    GameServer server;
    std::unique_ptr<QWidget> window;
    QLabel *label = nullptr;
    if (setup) {
        auto *setupWindow = new Setup;
        window.reset(setupWindow);
        // The setup is opened with a count of 12 and the row's text as the game title.
        setupWindow->open(12, text);
        label = setupWindow->gmetopic;
    } else {
        auto *message = new Playercomm(server, PlayerEntry{text, 0, 0, 3});
        window.reset(message);
        label = message->txtPlayername;
    }
    QCOMPARE(label->text(), text);
    // The measure uses the label's own alignment and word wrap, so it wraps the text the way the
    // label draws it.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, text);
    // On failure, the message gives the size the text needs and the room the label has.
    QVERIFY2(label->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(label->contentsRect().width())
                            .arg(label->contentsRect().height())));
}

void TestMasterWindow::helpWindows()
{
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    master.mnusimpgame->trigger();
    // The first help window opened is named helpwindow0, and the next one helpwindow1.
    auto *help = master.findChild<HelpWindow *>("helpwindow0");
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Starting an existing game"));
    QCOMPARE(help->heading->text(), QStringLiteral("Playing a Game"));
    QVERIFY(help->helptext->toPlainText().startsWith(QStringLiteral("1)   Go to File .....Choose a question File\n2)  ")));

    QTemporaryDir out;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(out.filePath(QStringLiteral("help.pdf")));
    // Printing to a PDF file must succeed and leave a non-empty file, printer or not.
    QVERIFY(help->printTo(pdf));
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("help.pdf"))).size() > 0);

    // The print button is tried only on a machine without a default printer, where it must show
    // exactly one error box.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QTest::mouseClick(help->printbutton, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Printer error"));
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("No Printer installed"));
    }
    master.mnumakequestions->trigger();
    auto *second = master.findChild<HelpWindow *>("helpwindow1");
    QVERIFY(second);
    QCOMPARE(second->windowTitle(), QStringLiteral("Creating your own QWuestion"));
    QVERIFY(second->helptext->toPlainText().contains(
        QStringLiteral("    - Distractors go on the ramaining lines .. do NOT duplicate the correct answer\n")));
}

// Labels that inherit the window's font are scaled once, like the others,
// on screens whose factor is not 1; the big labels are then set to 14 points.
void TestMasterWindow::fontsScaledOnce()
{
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    // The size is read before load, so the check after it can prove the scale factor was applied
    // once and not twice.
    const double before = master.findChild<QLabel *>("gamelist")->font().pointSizeF();
    QVERIFY(master.load());
    const double f = ScreenScale::factor();
    QCOMPARE(master.findChild<QLabel *>("gamelist")->font().pointSizeF(), ScaleFactor::fontSize(f, before));
    // The big labels end at 14 points whatever the factor.
    QCOMPARE(master.findChild<ClickLabel *>("menubutton(0)")->font().pointSizeF(), 14.0);
}

void TestMasterWindow::mainScreenOnWideScreen()
{
    const QSize hd(1920, 1080);
    // WideScreen stands in for a 1920x1080 screen while it lives. The factor 1.40625 is 1080 /
    // 768, the screen's height over the design's.
    const WideScreen wide(hd);
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    QCOMPARE(ScreenScale::factor(), 1.40625);
    master.show();
    // These list widgets start hidden, so they are shown to have verifyFillsScreen check them too.
    for (const char *name : {"standlist", "listheader", "listheader2"})
        master.findChild<QWidget *>(name)->show();
    verifyFillsScreen(&master, hd, true);
    // The caption label spans the whole screen width.
    QCOMPARE(master.findChild<QLabel *>("Label2")->width(), hd.width());
}

// Before a game the main screen, Question Categories and Game Setup are
// drawn at one scale, so their text has one size whatever the screen, and
// stand at the design's places on the design screen centred on the screen.
void TestMasterWindow::windowsBeforeTheGameScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.40625;
    // As with 1920x1080, the factor follows the height: 2160 / 768 = 2.8125.
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 2.8125;
}

void TestMasterWindow::windowsBeforeTheGameScale()
{
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    const WideScreen wide(screen);
    TestInstallation inst;
    writeQuestionFile(inst, QStringLiteral("rock.que"), QStringLiteral("ROCK"), 5);
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    QCOMPARE(ScreenScale::factor(), factor);
    // Twips become design pixels, are multiplied by the factor and are rounded, the way the
    // windows are sized.
    const auto scaled = [factor](double twips) { return int(std::lround(ScreenScale::designPx(twips) * factor)); };
    // The design screen, scaled, stands centred on the screen.
    const QPoint origin((screen.width() - scaled(15360)) / 2, (screen.height() - scaled(11520)) / 2);
    const QRect area(QPoint(0, 0), screen);
    // The main window stands 100 twips in from the design screen's corner, sized 7290 by 3015
    // twips.
    QCOMPARE(master.geometry(), QRect(origin + QPoint(ScreenScale::px(100), ScreenScale::px(100)),
                                      QSize(ScreenScale::px(7290), ScreenScale::px(3015))));

    master.mnuChoose->trigger();
    auto *chooser = master.findChild<Choosefile *>();
    QVERIFY(chooser);
    // A difference of one pixel is allowed for rounding.
    QVERIFY(std::abs(chooser->width() - scaled(9120)) <= 1 && std::abs(chooser->height() - scaled(5160)) <= 1);
    QCOMPARE(chooser->pos(), origin + QPoint(ScreenScale::px(1000), ScreenScale::px(1000)));
    QVERIFY(area.contains(chooser->frameGeometry()));
    // Its heading is as large, next to the main screen, as the design draws it.
    QCOMPARE(chooser->Label1->font().pointSizeF(), ScaleFactor::fontSize(factor, 12));
    QCOMPARE(chooser->List1->font().pointSizeF(),
             ScaleFactor::fontSize(factor, QApplication::font(chooser->List1).pointSizeF()));
    chooser->List1->setCurrentRow(0);
    QTest::mouseClick(chooser->filechoser, Qt::LeftButton);

    auto *setup = master.findChild<Setup *>();
    QVERIFY(setup && setup->isVisible());
    QVERIFY(std::abs(setup->width() - scaled(4800)) <= 1 && std::abs(setup->height() - scaled(3240)) <= 1);
    QCOMPARE(setup->pos(), origin + QPoint(ScreenScale::px(3000), ScreenScale::px(3000)));
    QVERIFY(area.contains(setup->frameGeometry()));
    QCOMPARE(setup->gmetopic->font().pointSizeF(), ScaleFactor::fontSize(factor, 12));
    // Each visible control that has a name must lie inside the setup, so nothing is cut off at any
    // factor.
    for (QWidget *control : setup->findChildren<QWidget *>())
        if (control->isVisibleTo(setup) && !control->objectName().isEmpty())
            QVERIFY2(setup->rect().contains(QRect(control->mapTo(setup, QPoint(0, 0)), control->size())),
                     qPrintable(control->objectName()));
    setup->close();
}

// A message or input box is wide enough for its whole title
// ("Teacher Verification" above a short question was cut in the middle).
void TestMasterWindow::boxTitlesShowWhole()
{
    QWidget parent;
    parent.show();
    for (const bool input : {true, false}) {
        const QString title = input ? QStringLiteral("Teacher Verification") : QStringLiteral("Question creator completed");
        int width = -1;
        // The zero-delay timer fires once the modal box's loop is running. It records the box's
        // width and then closes the box.
        QTimer::singleShot(0, &parent, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), title);
            width = box->width();
            box->close();
        });
        if (input)
            QVERIFY(!Dialogs::instance().inputText(&parent, title, QStringLiteral("Enter your name please"),
                                                   QStringLiteral("Teacher1")));
        else
            Dialogs::instance().message(&parent, QMessageBox::Information, title, QStringLiteral("Copy completed"));
        // titleWidth gives the least width that shows the title whole.
        QVERIFY2(width >= Dialogs::titleWidth(title), qPrintable(title));
    }
}

// Every control draws its text in a colour that stands out from what it is
// drawn on: white on the green labels, black in the white player list and
// in the white box of "Skip this question".
void TestMasterWindow::textIsReadable()
{
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    const auto readable = [](QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole ground) {
        const QPalette palette = widget->palette();
        // Lightness runs from 0 to 255, so text and ground must lie at least half that range
        // apart.
        return std::abs(palette.color(text).lightness() - palette.color(ground).lightness()) >= 128;
    };
    auto *standlist = master.findChild<QListWidget *>("standlist");
    auto *check1 = master.findChild<QCheckBox *>("Check1");
    QVERIFY(standlist && check1);
    // A check box's label is drawn on its background role.
    QCOMPARE(check1->backgroundRole(), QPalette::Window);
    QVERIFY(readable(standlist, QPalette::Text, QPalette::Base));
    QVERIFY(readable(check1, QPalette::Text, QPalette::Base));
    // These labels draw their text on the window colour, so text and ground are taken from the
    // window roles.
    for (const char *name : {"status", "Check1", "currentnumplayers", "listheader", "Label2"}) {
        QWidget *label = master.findChild<QWidget *>(name);
        QVERIFY2(label, name);
        QVERIFY2(readable(label, QPalette::WindowText, QPalette::Window), name);
    }
}

void TestMasterWindow::splashEndsOnClick()
{
    SplashWindow splash(QStringLiteral("Version 4.0"), QStringLiteral("Tessarin+"));
    QSignalSpy finished(&splash, &SplashWindow::finished);
    splash.start();
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version 4.0"));
    QTest::mouseClick(splash.lblProduct, Qt::LeftButton);  // a label counts as the frame
    QCOMPARE(finished.size(), 1);
    QVERIFY(!splash.isVisible());
    // After the click has ended the splash, finish must not emit finished a second time.
    splash.finish();  // the timer coming late changes nothing
    QCOMPARE(finished.size(), 1);
}

void TestMasterWindow::teacherDiskAndCompanions()
{
    TestInstallation inst;
    QTemporaryDir disk;
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    QVERIFY(master.load());
    const QString target = disk.filePath(QStringLiteral("creator.exe"));

    // With neither program installed, each start shows its own message, and the disk copy then
    // finds no creator.
    master.startcreator();
    master.startstudent();
    dialogs.files = {target};
    master.mnucreatedisk->trigger();
    QCOMPARE(dialogs.texts(), (QStringList{"The Question Creator has not been installed",
                                           "The Student program has not been installed",
                                           "Could not find the Question Creator"}));
    QCOMPARE(dialogs.shown[2].title, QStringLiteral("No creator.exe"));
    dialogs.shown.clear();

    // Writing a file where programPath looks gives the copy a creator program to find.
    QFile creator(Paths::programPath(inst.path(), QStringLiteral("creator")));
    QVERIFY(creator.open(QIODevice::WriteOnly));
    creator.write("program bytes");
    creator.close();
    // The three picks take a folder that does not exist, which asks for a disk, then the real
    // target, then an empty name, which cancels.
    dialogs.files = {disk.filePath(QStringLiteral("no such folder/creator.exe")), target, QString()};
    master.mnucreatedisk->trigger();
    master.mnucreatedisk->trigger();
    master.mnucreatedisk->trigger();  // cancelled: nothing
    QCOMPARE(dialogs.texts(), (QStringList{"Insert a formatted disk in drive A: and try again", "Copy completed"}));
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Missing destination disk"));
    QCOMPARE(dialogs.shown[1].title, QStringLiteral("Question creator completed"));
    // The copy matches the installed program byte for byte.
    QCOMPARE(bytesOf(target), QByteArray("program bytes"));
}

// Unlike the GameSetup tests, these need a full application, since they create widgets.
QTEST_MAIN(TestMasterWindow)
#include "tst_masterwindow.moc"
