/*
 * Qt Test suite that drives the Form1 installer window through its widgets. InstallFixture builds
 * a source distribution and target folders, ScriptedDialogs answers the message boxes from its
 * buttons list and records each shown title and text, and Viewer catches the file URLs handed to
 * QDesktopServices. Each test constructs Form1 on the fixture's source and calls start() before
 * touching widgets. It then clicks Command1 to install or Command2 to exit, and checks the
 * dialogs, the copied files, the widget states and the installationEnded signal.
 */
#include "form1.h"
#include "installfixture.h"
#include "scripteddialogs.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QUrl>

// Stands in for the system's text viewer.
class Viewer : public QObject
{
    Q_OBJECT

public:
    // Each URL passed to open, in call order; the test checks both the count and the first entry.
    QList<QUrl> opened;

public slots:
    // Must stay a slot, because setUrlHandler finds it by the name "open" at run time.
    void open(const QUrl &url) { opened << url; }
};

class TestInstallWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheForm();
    void installsThroughTheWindow();
    void failedMoveIsShown();
    void cancelAsksNothingMore();
    void missingListSaysSo();
    void exitAsks();
    void exitWhileCopyingStops();
};

void TestInstallWindow::showsTheForm()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    Form1 form(fx.source());
    // start() fills the form, so the widget texts below are only set after it.
    form.start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessarin v3.0"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Tessarin Installation Program"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Installation Path    "));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Source"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("Destination"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Install"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Command2"))->text(), QStringLiteral("E&xit"));
    // The source folder is shown with native separators, so on Windows its forward slashes appear
    // as backslashes.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("txtapppath"))->text(), QDir::toNativeSeparators(fx.source()));
    QVERIFY(form.findChild<QComboBox *>(QStringLiteral("Drive1"))->count() > 0);
    QVERIFY(form.findChild<QTreeView *>(QStringLiteral("Dir1")));
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("lblDrive")));
    // The installation path starts empty; choosing a folder suggests one below it.
    QCOMPARE(form.txtinstall->text(), QString());
    // Choosing a folder points the folder list at it and suggests a "tessarin" folder beneath it,
    // for example /tmp/x giving /tmp/x/tessarin in native form.
    form.chooseFolder(fx.dir.path());
    QCOMPARE(form.folderListPath(), fx.dir.path());
    QCOMPARE(form.txtinstall->text(), QDir::toNativeSeparators(fx.dir.path() + QStringLiteral("/tessarin")));
}

void TestInstallWindow::installsThroughTheWindow()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("help.txt"), QStringLiteral("questns/geo.que"),
                         QStringLiteral("gamedata/game1/game.txt")});
    ScriptedDialogs dialogs;
    Viewer viewer;
    // Sends every file: URL the form opens to the viewer instead of the desktop; it is unset again
    // before the viewer goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    Form1 form(fx.source());
    form.start();
    form.show();
    // The spy counts across both runs, so the expected total is 1 after the first folder and 2
    // after the second.
    QSignalSpy ended(&form, &Form1::installationEnded);

    // Twice from the open window: the second reads setup.lst from its start.
    for (const QString &folder : {fx.target(), fx.dir.filePath(QStringLiteral("second/tessarin"))}) {
        dialogs.shown.clear();
        // The answers are set again for each run so that both runs meet the same prompts.
        dialogs.buttons = {QMessageBox::Ok, QMessageBox::Yes};
        form.txtinstall->setText(QDir::toNativeSeparators(folder));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        // The click returns while copying goes on, so the button is already disabled and the
        // progress bar shown.
        QVERIFY(!form.Command1->isEnabled());
        QVERIFY(form.progress->isVisible());
        // Four files were made for this distribution, and the bar's maximum is 4.
        QCOMPARE(form.progress->maximum(), 4);
        // QTRY_COMPARE spins the event loop until the copying finishes or the test times out.
        QTRY_COMPARE(ended.size(), folder == fx.target() ? 1 : 2);

        const QString native = QDir::toNativeSeparators(folder);
        // The temporary folder is on a local disk here.
        QCOMPARE(dialogs.texts(),
                 QStringList({QStringLiteral("use a network drive"),
                              QStringLiteral("Install to ") + native + QDir::separator() + QLatin1Char('?'),
                              QStringLiteral("Would you like to view the information file regarding network rights?"),
                              QStringLiteral("Setup has been completed\nYour final step is to create a shortcut to the "
                                             "startup file\nlocated in ") +
                                  native}));
        QCOMPARE(dialogs.shown[2].title, QStringLiteral("View Setup file"));
        // Files listed under questns are installed under questions, and their contents are their
        // own listed names.
        QCOMPARE(bytesOf(folder + QStringLiteral("/questions/geo.que")), QByteArray("questns/geo.que"));
        QCOMPARE(bytesOf(folder + QStringLiteral("/master")), QByteArray("master"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/questns")));
        QVERIFY(form.Command1->isEnabled());
        // When the run ends, the source and destination labels are cleared and the progress bar
        // hidden.
        QCOMPARE(form.txtsourcefile->text(), QString());
        QCOMPARE(form.txtdestfile->text(), QString());
        QVERIFY(!form.progress->isVisible());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Answering Yes to the network-rights prompt opens help.txt once per run, giving two URLs.
    QCOMPARE(viewer.opened.size(), 2);
    QCOMPARE(viewer.opened.first(), QUrl::fromLocalFile(fx.source() + QStringLiteral("/help.txt")));
}

void TestInstallWindow::failedMoveIsShown()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("questns/geo.que")});
    // A folder holds the question file's place in questions.
    QDir().mkpath(fx.installed(QStringLiteral("questions/geo.que")));
    ScriptedDialogs dialogs;
    Form1 form(fx.source());
    form.start();
    QSignalSpy ended(&form, &Form1::installationEnded);
    // No declines viewing the network-rights file, so no URL handler is needed here.
    dialogs.buttons = {QMessageBox::Ok, QMessageBox::No};
    form.txtinstall->setText(QDir::toNativeSeparators(fx.target()));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTRY_COMPARE(ended.size(), 1);

    // The third dialog reports the failed move; its text continues with the reason after the
    // ":\n".
    const QString moveText = dialogs.texts().at(2);
    QVERIFY2(moveText.startsWith(QStringLiteral("The question file ") +
                                 QDir::toNativeSeparators(fx.installed(QStringLiteral("questns/geo.que"))) +
                                 QStringLiteral(" was copied but could not be moved to ") +
                                 QDir::toNativeSeparators(fx.installed(QStringLiteral("questions/geo.que"))) +
                                 QStringLiteral(":\n")),
             qPrintable(moveText));
    // The closing summary counts one failure out of the two listed files.
    QVERIFY(dialogs.texts().last().endsWith(
        QStringLiteral("1 of the 2 listed files were not installed (see the messages before).")));
}

void TestInstallWindow::cancelAsksNothingMore()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    ScriptedDialogs dialogs;
    dialogs.buttons = {QMessageBox::Cancel};
    Form1 form(fx.source());
    form.start();
    form.txtinstall->setText(fx.target());
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // Cancel at the confirmation leaves two dialogs shown, nothing running and no target folder
    // created.
    QCOMPARE(dialogs.shown.size(), 2);
    QVERIFY(!form.installation().isRunning());
    QVERIFY(!QFileInfo::exists(fx.target()));

    // An empty installation path installs nowhere.
    dialogs.shown.clear();
    form.txtinstall->clear();
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // With an empty path a single dialog appears and no installation starts.
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(!form.installation().isRunning());
}

void TestInstallWindow::missingListSaysSo()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    // Without setup.lst the list cannot be read; the third dialog says so and the Install button
    // is enabled again.
    QFile::remove(fx.source() + QStringLiteral("/setup.lst"));
    ScriptedDialogs dialogs;
    dialogs.buttons = {QMessageBox::Ok};
    Form1 form(fx.source());
    form.start();
    form.txtinstall->setText(fx.target());
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QCOMPARE(dialogs.shown.size(), 3);
    QVERIFY(dialogs.shown.last().text.startsWith(QStringLiteral("The list of files to install could not be read")));
    QVERIFY(form.Command1->isEnabled());
    QVERIFY(!form.installation().isRunning());
}

void TestInstallWindow::exitAsks()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    ScriptedDialogs dialogs;
    // No keeps the window open; Yes closes it.
    dialogs.buttons = {QMessageBox::No, QMessageBox::Yes};
    Form1 form(fx.source());
    form.start();
    form.show();
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(form.isVisible());
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(dialogs.shown.size(), 2);
    QCOMPARE(dialogs.shown.first().title, QStringLiteral("Abort"));
    QCOMPARE(dialogs.shown.first().text, QStringLiteral("Exit setup?"));
}

void TestInstallWindow::exitWhileCopyingStops()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("student")});
    ScriptedDialogs dialogs;
    dialogs.buttons = {QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes};
    Form1 form(fx.source());
    form.start();
    form.show();
    form.txtinstall->setText(fx.target());
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    // Copying is still under way right after the click, which is what the exit prompts are tested
    // against.
    QVERIFY(form.installation().isRunning());
    // "No" goes on copying; "Yes" stops before the next file.
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(form.installation().isRunning());
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.installation().isRunning());
    // Gives queued work time to run, so a copy that went on after Yes would have created student.
    QTest::qWait(50);
    QVERIFY(!QFileInfo::exists(fx.target() + QStringLiteral("/student")));
}

QTEST_MAIN(TestInstallWindow)
#include "tst_installwindow.moc"
