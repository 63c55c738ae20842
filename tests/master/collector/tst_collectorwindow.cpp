/*
 * Drives the collector window through the master program, with scripted dialogs in place of a
 * user. Installation builds a temporary program folder with a questions folder, a commonfiles
 * folder, two reset game slots, and class files written the way students' creators save them.
 * ScriptedDialogs answers message boxes, file dialogs and input dialogs from queues that a test
 * fills before each action, and records every message shown. Each test triggers the master's
 * collect action, then clicks the window's buttons and list rows, and checks texts, enabled
 * states, files on disk, and finally that the master plays a saved file.
 */
#include "ansitext.h"
#include "fulldisk.h"
#include "choosefile.h"
#include "collector_main.h"
#include "gameslot.h"
#include "helpwindow.h"
#include "master.h"
#include "question_editor.h"
#include "screenscale.h"
#include "scripteddialogs.h"
#include "setup.h"
#include "testfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An installation with free game slots and class files in commonfiles, as
// students' creators save them.
class Installation
{
public:
    // The master needs free game slots to load, so slots 1 and 2 are reset. The reset callback
    // does nothing here.
    Installation()
    {
        QDir(dir.path()).mkpath(QStringLiteral("questions"));
        QDir(dir.path()).mkpath(QStringLiteral("commonfiles"));
        for (int slot : {1, 2})
            GameSlot(dir.path(), slot).reset([] {});
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    // Unlike the Collector tests, the fourth and fifth answers are written as "*****".
    void classFile(const QString &name, const QString &title, const QStringList &questions,
                   const QStringList &pictures = {}) const
    {
        QStringList lines{title};
        for (qsizetype q = 0; q < questions.size(); ++q)
            lines << questions[q] << "right" << "wrong a" << "wrong b" << "*****" << "*****"
                  << pictures.value(q, "blank_picture");
        AnsiText::writeLines(path("commonfiles/" + name), lines);
    }
    // A picture 300 by 150 pixels in the class file's picture folder.
    void picture(const QString &classFile, const QString &name) const
    {
        const QString folder = path("commonfiles/tessarinimages/" + classFile + "images");
        QDir().mkpath(folder);
        // A real PNG of 300 by 150 pixels, so the window has a picture it can load and show.
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(QDir(folder).filePath(name), "PNG"));
    }
    QTemporaryDir dir;
};

// The row texts of a list widget, top to bottom.
QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int r = 0; r < list->count(); ++r)
        rows << list->item(r)->text();
    return rows;
}

}  // namespace

class TestCollectorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noClassFiles();
    void gatherEditCleanSaveAndPlay();
    void returnAsksForUnsavedQuestions();
    void saveNamesThePicturesNotCopied();
};

void TestCollectorWindow::initTestCase()
{
    // An English locale keeps the number and message texts the same on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Two environment variables are set to fixed values before any Master is built.
    qputenv("TESSARIN_HOST_ADDRESS", "127.0.0.1");
    qputenv("TESSARIN_PORT", "41002");
}

void TestCollectorWindow::noClassFiles()
{
    Installation inst;
    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    QAction *collect = master.findChild<QAction *>("mnucollect2");
    QVERIFY(collect->isEnabled());
    QCOMPARE(collect->text(), QStringLiteral("&Collect Questions"));

    // The "no files" message is answered with Help. That opens the collect help window, and no
    // collector window is created.
    dialogs.buttons = {QMessageBox::Help};
    collect->trigger();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("No files collected"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("There are no files to collect"));
    QVERIFY(!master.findChild<Collector_Main *>());
    auto *help = master.findChild<HelpWindow *>("collecthelp");
    QVERIFY(help && help->isVisible());
    help->close();
}

void TestCollectorWindow::gatherEditCleanSaveAndPlay()
{
    Installation inst;
    // 270531 and 604213 both hold SCIENCE. 604213's picture name holds backslash folders, so its
    // question gets no picture. 333333 stops after one answer and is moved aside as corrupt.
    inst.classFile("270531.que", "SCIENCE", {"S1", "S2"}, {"324112205.PNG"});
    inst.picture("270531.que", "324112205.PNG");
    inst.classFile("118402.que", "ART", {"A1"});
    inst.classFile("604213.que", "SCIENCE", {"S3"}, {"..\\..\\questions\\x.PNG"});
    AnsiText::writeLines(inst.path("commonfiles/333333.que"), {"HISTORY", "H1", "right"});
    const QStringList listed = QDir(inst.path("commonfiles")).entryList({"*.que"}, QDir::Files, QDir::Unsorted);
    // The gathered order follows the unsorted listing, so the expected question order is taken
    // from it.
    const bool scienceFirst = listed.indexOf("270531.que") < listed.indexOf("604213.que");

    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    master.findChild<QAction *>("mnucollect2")->trigger();
    auto *window = master.findChild<Collector_Main *>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Collect class file"));

    // The cut file is moved aside with a message; the other titles are listed.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Corrupt file"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("The file 333333.que is corrupt and has been moved to ") +
                                        QDir::toNativeSeparators(inst.path("commonfiles/damaged")));
    QVERIFY(QFileInfo::exists(inst.path("commonfiles/damaged/333333.que")));
    QStringList topics = rowsOf(window->List1);
    topics.sort();
    QCOMPARE(topics, (QStringList{"ART", "SCIENCE"}));
    QCOMPARE(window->List1->currentRow(), 0);
    // Before anything is gathered, saving, deleting and editing are disabled, and the info box is
    // hidden.
    QVERIFY(!window->Savebutton->isEnabled() && !window->mnusave->isEnabled());
    QVERIFY(!window->mnudeletefile->isEnabled());
    QCOMPARE(window->mnuexit->text(), QStringLiteral("E&xit  (Ctrl-X) - return to Master"));
    QVERIFY(!window->DeleteButton->isEnabled());
    QVERIFY(!window->EditButton->isEnabled());
    QVERIFY(!window->infobox->isVisible());

    window->List1->setCurrentRow(int(rowsOf(window->List1).indexOf("SCIENCE")));
    QTest::mouseClick(window->movebutton, Qt::LeftButton);
    QCOMPARE(window->numquests->text(), QStringLiteral(" 3 Questions"));
    const QStringList questions = scienceFirst ? QStringList{"S1", "S2", "S3"} : QStringList{"S3", "S1", "S2"};
    const QStringList rows = rowsOf(window->List2);
    // Three questions at six rows each give 18 rows.
    QCOMPARE(rows.size(), 18);
    for (int q = 0; q < 3; ++q)
        QCOMPARE(rows[6 * q], QStringLiteral(" %1)  ").arg(q + 1) + questions[q]);
    QCOMPARE(rows[1], QStringLiteral("         right"));
    QVERIFY(window->Savebutton->isEnabled() && window->mnusave->isEnabled());
    QVERIFY(window->infobox->isVisible());

    // A click on a row of S1 shows its picture, the number and the button under it.
    const int s1 = int(questions.indexOf("S1")) + 1;
    // An answer row, three rows below S1's question row, also selects S1.
    window->List2->setCurrentRow(6 * (s1 - 1) + 3);
    QCOMPARE(window->lblqnumber->text(), QStringLiteral("Question %1").arg(s1));
    QCOMPARE(window->infobox->text(), QStringLiteral("Double Click to Edit this question"));
    QVERIFY(window->DeleteButton->isEnabled() && window->EditButton->isEnabled());
    QVERIFY(window->imgpic->isVisible() && window->cmdremovepicture->isVisible());
    // The picture box and the rows under it are placed in scaled pixels, each a fixed gap below
    // the one above.
    QCOMPARE(window->imgpic->size(), QSize(ScreenScale::px(2500), ScreenScale::px(1250)));
    QCOMPARE(window->lblqnumber->y(), window->imgpic->geometry().bottom() + 1 + ScreenScale::px(20));
    QCOMPARE(window->cmdremovepicture->y(), window->lblqnumber->geometry().bottom() + 1 + ScreenScale::px(100));
    QCOMPARE(window->cmdremovepicture->x(), window->lblqnumber->x());
    // S3's picture name held folders: it has none.
    window->List2->setCurrentRow(6 * int(questions.indexOf("S3")));
    QVERIFY(!window->imgpic->isVisible() && !window->cmdremovepicture->isVisible());

    // Hovering a button shows its own help text in the info box.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->Command1, &enter);
    QCOMPARE(window->infobox->text(), QStringLiteral("Return to the Master Program \n(with save option)"));
    QCoreApplication::sendEvent(window->EditButton, &enter);
    QCOMPARE(window->infobox->text(), QStringLiteral("Edit the Highlighted Question"));

    // The editor: Cancel keeps the question, Done stores it.
    window->List2->setCurrentRow(6 * (s1 - 1));
    QTest::mouseClick(window->EditButton, Qt::LeftButton);
    Question_Editor *editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Question Editor"));
    QCOMPARE(editor->Catname->text(), QStringLiteral("SCIENCE"));
    QCOMPARE(editor->questnumber->text(), QStringLiteral("Question Number  %1").arg(s1));
    QCOMPARE(editor->Answerbox[3]->text(), QStringLiteral("*****"));
    editor->Question_Box->setText("changed");
    // exitbutton cancels, so S1's row keeps its text.
    QTest::mouseClick(editor->exitbutton, Qt::LeftButton);
    QCOMPARE(window->List2->item(6 * (s1 - 1))->text(), QStringLiteral(" %1)  S1").arg(s1));
    const QPoint s1Row = window->List2->visualItemRect(window->List2->item(6 * (s1 - 1))).center();
    // A single click first selects the row. The double click on it then opens the editor again.
    QTest::mouseClick(window->List2->viewport(), Qt::LeftButton, {}, s1Row);
    QTest::mouseDClick(window->List2->viewport(), Qt::LeftButton, {}, s1Row);
    editor = window->editor();
    QVERIFY(editor && editor->isVisible());
    editor->Question_Box->setText("What do leaves need?");
    editor->Answerbox[0]->setText("light");
    // The fifth answer is emptied here, and the saved file shows it as "*****".
    editor->Answerbox[4]->setText("");
    QTest::mouseClick(editor->donebutton, Qt::LeftButton);
    QCOMPARE(window->List2->item(6 * (s1 - 1))->text(), QStringLiteral(" %1)  What do leaves need?").arg(s1));
    QCOMPARE(window->List2->item(6 * (s1 - 1) + 1)->text(), QStringLiteral("         light"));

    // Deleting S2 selects the question now at its place (or the new last one).
    const int s2 = int(questions.indexOf("S2")) + 1;
    // Any row of S2 selects it before the delete is confirmed with Yes.
    window->List2->setCurrentRow(6 * (s2 - 1) + 2);
    dialogs.buttons = {QMessageBox::Yes};
    QTest::mouseClick(window->DeleteButton, Qt::LeftButton);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Delete Question"));
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("Delete question %1) 'S2'?").arg(s2));
    QCOMPARE(window->numquests->text(), QStringLiteral(" 2 Questions"));
    // Deleting question s2 selects that place, or the new last question: min(s2, 2). If S2 is
    // question 2 of 3, row 6 is selected. If it is question 3, the new last question 2 gives row 6
    // too.
    QCOMPARE(window->List2->currentRow(), 6 * (std::min(s2, 2) - 1));

    // Cleaning up SCIENCE keeps the picture folder that still holds the picture.
    window->List1->setCurrentRow(int(rowsOf(window->List1).indexOf("SCIENCE")));
    dialogs.buttons = {QMessageBox::Yes};
    // One Yes confirms the deletion. The last message says the pictures were removed, and SCIENCE
    // leaves the topic list.
    QTest::mouseClick(window->deletefiles, Qt::LeftButton);
    QCOMPARE(dialogs.shown.at(dialogs.shown.size() - 2).text,
             QStringLiteral("Are you sure you want to delete all SCIENCE files"));
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("PICTURES REMOVED"));
    QCOMPARE(rowsOf(window->List1), QStringList{"ART"});
    QVERIFY(!QFileInfo::exists(inst.path("commonfiles/270531.que")));
    QVERIFY(QFileInfo::exists(inst.path("commonfiles/tessarinimages/270531.queimages/324112205.PNG")));

    // Saving: the title in upper case, the picture copied.
    dialogs.files = {inst.path("questions/science")};
    dialogs.inputs = {QStringLiteral("Science by class 7b")};
    QTest::mouseClick(window->Savebutton, Qt::LeftButton);
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("File and images saved"));
    const QString saved = inst.path("questions/science.que");
    QuestionFileStatus status;
    const QuestionFile file = QuestionFile::read(saved, &status);
    QVERIFY(status.ok());
    QCOMPARE(file.title, QStringLiteral("SCIENCE BY CLASS 7B"));
    QCOMPARE(file.records.size(), 2);
    const QuestionRecord &leaves = file.records[scienceFirst ? 0 : 1];
    QCOMPARE(leaves.question, QStringLiteral("What do leaves need?"));
    QCOMPARE(leaves.answers[4], QStringLiteral("*****"));
    QCOMPARE(leaves.picture, QStringLiteral("324112205.PNG"));
    QVERIFY(!QImage(inst.path("questions/tessarinimages/science.queimages/324112205.PNG")).isNull());

    // Saved: Return closes at once.
    const int asked = int(dialogs.shown.size());
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(dialogs.shown.size(), asked);
    QTRY_VERIFY(!master.findChild<Collector_Main *>());

    // The master plays the saved file.
    master.chooseagame();
    auto *chooser = master.findChild<Choosefile *>();
    QVERIFY(chooser);
    const int row = int(rowsOf(chooser->findChild<QListWidget *>("List1")).indexOf("SCIENCE BY CLASS 7B"));
    QVERIFY(row >= 0);
    chooser->findChild<QListWidget *>("List1")->setCurrentRow(row);
    QTest::mouseClick(chooser->findChild<QPushButton *>("filechoser"), Qt::LeftButton);
    // Choosing the saved file copies it unchanged into game 1's topic.txt.
    QCOMPARE(bytesOf(inst.path("gamedata/game1/topic.txt")), bytesOf(saved));
    QCOMPARE(master.state().questions.records.size(), 2);
}

void TestCollectorWindow::returnAsksForUnsavedQuestions()
{
    Installation inst;
    inst.classFile("270531.que", "SCIENCE", {"S1"});
    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    master.findChild<QAction *>("mnucollect2")->trigger();
    auto *window = master.findChild<Collector_Main *>();
    QVERIFY(window);
    QTest::mouseClick(window->movebutton, Qt::LeftButton);

    // Gathering a second time asks whether to add; Cancel changes nothing.
    dialogs.buttons = {QMessageBox::Cancel};
    QTest::mouseClick(window->movebutton, Qt::LeftButton);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Add more questions"));
    QCOMPARE(window->collector().count(), 1);
    dialogs.buttons = {QMessageBox::Yes};
    QTest::mouseClick(window->movebutton, Qt::LeftButton);
    QCOMPARE(window->collector().count(), 2);

    // Cleaning up the class files does not make the collection saved.
    dialogs.buttons = {QMessageBox::Yes};
    // Deleting the class files empties the topic list but leaves the collection unsaved, so Return
    // still asks.
    QTest::mouseClick(window->deletefiles, Qt::LeftButton);
    QCOMPARE(window->List1->count(), 0);

    dialogs.buttons = {QMessageBox::Cancel};
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Save file"));
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("Would you like to save this file before exiting?"));
    QVERIFY(window->isVisible());
    // Yes with the save dialog cancelled: nothing written, still open.
    dialogs.buttons = {QMessageBox::Yes};
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(QDir(inst.path("questions")).entryList({"*.que"}).isEmpty());
    // The title bar's close asks too; No closes.
    dialogs.buttons = {QMessageBox::No};
    // The title bar's close asks the same question, and No closes without saving.
    window->close();
    QTRY_VERIFY(!master.findChild<Collector_Main *>());
}

void TestCollectorWindow::saveNamesThePicturesNotCopied()
{
    // One picture larger than the small disk saved onto, one missing.
    Installation inst;
    // S3 has no picture. BIG.PNG is written below at 300 KiB, and GONE.PNG has no file.
    inst.classFile("270531.que", "SCIENCE", {"S1", "S2", "S3"}, {"BIG.PNG", "GONE.PNG"});
    writeBytes(inst.path("commonfiles/tessarinimages/270531.queimages/BIG.PNG"), QByteArray(300 * 1024, 'p'));
    const QString target = inst.path("stick");
    // The tmpfs holds the question file but not the big picture; without
    // mounting, the writer's seam fails the picture folder.
    FullDisk disk(FullDisk::canMount() ? target : target + "/tessarinimages",
                  FullDisk::canMount() ? FullDisk::Kind::Mount : FullDisk::Kind::Seam);
    QVERIFY(disk.ready());
    if (!FullDisk::canMount())
        disk.fill();

    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    master.findChild<QAction *>("mnucollect2")->trigger();
    auto *window = master.findChild<Collector_Main *>();
    QVERIFY(window);
    QTest::mouseClick(window->movebutton, Qt::LeftButton);
    dialogs.files = {target + "/science.que"};
    dialogs.inputs = {QStringLiteral("Science")};
    QTest::mouseClick(window->Savebutton, Qt::LeftButton);

    QVERIFY(QFileInfo::exists(target + "/science.que"));
    const auto &shown = dialogs.shown.last();
    QCOMPARE(shown.title, QStringLiteral("Pictures not saved"));
    QCOMPARE(shown.icon, QMessageBox::Warning);
    // The warning has a heading line and one line per picture: BIG.PNG with a space reason, then
    // GONE.PNG with "missing".
    const QStringList lines = shown.text.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith("BIG.PNG (") && lines[1].contains("space", Qt::CaseInsensitive), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("GONE.PNG (") && lines[2].contains("missing"), qPrintable(lines[2]));
    for (const auto &message : dialogs.shown)
        QVERIFY(message.text != QStringLiteral("File and images saved"));
    // Marking the collection saved keeps the window from asking to save when it closes at the end
    // of the test.
    window->collector().collectionsaved = true;
}

// QTEST_MAIN creates a full GUI application, which the windows need.
QTEST_MAIN(TestCollectorWindow)
#include "tst_collectorwindow.moc"
