/*
 * Drives the creator's frmMain window and its frmDocument editor through whole sessions in a
 * temporary CreatorInstallation. ScriptedDialogs answers message, input and file boxes from its
 * buttons, inputs and files queues and records what was shown, while answerSaveType clicks through
 * the modal save-option dialog from a zero timer. Each test queues its answers before the action
 * that asks, in the order the window asks its questions. Tests that leave edits behind set
 * document().saved so the window is destroyed without a prompt.
 */
#include "ansitext.h"
#include "creatorinstallation.h"
#include "frmdocument.h"
#include "frmmain.h"
#include "savetype.h"
#include "scalefactor.h"
#include "screenscale.h"
#include "scripteddialogs.h"
#include "showtessfiles.h"
#include "textprinter.h"
#include "widescreen.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace {

// Answers the next save-option dialog: option 1 or 2 with "&Ok", or 0 for "&Cancel".
void answerSaveType(int option)
{
    // A zero timer fires only once an event loop runs, which is inside the modal save-option
    // dialog that the following save opens. Queued before the save, it finds that dialog among the
    // visible top-level widgets.
    QTimer::singleShot(0, [option] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<savetype *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            // Option 1 must be the preselected choice each time the dialog opens.
            QVERIFY(dialog->Option1->isChecked());
            if (option == 0) {
                dialog->cancelbutton->click();
            } else {
                (option == 1 ? dialog->Option1 : dialog->Option2)->setChecked(true);
                dialog->okbutton->click();
            }
        }
    });
}

void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Selecting everything first makes the typed text replace what the box held instead of adding
    // to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void typeQuestion(frmDocument *editor, const QString &question, const QStringList &answers)
{
    type(editor->Question_Box, question);
    // Answers fill the Answerbox array from index 0, and boxes past the list keep their text.
    for (int i = 0; i < answers.size(); ++i)
        type(editor->Answerbox[i], answers[i]);
    // Leaves the focus back in the question box, away from the last answer box typed into.
    editor->Question_Box->setFocus();
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestCreatorWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeSaveAsClassFileAndReopen();
    void editorMessages();
    void editorKeys();
    void cancelledTitleWritesNothingAndKeepsRunning();
    void closeAndExitPrompts();
    void standAloneSaveAsksBeforeOverwriting();
    void deleteAndHelpWithoutFiles();
    void oldFileConversionQuestions();
    void pictureScaling_data();
    void pictureScaling();
    void printedListing();
    void editorOnWideScreen();
    void windowPlaceKeptInSettings();
    void windowPlaceTakenOverFromTheOldPlace();
    void fileChosenInTheListAsksAboutUnsavedEdits();
    void whatIsSavedIsWhatWasTyped();
    void notAPictureIsRefused();
    void hintsFollowTheQuestion();
};

void TestCreatorWindows::initTestCase()
{
    // Never the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // Cleared once before every test, so a window place kept by an earlier run cannot move the
    // windows.
    QSettings(frmMain::settingsOrganisation, frmMain::settingsApplication).clear();
}

void TestCreatorWindows::writeSaveAsClassFileAndReopen()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    frmDocument *editor = window.editor();
    // The number text pads each figure with a blank, hence the double spaces.
    QCOMPARE(editor->questnumber->text(), QString("Question  1 of  1"));

    typeQuestion(editor, "What is 2+2?", {"4", "3", "5"});
    QVERIFY(!window.document().saved);
    editor->newquestionbutton->click();
    QCOMPARE(editor->questnumber->text(), QString("Question  2 of  2"));
    QVERIFY(editor->Question_Box->text().isEmpty());
    // The empty third answer comes back as the ***** placeholder after reopening; see Answerbox[2]
    // below.
    typeQuestion(editor, "Capital of France?", {"Paris", "Rome", "", "Madrid"});

    // Option 2 is the class-file save; the title is asked next and stored in capitals, as
    // ARITHMETIC.
    answerSaveType(2);
    dialogs.inputs << QString("arithmetic");
    QVERIFY(window.save());
    QCOMPARE(dialogs.texts().last(), QString("File and images saved"));
    const QStringList classFiles = QDir(inst.path("commonfiles")).entryList({"*.que"});
    QCOMPARE(classFiles.size(), 1);
    // The class file gets a generated name of six digits from 0 to 8, not a name taken from its
    // title.
    QVERIFY(QRegularExpression("^[0-8]{6}\\.que$").match(classFiles[0]).hasMatch());
    QVERIFY(window.isVisible());

    // Reopened through the list dialog: the questions folder is empty, so it asks for a folder.
    dialogs.files << inst.path("commonfiles/" + classFiles[0]);
    // The questions folder is empty, so the list dialog asks for a file, and the queued file's
    // folder, commonfiles, becomes its listed folder.
    window.openfile();
    showtessfiles *list = window.listDialog();
    QVERIFY(list);
    QCOMPARE(list->List1->count(), 1);
    QCOMPARE(list->List1->item(0)->text(), QString("ARITHMETIC"));
    QCOMPARE(list->txtfilename->text(), classFiles[0]);
    list->Openbutton->click();
    QCOMPARE(editor->Catname->text(), QString("ARITHMETIC"));
    QCOMPARE(editor->Question_Box->text(), QString("What is 2+2?"));
    QCOMPARE(editor->questnumber->text(), QString("Question  1 of  2"));
    // HScroll1 counts questions from 1, so value 2 shows the second question.
    editor->HScroll1->setValue(2);
    QCOMPARE(editor->Answerbox[2]->text(), QString("*****"));
    QCOMPARE(editor->Answerbox[3]->text(), QString("Madrid"));
    // The list dialog goes away after opening, but not at once, so QTRY waits for it.
    QTRY_VERIFY(!window.listDialog());
    QCOMPARE(window.document().listFolder, inst.path("commonfiles"));
}

void TestCreatorWindows::editorMessages()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    frmDocument *editor = window.editor();

    // With no question stored yet, first and last both answer "Start a new file first".
    editor->firstbutton->click();
    editor->lastbutton->click();
    editor->newquestionbutton->click();
    // Two answers are too few and the next click is refused; the "e" typed into Answerbox[4] below
    // makes three and completes it.
    typeQuestion(editor, "Q1", {"a", "b"});
    editor->newquestionbutton->click();
    QCOMPARE(dialogs.texts(), QStringList({"Start a new file first", "Start a new file first",
                                           "This question has not been completed",
                                           "This question has not been completed"}));
    type(editor->Answerbox[4], "e");
    editor->newquestionbutton->click();
    editor->newquestionbutton->click();  // the new last question is empty
    QCOMPARE(dialogs.texts().last(), QString("This question has not been completed"));
    typeQuestion(editor, "Q2", {"a", "b", "c"});
    editor->firstbutton->click();
    QCOMPARE(editor->Question_Box->text(), QString("Q1"));
    editor->lastbutton->click();
    // The second click already stands at the last question, so it says so under a title with the
    // question number.
    editor->lastbutton->click();
    QCOMPARE(dialogs.shown.last().title, QString("Question  2"));
    QCOMPARE(dialogs.shown.last().text, QString("You are at the last question"));

    // Deleting the last question shows the one before it.
    dialogs.buttons << QMessageBox::Yes;
    editor->deletebutton->click();
    QCOMPARE(dialogs.shown.last().title, QString("Delete Question"));
    QCOMPARE(dialogs.shown.last().text, QString("Delete Q2?"));
    QCOMPARE(editor->Question_Box->text(), QString("Q1"));
    QCOMPARE(editor->questnumber->text(), QString("Question  1 of  1"));
    // The scroll range shrinks with the document, and its maximum equals the one question left.
    QCOMPARE(editor->HScroll1->maximum(), 1);

    // Lower case, after the question.
    type(editor->Question_Box, "WHAT IS THIS?");
    dialogs.buttons << QMessageBox::Yes;
    // Yes accepts the File Conversion question, and only the sentence's first letter keeps its
    // capital.
    window.converttolowercase();
    QCOMPARE(dialogs.shown.last().title, QString("File Conversion"));
    QCOMPARE(editor->Question_Box->text(), QString("What is this?"));
    window.document().saved = true;  // let the window close quietly
}

void TestCreatorWindows::editorKeys()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    // Key clicks reach widgets through the active window, so the test waits until the window is
    // active before sending them.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    frmDocument *editor = window.editor();
    typeQuestion(editor, "Q1", {"a", "b", "c"});
    editor->newquestionbutton->click();
    typeQuestion(editor, "Q2", {"a", "b", "c"});

    // "Fi&rst" has a key of its own (Alt+I is the frame's "&Insert" menu):
    // from a box or a button it goes to the first question at the first press.
    QTest::keyClick(editor->Answerbox[2], Qt::Key_R, Qt::AltModifier);
    QCOMPARE(editor->questnumber->text(), QString("Question  1 of  2"));
    QCOMPARE(editor->Question_Box->text(), QString("Q1"));
    editor->lastbutton->click();
    // This time the focus is on a button, the second place from which the key must work.
    editor->lastbutton->setFocus();
    QTest::keyClick(editor->lastbutton, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(editor->questnumber->text(), QString("Question  1 of  2"));

    // Ctrl+X is "E&xit" as the menu shows, also in a box whose text is
    // selected: the text stays and the exit question comes. Cut is Shift+Delete.
    type(editor->Answerbox[0], "cut me");
    editor->Answerbox[0]->selectAll();
    // Cancel answers the exit question that Ctrl+X raises, so the program stays open.
    dialogs.buttons << QMessageBox::Cancel;
    QTest::keyClick(editor->Answerbox[0], Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor->Answerbox[0]->text(), QString("cut me"));
    // takeLast removes that prompt, so the isEmpty check below covers only the clipboard keys.
    QCOMPARE(dialogs.shown.takeLast().title, QString("Exit without saving"));
    QTest::keyClick(editor->Answerbox[0], Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(editor->Answerbox[0]->text().isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QString("cut me"));
    editor->Answerbox[1]->selectAll();
    // Ctrl+V replaces the selected text with the clipboard's "cut me".
    QTest::keyClick(editor->Answerbox[1], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->Answerbox[1]->text(), QString("cut me"));
    editor->Question_Box->selectAll();
    QTest::keyClick(editor->Question_Box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Q1"));
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(window.isVisible());
    window.document().saved = true;
}

void TestCreatorWindows::cancelledTitleWritesNothingAndKeepsRunning()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    typeQuestion(window.editor(), "Q1", {"a", "b", "c"});

    // The exit prompt asks for a save; the title prompt is cancelled.
    dialogs.buttons << QMessageBox::Yes;
    // std::nullopt stands for a cancelled title input.
    dialogs.inputs << std::nullopt;
    answerSaveType(2);
    // close() returns false because the close was refused when nothing was written.
    QVERIFY(!window.close());
    QCOMPARE(dialogs.shown.first().title, QString("Exit without saving"));
    QVERIFY(!dialogs.texts().contains("File and images saved"));
    QCOMPARE(QDir(inst.path("commonfiles")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // The short wait lets queued events run, so a deferred exit would have hidden the window by
    // now.
    QTest::qWait(20);
    QVERIFY(window.isVisible());
    // exitAfterSave is cleared again when the save writes nothing.
    QVERIFY(!window.document().exitAfterSave);

    // A cancelled save-option dialog also keeps the program.
    dialogs.buttons << QMessageBox::Yes;
    answerSaveType(0);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());

    // A save that writes ends the program.
    dialogs.buttons << QMessageBox::Yes;
    dialogs.inputs << QString("T");
    answerSaveType(2);
    // The return value is not checked; the window hides only after the save has written, which
    // QTRY waits for.
    window.close();
    QTRY_VERIFY(!window.isVisible());
}

void TestCreatorWindows::closeAndExitPrompts()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    // An empty document has nothing to save, so no prompt comes.
    window.closefile();  // nothing to save: no question
    QVERIFY(dialogs.shown.isEmpty());

    typeQuestion(window.editor(), "Q1", {"a", "b", "c"});
    window.document().title = "KEPT";
    dialogs.buttons << QMessageBox::No;
    // No discards the edits: the document goes back to one empty question but keeps its title.
    window.closefile();
    QCOMPARE(dialogs.shown.last().title, QString("Close without saving"));
    QCOMPARE(dialogs.shown.last().text, QString("This file has not been saved .. save it?"));
    QCOMPARE(window.document().count(), 1);
    QVERIFY(window.editor()->Question_Box->text().isEmpty());
    QCOMPARE(window.document().title, QString("KEPT"));

    // Close's Yes with a cancelled save keeps the program.
    typeQuestion(window.editor(), "Q1", {"a", "b", "c"});
    dialogs.buttons << QMessageBox::Yes;
    answerSaveType(0);
    // Yes starts a save, and the cancelled save-option dialog then leaves the program running.
    window.closefile();
    QTest::qWait(20);
    QVERIFY(window.isVisible());

    // Cancel at the exit prompt refuses the close; No then exits without saving.
    dialogs.buttons << QMessageBox::Cancel;
    QVERIFY(!window.close());
    dialogs.buttons << QMessageBox::No;
    QVERIFY(window.close());
}

void TestCreatorWindows::standAloneSaveAsksBeforeOverwriting()
{
    CreatorInstallation inst;
    // The stored name has a capital H, and the file box below answers in lower case.
    AnsiText::saveAtomically(inst.path("questions/History.que"), "OLD\r\n");
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    typeQuestion(window.editor(), "Q1", {"a", "b", "c"});

    dialogs.files << inst.path("questions/history.que");
    dialogs.buttons << QMessageBox::No;
    answerSaveType(1);
    // No at File Exists refuses the save, so save() returns false.
    QVERIFY(!window.save());
    QCOMPARE(dialogs.fileBoxes.last().title, QString("Save Tessarin File"));
    // Nothing has been saved yet, so the stand-alone box opens on tessarin.que in the questions
    // folder.
    QCOMPARE(dialogs.fileBoxes.last().start, inst.path("questions/tessarin.que"));
    QCOMPARE(dialogs.shown.last().title, QString("File Exists"));
    QCOMPARE(dialogs.shown.last().text, QString("That file exists .. overwrite"));

    // Yes replaces the file of that name, whatever its case.
    dialogs.files << inst.path("questions/history.que");
    dialogs.buttons << QMessageBox::Yes;
    dialogs.inputs << QString("history");
    answerSaveType(1);
    QVERIFY(window.save());
    // The folder still holds one file, under its old capitalised name, so the overwrite matched
    // the name regardless of case.
    QCOMPARE(QDir(inst.path("questions")).entryList({"*.que"}), QStringList({"History.que"}));
    // A file of its own with one question is saved, with a word that no game can play it.
    QCOMPARE(dialogs.shown.last().icon, QMessageBox::Warning);
    QCOMPARE(dialogs.shown.last().text, QString("File and images saved\n\nA game needs at least 3 questions, and "
                                                "this file has 1. Add more before a class plays it."));
    // read fills status; the title comes back in capitals.
    QuestionFileStatus status;
    QCOMPARE(QuestionFile::read(inst.path("questions/History.que"), &status).title, QString("HISTORY"));

    // A place this user may not write (a student saving into questions):
    // the message says where the questions can go, and they stay unsaved.
    QVERIFY(QDir(inst.path("questions")).mkdir("locked.que"));
    type(window.editor()->Question_Box, "Q1 kept");
    dialogs.files << inst.path("questions/locked.que");
    dialogs.inputs << QString("kept");
    answerSaveType(1);
    QVERIFY(!window.save());
    QCOMPARE(dialogs.shown.last().title, QString("Bad Path"));
    QVERIFY(dialogs.shown.last().text.startsWith("You can not save to this location\n\n"));
    QVERIFY(dialogs.shown.last().text.contains("\"Save as part of a class file\""));
    // The failed save leaves the document marked unsaved.
    QVERIFY(!window.document().saved);

    // The class folder gone: the class message.
    QDir(inst.path("commonfiles")).removeRecursively();
    type(window.editor()->Question_Box, "Q1 again");
    dialogs.inputs << QString("history");
    answerSaveType(2);
    // Option 2 writes into commonfiles, which is now gone, so the save fails with the system
    // message.
    QVERIFY(!window.save());
    QCOMPARE(dialogs.shown.last().title, QString("Bad Path"));
    QVERIFY(dialogs.shown.last().text.startsWith("Something has gone wrong \r\n Check with your sytem"));
    window.document().saved = true;
}

void TestCreatorWindows::deleteAndHelpWithoutFiles()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    // No file is loaded, so delete shows only its message box and needs no queued button.
    window.deletefile();
    QCOMPARE(dialogs.shown.last().title, QString("Delete question file"));
    window.helpcontents();
    QCOMPARE(dialogs.shown.last().text,
             QString("Unable to display Help Contents. There is no Help associated with this project."));
    QCOMPARE(dialogs.shown.last().title, QString("creator"));

    // A complete one-question file: the title, the question, five answers and the picture line
    // blank_picture.
    AnsiText::saveAtomically(inst.path("questions/a.que"), "A\r\nQ\r\n1\r\n2\r\n3\r\n4\r\n5\r\nblank_picture\r\n");
    window.loadfile(inst.path("questions"), "a.que");
    dialogs.buttons << QMessageBox::Yes;
    // Yes confirms the deletion; the file is removed and the editor is cleared.
    window.deletefile();
    QCOMPARE(dialogs.shown.last().text, QString("This will permanently delete the file a.que\r\nAre you sure?"));
    QVERIFY(!QFile::exists(inst.path("questions/a.que")));
    QVERIFY(window.editor()->Catname->text().isEmpty());
}

void TestCreatorWindows::oldFileConversionQuestions()
{
    CreatorInstallation inst;
    const QString path = inst.path("questions/old.que");
    AnsiText::saveAtomically(path, "OLD\r\nQ1\r\n1\r\n2\r\n3\r\n4\r\n5\r\nQ2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file is given an old modification time before loading, and since it has no picture
    // lines, loadfile asks to convert it.
    QVERIFY(file.setFileTime(QDateTime(QDate(2005, 9, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();

    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    // Declined: read as it is, without converting.
    dialogs.buttons << QMessageBox::Cancel;
    // Cancel declines the conversion: both questions are read as they are, and the file stays
    // without pictures.
    window.loadfile(inst.path("questions"), "old.que");
    QCOMPARE(window.document().count(), 2);
    QVERIFY(!QuestionFile::filehaspictures(path));
    // Accepted twice: converted.
    dialogs.buttons << QMessageBox::Ok << QMessageBox::Ok;
    window.loadfile(inst.path("questions"), "old.que");
    // mid(1) skips the message shown by the declined load above.
    QCOMPARE(dialogs.texts().mid(1), QStringList({"This file needs to be converted to the new format",
                                                   "Convert " + QDir::toNativeSeparators(path) + "?",
                                                   "The file format has been converted to include pictures"}));
    QCOMPARE(dialogs.shown[2].title, QString("Choose file"));
    QCOMPARE(window.document().count(), 2);
    // The converted file now holds blank_picture lines.
    QVERIFY(AnsiText::readLines(path).lines.contains("blank_picture"));

    // A cut file is reported and the document stays.
    AnsiText::saveAtomically(inst.path("questions/cut.que"), "CUT\r\nQ\r\n1\r\n");
    window.loadfile(inst.path("questions"), "cut.que");
    QCOMPARE(dialogs.shown.last().title, QString("Badly structured file"));
    // The previous document, titled OLD, stays loaded after the cut file is rejected.
    QCOMPARE(window.document().title, QString("OLD"));
}

void TestCreatorWindows::pictureScaling_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSizeF>("twips");
    QTest::addColumn<QString>("name");
    // Pictures are fitted into a 2500-twip square keeping their shape: 400 x 100 gives 2500 x 625,
    // and a 16 x 16 icon is enlarged to fill the square.
    QTest::newRow("wide") << QSize(400, 100) << QSizeF(2500, 625) << "wide.bmp";
    QTest::newRow("tall") << QSize(100, 400) << QSizeF(625, 2500) << "tall.jpg";
    QTest::newRow("small square icon") << QSize(16, 16) << QSizeF(2500, 2500) << "icon.ico";
    QTest::newRow("gif") << QSize(1, 1) << QSizeF(2500, 2500) << "pic.gif";
    QTest::newRow("png") << QSize(300, 150) << QSizeF(2500, 1250) << "photo.png";
}

void TestCreatorWindows::pictureScaling()
{
    QFETCH(QSize, natural);
    QFETCH(QSizeF, twips);
    QFETCH(QString, name);
    CreatorInstallation inst;
    if (name.endsWith(".gif")) {
        // Qt reads GIF but cannot write it: a one-pixel GIF.
        QVERIFY(AnsiText::saveAtomically(inst.path(name),
                                         QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")));
    } else {
        QImage image(natural, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(inst.path(name)));
    }

    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    frmDocument *editor = window.editor();
    dialogs.files << inst.path(name);
    // The queued file answers the picture box, and the record stores the picture under the
    // upper-case extension.
    editor->pickpicture->click();
    // The dialog starts among the user's pictures (the home folder without
    // a Pictures folder) and lists PNG pictures with the others.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QCOMPARE(dialogs.fileBoxes.last().start, QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    QVERIFY(dialogs.fileBoxes.last().filter.section(";;", 0, 0).contains("*.png"));
    QCOMPARE(editor->pickpicture->text(), QString("Change picture"));
    QVERIFY(!window.document().saved);
    QVERIFY(window.document().currentRecord().picture.endsWith("." + QFileInfo(name).suffix().toUpper()));

    const double f = ScreenScale::factorFor(editor);
    // Turns design twips into pixels through the editor's factor; the whole 2500-twip square is
    // converted first and then shared out, so a one-pixel tolerance covers the rounding.
    const auto px = [f](double t) { return double(ScreenScale::designPx(2500 * f)) * t / 2500; };
    QVERIFY(std::abs(editor->img1->width() - px(twips.width())) <= 1);
    QVERIFY(std::abs(editor->img1->height() - px(twips.height())) <= 1);
    // The label stands centred under the picture.
    QVERIFY(std::abs(editor->pickpicture->geometry().center().x() - editor->img1->geometry().center().x()) <= 1);
    // geometry().bottom() is the last pixel row inside the picture, so the label must start below
    // it.
    QVERIFY(editor->pickpicture->y() > editor->img1->geometry().bottom());
    window.document().saved = true;
}

void TestCreatorWindows::editorOnWideScreen()
{
    const QSize hd(1920, 1080);
    // WideScreen makes the screen 1920 x 1080 while it lives, where ScaleFactor gives 1.40625.
    const WideScreen wide(hd);
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    verifyFillsScreen(&window, hd, true);
    // The button row's type grows with the layout.
    QCOMPARE(window.editor()->firstbutton->font().pointSizeF(),
             std::floor(1.40625 * QApplication::font().pointSizeF()));
    window.document().saved = true;
}

void TestCreatorWindows::printedListing()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    doc.title = "LISTING";
    for (int i = 1; i <= 7; ++i) {
        // Answers 3 to 5 are the ***** placeholder, so only A) and B) are printed.
        doc.store(QString("Question %1").arg(i), {"right", "wrong", "*****", "*****", "*****"});
        if (i < 7)
            doc.newquestion(doc.currentRecord().question, doc.currentRecord().answers);
    }
    const QString pdf = inst.path("listing.pdf");
    // printlisting is static and prints the document it is given, without a window.
    QVERIFY(TextPrinter::printToPdf(pdf, [&](TextPrinter &printer) { frmMain::printlisting(printer, doc); }));
    const QString text = pdfText(pdf);
    const QStringList pages = text.split(u'\f');
    QVERIFY(pages.size() >= 2);
    QVERIFY(pages[0].contains(QRegularExpression("Page\\s+1")));
    QVERIFY(pages[0].contains("LISTING"));
    QVERIFY(pages[0].contains("1) Question 1") || pages[0].contains("1)   Question 1"));
    QVERIFY(pages[0].contains("A) right"));
    QVERIFY(pages[0].contains("B) wrong"));
    QVERIFY(!pages[0].contains("C)"));
    // Forty-two underscores rule off each record.
    QVERIFY(pages[0].contains(QString(42, u'_')));
    // The page holds five records within its margins: the sixth starts
    // page 2 under its number, whole.
    QVERIFY(pages[0].contains("Question 5"));
    QVERIFY(!pages[0].contains("Question 6"));
    // The page number stands alone on a line of page 2.
    QVERIFY(pages[1].contains(QRegularExpression("^\\s*2\\s*$", QRegularExpression::MultilineOption)));
    QVERIFY(pages[1].contains("Question 6"));
    QVERIFY(pages[1].contains("Question 7"));
}

void TestCreatorWindows::windowPlaceKeptInSettings()
{
    CreatorInstallation inst;
    {
        frmMain window(inst.dir.path());
        // 640 x 480 pixels are kept as twips at 15 a pixel: 9600 x 7200.
        window.setGeometry(100, 120, 640, 480);
        window.show();
        // Closing writes the place, and leaving the scope destroys the window before the settings
        // are read.
        QVERIFY(window.close());
    }
    QSettings settings(frmMain::settingsOrganisation, frmMain::settingsApplication);
    settings.beginGroup("Settings");
    QCOMPARE(settings.value("MainWidth").toString(), QString("9600"));
    QCOMPARE(settings.value("MainHeight").toString(), QString("7200"));
    QVERIFY(settings.contains("MainLeft"));
    QVERIFY(settings.contains("MainTop"));
}

void TestCreatorWindows::windowPlaceTakenOverFromTheOldPlace()
{
    CreatorInstallation inst;
    QSettings old(frmMain::oldSettingsOrganisation, frmMain::settingsApplication);
    QSettings current(frmMain::settingsOrganisation, frmMain::settingsApplication);
    // The current place is emptied so that the old one is taken over.
    current.clear();
    current.sync();
    // Stores pixels as twips at 15 a pixel: left 50 is written as 750, while top 1500 means 100 px
    // and height 6000 means 400 px.
    const auto keep = [&old](int left, int width) {
        old.setValue("Settings/MainLeft", QString::number(left * 15));
        old.setValue("Settings/MainTop", "1500");
        old.setValue("Settings/MainWidth", QString::number(width * 15));
        old.setValue("Settings/MainHeight", "6000");
        old.sync();
    };
    keep(50, 700);
    {
        // The place an earlier version kept is read once, into Tessarin's own.
        frmMain window(inst.dir.path());
        QCOMPARE(window.geometry(), QRect(50, 100, 700, 400));
        current.sync();
        // 700 px are written back as 10500 twips in the current settings.
        QCOMPARE(current.value("Settings/MainWidth").toString(), QString("10500"));
    }
    keep(60, 500);
    {
        // Once taken over, the old place no longer counts.
        frmMain window(inst.dir.path());
        // The old settings now say 60 and 500, yet the place taken over first stays.
        QCOMPARE(window.geometry(), QRect(50, 100, 700, 400));
    }
    // Both stores are emptied so that no later run inherits a place.
    old.clear();
    current.clear();
}

void TestCreatorWindows::fileChosenInTheListAsksAboutUnsavedEdits()
{
    CreatorInstallation inst;
    AnsiText::saveAtomically(inst.path("questions/other.que"), "OTHER\r\nQ\r\na\r\nb\r\nc\r\nd\r\ne\r\nblank_picture\r\n");
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    window.openfile();
    QVERIFY(window.listDialog());
    // Typed while the list stays open beside the editor.
    typeQuestion(window.editor(), "My own question", {"a", "b", "c"});

    dialogs.buttons << QMessageBox::Cancel;
    // Choosing a file with unsaved edits asks first; Cancel keeps the edits and the current
    // document.
    window.listDialog()->Openbutton->click();
    QCOMPARE(dialogs.shown.last().text, QString("This file has not been saved \r\nSave it first?"));
    QCOMPARE(window.editor()->Question_Box->text(), QString("My own question"));

    window.openfile();
    // No drops the edits and opens OTHER.
    dialogs.buttons << QMessageBox::No;
    window.listDialog()->Openbutton->click();
    QCOMPARE(window.editor()->Catname->text(), QString("OTHER"));
}

void TestCreatorWindows::whatIsSavedIsWhatWasTyped()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    frmDocument *editor = window.editor();
    // One click in the scroll bar's page area moves one question.
    QCOMPARE(editor->HScroll1->pageStep(), 1);

    // Any script is typed as it is; a control character that would break the
    // file's lines is refused as it is pasted, with a hint.
    type(editor->Question_Box, "Area = ");
    // A key event that carries π with no key code is typed as it is.
    QKeyEvent pi(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString("\u03c0"));
    QApplication::sendEvent(editor->Question_Box, &pi);
    QCOMPARE(editor->Question_Box->text(), QString("Area = \u03c0"));
    QApplication::clipboard()->setText(QString("r\u0007"));
    // The pasted text holds BEL, so the whole paste is refused, r included, and lastHint names the
    // character.
    editor->Question_Box->paste();
    QCOMPARE(editor->Question_Box->text(), QString("Area = \u03c0"));
    QVERIFY(editor->lastHint().contains(QString("\u0007")));
    // Longer than a text box holds by default, kept whole.
    const QString longQuestion = QString(40000, u'x') + "?";
    typeQuestion(editor, "short", {"a", "b", "c"});
    editor->Question_Box->setText(longQuestion);
    // setText bypasses typing, so updateboxes is called before the save for the record to hold the
    // long text.
    editor->updateboxes();

    // A title in any script, in capitals where its letters have them; a name
    // without an extension is saved as a question file.
    dialogs.files << inst.path("questions/myquiz");
    // Upper-casing covers the Greek and Polish letters, while signs such as √ and ≤ have no
    // capitals and stay as they are.
    dialogs.inputs << QString("\u221a and \u2264 \u03c0, \u017ar\u00f3d\u0142o");
    answerSaveType(1);
    QVERIFY(window.save());
    QVERIFY(QFileInfo(inst.path("questions/myquiz.que")).isFile());
    QuestionFileStatus status;
    const QuestionFile saved = QuestionFile::read(inst.path("questions/myquiz.que"), &status);
    QCOMPARE(saved.title, QString("\u221a AND \u2264 \u03a0, \u0179R\u00d3D\u0141O"));
    QCOMPARE(saved.records.first().question, longQuestion);

    // The same name again: one question, of the name as saved.
    type(editor->Answerbox[3], "d");
    // MYQUIZ matches myquiz.que regardless of case, so File Exists is asked and No refuses the
    // save.
    dialogs.files << inst.path("questions/MYQUIZ");
    dialogs.buttons << QMessageBox::No;
    answerSaveType(1);
    QVERIFY(!window.save());
    QCOMPARE(dialogs.shown.last().title, QString("File Exists"));

    // A class-file save leaves the name offered for the next stand-alone save.
    dialogs.inputs << QString("roots");
    answerSaveType(2);
    QVERIFY(window.save());
    type(editor->Answerbox[3], "e");
    // No file is queued, so the stand-alone box is cancelled; its start is the last name chosen
    // there, MYQUIZ.que, which the class save left unchanged.
    answerSaveType(1);
    QVERIFY(!window.save());
    QCOMPARE(dialogs.fileBoxes.last().start, inst.path("questions/MYQUIZ.que"));
    window.document().saved = true;
}

void TestCreatorWindows::notAPictureIsRefused()
{
    CreatorInstallation inst;
    // Plain text under a picture's name: the file box accepts it, but the editor refuses it.
    AnsiText::saveAtomically(inst.path("fake.jpg"), "twenty bytes of text");
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    dialogs.files << inst.path("fake.jpg");
    window.editor()->pickpicture->click();
    QCOMPARE(dialogs.shown.last().title, QString("Insert a picture"));
    QVERIFY(dialogs.shown.last().text.contains("fake.jpg"));
    // After the refusal the record has no picture, and the button keeps its first text.
    QVERIFY(!window.document().currentRecord().hasPicture());
    QCOMPARE(window.editor()->pickpicture->text(), QString("Insert a picture"));
}

void TestCreatorWindows::hintsFollowTheQuestion()
{
    CreatorInstallation inst;
    ScriptedDialogs dialogs;
    frmMain window(inst.dir.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    frmDocument *editor = window.editor();

    // A question the game screen shows whole has no hint; one of 1725
    // characters would have to be scrolled at 1024 x 768, and says so.
    typeQuestion(editor, "Which river did the expedition follow first?", {"Missouri", "Ohio", "Platte"});
    QVERIFY(!editor->fithint->isVisibleTo(editor));
    QString longQuestion;
    // The sentence is repeated until the text reaches 1680 characters, and the question then ends
    // it.
    while (longQuestion.size() < 1680)
        longQuestion += "In the spring the expedition left the river's mouth with forty men and three boats. ";
    longQuestion += "Which river did they follow first?";
    // setText alone is enough to update the fit hint.
    editor->Question_Box->setText(longQuestion);
    QVERIFY(editor->fithint->isVisibleTo(editor));
    QCOMPARE(editor->fithint->text(),
             QString("This question will not fit the game screen at 1024x768 without scrolling. "
                     "Please make it shorter."));
    // Beside the box, between it and the answers, inside the window.
    QVERIFY(editor->fithint->geometry().top() >= editor->Question_Box->geometry().bottom());
    QVERIFY(editor->fithint->geometry().bottom() <= editor->Answerbox[0]->geometry().top());
    // The hint must also stay clear of Label1.
    QVERIFY(!editor->fithint->geometry().intersects(editor->Label1->geometry()));

    // The character hint is up; the next question takes both hints away.
    QApplication::clipboard()->setText(QString("\u0007"));
    editor->Question_Box->setFocus();
    // Pasting BEL raises the character hint as a tool tip.
    editor->Question_Box->paste();
    QVERIFY(!editor->lastHint().isEmpty());
    QVERIFY(QToolTip::isVisible());
    editor->newquestionbutton->click();
    QCOMPARE(editor->questnumber->text(), QString("Question  2 of  2"));
    QVERIFY(editor->lastHint().isEmpty());
    // Tool tips hide after a delay, so QTRY waits.
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!editor->fithint->isVisibleTo(editor));

    // Back on the long question its hint is there again, and goes once it
    // is short; a move away takes the character hint too.
    editor->HScroll1->setValue(1);
    QVERIFY(editor->fithint->isVisibleTo(editor));
    typeQuestion(editor, "Short again?", {"a", "b", "c"});
    QVERIFY(!editor->fithint->isVisibleTo(editor));
    editor->Question_Box->setFocus();
    editor->Question_Box->paste();
    QVERIFY(QToolTip::isVisible());
    // Moving to question 2 clears the character hint as well.
    editor->HScroll1->setValue(2);
    QVERIFY(editor->lastHint().isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible());
    window.document().saved = true;
}

QTEST_MAIN(TestCreatorWindows)
#include "tst_creatorwindows.moc"
