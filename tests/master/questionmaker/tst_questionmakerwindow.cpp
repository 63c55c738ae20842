/*
 * Widget tests for the Question Maker window (mainform) and the paper-test path behind it. Each
 * test builds a throwaway Installation and drives the form with mouse clicks, key clicks and menu
 * actions. ScriptedDialogs answers dialogs from the file names, inputs, filters and buttons the
 * test gives it, and records the message boxes and file dialogs it met, so their titles, texts and
 * icons can be checked. Later tests go through Master's Tools menu, the preprint print controls
 * and the theprintform preview. They print to PDF and read the text back with pdftotext, and are
 * skipped when that tool is not installed.
 */
#include "ansitext.h"
#include "choosefile.h"
#include "gameclock.h"
#include "gameslot.h"
#include "mainform.h"
#include "master.h"
#include "preprint.h"
#include "scripteddialogs.h"
#include "setup.h"
#include "showtessfiles.h"
#include "theprintform.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A demo installation: questions/ and both slots free.
class Installation
{
public:
    // Creates the questions folder and resets game slots 1 and 2 with an empty callback, so both
    // slots start free.
    Installation()
    {
        QDir(dir.path()).mkpath(QStringLiteral("questions"));
        for (int slot : {1, 2})
            GameSlot(dir.path(), slot).reset([] {});
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    // count questions "<prefix>1", ... with correct answers "right <prefix>1", ...
    QString questionFile(const QString &name, const QString &title, const QString &prefix, int count) const
    {
        QStringList lines{title};
        for (int q = 1; q <= count; ++q)
            lines << prefix + QString::number(q) << QStringLiteral("right ") + prefix + QString::number(q)
                  << "wrong a" << "wrong b" << "*****" << "wrong c" << "picture.jpg";
        const QString file = path(QStringLiteral("questions/") + name);
        AnsiText::writeLines(file, lines);
        return file;
    }
    // The QTemporaryDir is removed when the Installation goes out of scope, so each test starts
    // from an empty tree.
    QTemporaryDir dir;
};

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Returns the selected row indices in ascending order, whatever order they were selected in.
QList<int> selectedOf(const QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows << i;
    }
    return rows;
}

void pressRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    // visualItemRect is in viewport coordinates, so the click goes to the viewport at the item's
    // centre. A Ctrl modifier adds to the selection.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void doubleClickRow(QListWidget *list, int row)
{
    // A plain click comes before the double click, following the event order of a real double
    // click on the row.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Opens the file titled title through the question file list.
void openThroughList(mainform &form, const QString &title)
{
    // Command1 opens the question file list. The title must match exactly one entry, which becomes
    // current before Open is pressed.
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    showtessfiles *list = form.fileList();
    QVERIFY(list && list->isVisible());
    const QList<QListWidgetItem *> found = list->List1->findItems(title, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->List1->setCurrentItem(found.first());
    QTest::mouseClick(list->Openbutton, Qt::LeftButton);
}

// The questions with their answers, empty answers left out.
QStringList questionsAndAnswers(const QList<QuestionRecord> &records)
{
    // Joins each question and its non-empty answers with " | ". Answer slots that
    // QuestionFile::isEmptyAnswer treats as empty are dropped, so records can be compared across
    // formats that fill empty slots differently.
    QStringList result;
    for (const QuestionRecord &record : records) {
        QStringList answers;
        for (const QString &answer : record.answers)
            if (!QuestionFile::isEmptyAnswer(answer))
                answers << answer;
        result << record.question + " | " + answers.join(" | ");
    }
    return result;
}

// Whether window is the one that takes the keys (not merely a tool window
// of the active one), waiting for the window system.
bool takesKeys(QWidget *window)
{
    // qWaitFor polls until the window system reports this widget's window as the focus window, or
    // its default timeout passes.
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    // -layout keeps the columns of each page, and "-" writes the text to standard output. Pages
    // come out separated by form feeds, which the callers split on.
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    // Waits up to 20 seconds. If the process fails or times out, the result is empty or partial
    // and the later checks fail.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestQuestionMakerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensEmpty();
    void selectionRules();
    void whatCountsAsUnsaved_data();
    void whatCountsAsUnsaved();
    void closing_data();
    void closing();
    void damagedSourceKeepsTheList();
    void saveAsksBeforeItWrites();
    void moodleRoundTrip();
    void moodleFileThatDoesNotFit_data();
    void moodleFileThatDoesNotFit();
    void fromTheToolsMenu();
    void closedFromOutsideOpensAgain();
    void oldLayoutSourceByItsDate();
    void keysGoToTheWindowThatShouldTakeThem();
    void paperTestOfLongQuestionsAndPictures();
    void paperTestHeadingInAnyScript_data();
    void paperTestHeadingInAnyScript();
};

void TestQuestionMakerWindow::initTestCase()
{
    // A US English locale makes the short date in the print controls come out in US month/day/year
    // order.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestQuestionMakerWindow::opensEmpty()
{
    Installation inst;
    mainform form(inst.dir.path());
    QCOMPARE(form.windowTitle(), QStringLiteral("Question Maker"));
    // Every button that needs a loaded source stays disabled until one is opened.
    for (QWidget *off : std::initializer_list<QWidget *>{form.Chkshowanswers, form.clearleft, form.movetoleft,
                                                         form.movetoright, form.moveall})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    QCOMPARE(form.List1->toolTip(), QStringLiteral("Double Click to Add a question"));
    QCOMPARE(form.List2->toolTip(), QStringLiteral("Double Click to Remove a question"));
    QCOMPARE(form.moveall->toolTip(), QStringLiteral("Add ALL questions"));
    QCOMPARE(form.clearleft->text(), QStringLiteral("<=="));
    QCOMPARE(form.printfilemenu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(form.exitfilemenu->text(), QStringLiteral("Return/E&xit"));
    QCOMPARE(form.nquestions->text(), QStringLiteral(" 0 questions"));
    // The window has no close button in its title bar, so closing goes through Return/Exit.
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));

    // Nothing to print yet.
    ScriptedDialogs dialogs;
    // Printing with an empty new file shows a warning and opens no print controls.
    form.printfilemenu->trigger();
    QCOMPARE(dialogs.texts(), QStringList{"You have no questions"});
    QCOMPARE(dialogs.shown[0].icon, QMessageBox::Warning);
    QVERIFY(!form.printControls());
}

// A press on an answer row selects its question row; a press on one list
// clears the other's selection and sets "==>" and "<==".
void TestQuestionMakerWindow::selectionRules()
{
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 4));
    QCOMPARE(form.category->text(), QStringLiteral("ALPHA"));
    QCOMPARE(rowsOf(form.List1), (QStringList{"A1", "A2", "A3", "A4"}));
    // Opening a source selects its first row.
    QCOMPARE(selectedOf(form.List1), QList<int>{0});
    QVERIFY(form.moveall->isEnabled());
    QVERIFY(form.movetoright->isEnabled());

    // Plain view: two questions picked with Ctrl, moved in list order.
    pressRow(form.List1, 3);
    pressRow(form.List1, 1, Qt::ControlModifier);
    QTest::mouseClick(form.movetoright, Qt::LeftButton);
    QCOMPARE(rowsOf(form.List2), (QStringList{"A2", "A4"}));
    QCOMPARE(form.numberofquests->text(), QStringLiteral(" 2 questions"));
    // After the move the source's selection goes back to row 0 (A1 of A1, A3).
    QCOMPARE(selectedOf(form.List1), QList<int>{0});
    QVERIFY(!form.movetoleft->isEnabled());
    QVERIFY(!form.clearleft->isEnabled());

    // Complete view: a click on an answer row selects its question's row.
    form.Chkshowanswers->setEnabled(true);
    QTest::mouseClick(form.Chkshowanswers, Qt::LeftButton);
    // Two questions are left, six rows each.
    QCOMPARE(form.List1->count(), 12);
    QCOMPARE(form.List1->item(1)->text(), QStringLiteral("     right A1"));
    // Row 9 is in A3's block (rows 6 to 11), so the question row 6 becomes selected.
    pressRow(form.List1, 9);
    QCOMPARE(selectedOf(form.List1), QList<int>{6});
    // The new file holds A2 and A4, so row 8 is in A4's block, which starts at row 6.
    pressRow(form.List2, 8);
    QCOMPARE(selectedOf(form.List2), QList<int>{6});
    QVERIFY(selectedOf(form.List1).isEmpty());
    QVERIFY(!form.moveall->isEnabled());
    QVERIFY(form.clearleft->isEnabled());
    QVERIFY(form.movetoleft->isEnabled());
    QVERIFY(!form.movetoright->isEnabled());
    // A4 goes back to the end of the source, so its question row follows the twelve rows of A1 and
    // A3.
    QTest::mouseClick(form.movetoleft, Qt::LeftButton);
    QCOMPARE(rowsOf(form.List2).mid(0, 1), QStringList{"A2"});
    QCOMPARE(form.List1->item(12)->text(), QStringLiteral("A4"));  // moved back to the end

    // A press on the source list enables "==>" again: it moves them all, "<==" all back.
    QVERIFY(!form.moveall->isEnabled());
    // Pressing the source list re-enables "==>", which then moves all three source questions,
    // making four with A2.
    pressRow(form.List1, 0);
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    QCOMPARE(form.List1->count(), 0);
    // An emptied list is disabled, and so is the button that would move from it.
    QVERIFY(!form.List1->isEnabled());
    QVERIFY(!form.moveall->isEnabled());
    QVERIFY(form.clearleft->isEnabled());
    QCOMPARE(form.nquestions->text(), QStringLiteral(" 4 questions"));
    // "<==" moves the whole new file back to the source.
    QTest::mouseClick(form.clearleft, Qt::LeftButton);
    QCOMPARE(form.List2->count(), 0);
    QVERIFY(!form.List2->isEnabled());
    QVERIFY(form.moveall->isEnabled());
    QVERIFY(!form.clearleft->isEnabled());
    // None of these steps shows a message box.
    QVERIFY(dialogs.shown.isEmpty());
}

void TestQuestionMakerWindow::whatCountsAsUnsaved_data()
{
    QTest::addColumn<QString>("action");
    // expectedCount is the number of questions in the new file just before closing. asks tells
    // whether closing asks to save.
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<bool>("asks");

    // "-->" moves the source's first row, which is selected when the file opens.
    QTest::newRow("-->") << "-->" << 1 << true;
    QTest::newRow("==>") << "==>" << 3 << true;
    QTest::newRow("double-click on the source") << "double-click left" << 1 << true;
    // After a save, moving the only question back leaves the new file empty but still unsaved, so
    // closing asks.
    QTest::newRow("<-- after a save") << "<--" << 0 << true;
    QTest::newRow("double-click on the new file after a save") << "double-click right" << 0 << true;
    // Only the view is switched, so closing neither asks nor stays open.
    QTest::newRow("opening and the view") << "view" << 0 << false;
}

// Every change of the new file, by button or double-click, makes closing
// ask; opening a source and the view do not.
void TestQuestionMakerWindow::whatCountsAsUnsaved()
{
    QFETCH(QString, action);
    QFETCH(int, expectedCount);
    QFETCH(bool, asks);
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 3));
    // Setup for the two "after a save" rows: move one question, then save it under a scripted file
    // name and category so that the unsaved flag starts cleared.
    if (action == "<--" || action == "double-click right") {
        form.List1->setCurrentRow(0);
        QTest::mouseClick(form.movetoright, Qt::LeftButton);
        dialogs.files = {inst.path("questions/new.que")};
        dialogs.inputs = {QStringLiteral("new")};
        form.savefilemenu->trigger();
        QVERIFY(form.maker().filesaved());
    }
    if (action == "-->")
        QTest::mouseClick(form.movetoright, Qt::LeftButton);
    else if (action == "==>")
        QTest::mouseClick(form.moveall, Qt::LeftButton);
    else if (action == "<--") {
        pressRow(form.List2, 0);
        QVERIFY(form.movetoleft->isEnabled());
        QTest::mouseClick(form.movetoleft, Qt::LeftButton);
    }
    else if (action == "double-click left")
        doubleClickRow(form.List1, 1);
    else if (action == "double-click right")
        doubleClickRow(form.List2, 0);
    else if (action == "view")
        QTest::mouseClick(form.Chkshowanswers, Qt::LeftButton);
    // Clears the messages from setup so that only the closing prompt is compared.
    dialogs.shown.clear();
    // Cancel on the prompt keeps the window open, so visibility afterwards shows whether the
    // prompt came up.
    dialogs.buttons = {QMessageBox::Cancel};
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.maker().rightcount(), expectedCount);
    QCOMPARE(dialogs.texts(),
             asks ? QStringList{"Would you like to save this file before exiting?"} : QStringList());
    QCOMPARE(form.isVisible(), asks);
}

void TestQuestionMakerWindow::closing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel") << QMessageBox::Cancel << true << false;
    QTest::newRow("Yes saves and stays") << QMessageBox::Yes << true << true;
    QTest::newRow("No closes") << QMessageBox::No << false << false;
}

void TestQuestionMakerWindow::closing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, staysOpen);
    QFETCH(bool, saved);
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.show();
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 2));
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    dialogs.buttons = {answer};
    // The scripted file name has no extension, and the kept.que check relies on the save adding
    // one.
    dialogs.files = {inst.path("questions/kept")};
    dialogs.inputs = {QStringLiteral("Kept")};
    form.exitfilemenu->trigger();
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("File has not been saved"));
    QCOMPARE(form.isVisible(), staysOpen);
    // A name without an extension is saved as a question file.
    QCOMPARE(QFileInfo::exists(inst.path("questions/kept.que")), saved);
    // After No the window closes with the new file emptied. Cancel and Yes keep both questions.
    QCOMPARE(form.maker().rightcount(), staysOpen ? 2 : 0);
}

void TestQuestionMakerWindow::damagedSourceKeepsTheList()
{
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 2));
    const QString damaged = inst.path("questions/torn.que");
    // A title, a question and a correct answer, then the file ends inside the record.
    AnsiText::saveAtomically(damaged, "TORN\r\nQ\r\nright\r\n");
    form.fillleftside(damaged);
    // The message names the file with native separators.
    QCOMPARE(dialogs.texts(), QStringList{"The file " + QDir::toNativeSeparators(damaged) + " is corrupt"});
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Badly structured file"));
    QCOMPARE(form.category->text(), QStringLiteral("ALPHA"));
    QCOMPARE(rowsOf(form.List1), (QStringList{"A1", "A2"}));
}

// The category name is asked before anything is written: cancelling it
// leaves the chosen file as it was and the new file unsaved.
void TestQuestionMakerWindow::saveAsksBeforeItWrites()
{
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    const QString source = inst.questionFile("a.que", "ALPHA", "A", 2);
    form.fillleftside(source);
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    const QByteArray before = AnsiText::joinLines(AnsiText::readLines(source).lines);
    // The source itself is chosen as the target, and the nullopt input stands for cancelling the
    // category prompt.
    dialogs.files = {source};
    dialogs.inputs = {std::nullopt};
    form.savefilemenu->trigger();
    QCOMPARE(dialogs.fileBoxes.size(), 1);
    QCOMPARE(dialogs.fileBoxes[0].title, QStringLiteral("Save"));
    QCOMPARE(dialogs.fileBoxes[0].start, source);  // the source is proposed
    QCOMPARE(dialogs.texts(), QStringList{"Give your questions a category name"});
    // The source's contents are unchanged, since nothing was written before the category was
    // asked.
    QCOMPARE(AnsiText::joinLines(AnsiText::readLines(source).lines), before);
    QVERIFY(!form.maker().filesaved());

    // Cancelling the save dialog asks nothing more.
    dialogs.shown.clear();
    // No file name is left to answer with, so the save dialog is cancelled and no further question
    // follows.
    form.savefilemenu->trigger();
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(!form.maker().filesaved());
}

// The new file saved for Moodle as Aiken and as GIFT opens again as a source
// with the same questions and answers, special characters and the category
// included; a question Moodle cannot take is left out and counted.
void TestQuestionMakerWindow::moodleRoundTrip()
{
    Installation inst;
    const QString source = inst.path("questions/special.que");
    // Windows-1252, as question files are.
    AnsiText::writeLines(source, {"SPECIAL",
                                  "2 + 2 = ? {curly} ~tilde #hash: colon \\ back",
                                  "4 = four", "~3", "{5}", "*****", "#6: \\", "blank_picture",
                                  "Caf\u00e9 \u2013 \u201cquoted\u201d \u20ac", "Oui", "*****", "Non", "*****", "*****",
                                  "blank_picture",
                                  "Only one answer", "alone", "*****", "*****", "*****", "*****", "blank_picture",
                                  "A {question} an Aiken file holds", "A. yes", "B) no", "*****", "*****", "*****",
                                  "blank_picture"});
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.show();
    form.fillleftside(source);
    QCOMPARE(form.List1->count(), 4);
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    QStringList expected = questionsAndAnswers(form.maker().newFile());
    expected.removeAt(2);  // no wrong answer

    // Aiken: a name without extension under the first filter, "Aiken (*.txt)".
    dialogs.files = {inst.path("unit")};
    form.savemoodlemenu->trigger();
    QCOMPARE(dialogs.fileBoxes.last().title, QStringLiteral("Save for Moodle"));
    QCOMPARE(dialogs.fileBoxes.last().filter, QStringLiteral("Aiken (*.txt);;GIFT (*.gift)"));
    const QString leftOut = "1 question was left out, as Moodle would not read it as it is:\n"
                            "question 3: no wrong answer";
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("File saved"));
    QCOMPARE(dialogs.shown.last().text,
             "Your file has been saved as " + QDir::toNativeSeparators(inst.path("unit.txt")) + "\n\n" + leftOut);

    // GIFT, chosen by its filter, in a .txt file, with a category.
    const QString category = "Unit 3: {Review} / #1";
    // GIFT is chosen by its filter even though the file name ends in .txt. The scripted input is
    // the category.
    dialogs.files = {inst.path("unit-gift.txt")};
    dialogs.selectedFilters = {"GIFT (*.gift)"};
    dialogs.inputs = {category};
    form.savemoodlemenu->trigger();
    QCOMPARE(dialogs.shown.last().text, "Your file has been saved as " +
                                            QDir::toNativeSeparators(inst.path("unit-gift.txt")) + "\n\n" + leftOut);
    // The GIFT file starts with its category line.
    QVERIFY(AnsiText::readLines(inst.path("unit-gift.txt")).lines.value(0).startsWith("$CATEGORY: "));
    QVERIFY(!form.maker().filesaved());  // the new file itself is still unsaved

    // Both open again as sources, whatever the guess from their content says.
    const QList<std::pair<QString, QString>> exported{{inst.path("unit.txt"), "unit"},
                                                      {inst.path("unit-gift.txt"), category}};
    for (const auto &[path, title] : exported) {
        dialogs.shown.clear();
        dialogs.files = {path};
        form.openmoodlemenu->trigger();
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));
        QCOMPARE(dialogs.fileBoxes.last().title, QStringLiteral("Open a Moodle file"));
        // The open dialog starts in the installation folder.
        QCOMPARE(dialogs.fileBoxes.last().start, inst.dir.path());
        QCOMPARE(form.category->text(), title);
        // Both reopened sources hold the same questions and answers as the new file, minus the
        // question that was left out.
        QCOMPARE(questionsAndAnswers(form.maker().source()), expected);
        QVERIFY(form.moveall->isEnabled());
    }

    // Saving the new file offers a question file beside the source, never
    // the Moodle file itself.
    dialogs.files.clear();
    form.savefilemenu->trigger();
    QCOMPARE(dialogs.fileBoxes.last().start, inst.path("unit-gift.que"));
}

void TestQuestionMakerWindow::moodleFileThatDoesNotFit_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");  // %1: the file's path
    QTest::addColumn<QStringList>("sourceAfter");

    const QStringList kept{"A1", "A2"};
    QTest::newRow("GIFT brace never closed")
        << "broken.gift" << QByteArray("::Q1:: Good? {\n=yes\n~no\n}\n\nBad? {\n=yes\n~no\n") << QMessageBox::Critical
        << "Badly structured file" << "The file %1 is not a valid GIFT file: line 6, the { is never closed" << kept;
    QTest::newRow("Aiken question without ANSWER line")
        << "broken.txt" << QByteArray("Q1?\r\nA. yes\r\nB. no\r\n\r\nQ2?\r\nA. yes\r\nB. no\r\nANSWER: A\r\n")
        << QMessageBox::Critical << "Badly structured file"
        << "The file %1 is not a valid Aiken file: line 5, a line that is neither an answer nor the ANSWER line"
        << kept;
    QTest::newRow("not a text file")
        << "picture.txt" << QByteArray("Q1?\nA. yes\n\0\x01", 13) << QMessageBox::Critical << "Badly structured file"
        << "The file %1 is not a valid Aiken file: line 3, this is not a text file" << kept;
    QTest::newRow("no question fits")
        << "truefalse.gift" << QByteArray("The sky is blue. {T}\n") << QMessageBox::Critical << "Open"
        << "No question of the file %1 fits a question file:\nline 1: not a multiple-choice question" << kept;
    QTest::newRow("some skipped, counted")
        << "mixed.gift"
        << QByteArray("Good? {=yes ~no}\n\nTrue? {TRUE}\n\nMany? {=a ~b ~c ~d ~e ~f}\n\nFine? {~x =y}\n")
        << QMessageBox::Information << "Tessarin - Master"
        << "2 questions read from mixed.gift; 2 questions were skipped because a question file cannot hold them:\n"
           "line 3: not a multiple-choice question\nline 5: more than five answers"
        << QStringList{"Good?", "Fine?"};
}

// A Moodle file is outside input: what is wrong is named with its line and
// the source list stays as it was; questions that do not fit are counted.
void TestQuestionMakerWindow::moodleFileThatDoesNotFit()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, sourceAfter);
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 2));
    const QString path = inst.path(fileName);
    QVERIFY(AnsiText::saveAtomically(path, content));
    dialogs.files = {path};
    form.openmoodlemenu->trigger();
    // Only texts with %1 get the path. The skipped-questions text already names the file by its
    // short name.
    QCOMPARE(dialogs.texts(),
             QStringList{text.contains("%1") ? text.arg(QDir::toNativeSeparators(path)) : text});
    QCOMPARE(dialogs.shown[0].title, title);
    QCOMPARE(dialogs.shown[0].icon, icon);
    QCOMPARE(rowsOf(form.List1), sourceAfter);
    // The source counts as kept when A1 is still its first row.
    const bool kept = sourceAfter.first() == "A1";
    // A source replaced from a Moodle file takes the file's complete base name as its category,
    // for example "mixed".
    QCOMPARE(form.category->text(), kept ? QStringLiteral("ALPHA") : QFileInfo(path).completeBaseName());
    QCOMPARE(form.maker().sourcePath(), kept ? inst.path("questions/a.que") : path);
}

// The teacher's whole way: the Tools menu, two source files, a save that the
// master then offers as a game, the text export, a scrambled paper test and
// its key.
void TestQuestionMakerWindow::fromTheToolsMenu()
{
    Installation inst;
    inst.questionFile("alpha.que", "ALPHA", "A", 4);
    inst.questionFile("beta.que", "BETA", "B", 3);
    // A fixed clock makes the print controls' default date known. It is reset at the end of the
    // test.
    GameClock::setNowForTesting(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)));
    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    QVERIFY(master.mnutestmaker->isEnabled());
    master.mnutestmaker->trigger();
    auto *form = master.findChild<mainform *>();
    QVERIFY(form && form->isVisible());

    openThroughList(*form, "ALPHA");
    QVERIFY(form->Chkshowanswers->isEnabled());
    QCOMPARE(form->category->text(), QStringLiteral("ALPHA"));
    // Current row 0 plus rows 2 and 3 select A1, A3 and A4.
    form->List1->setCurrentRow(0);
    form->List1->item(2)->setSelected(true);
    form->List1->item(3)->setSelected(true);
    QTest::mouseClick(form->movetoright, Qt::LeftButton);
    // Opening BETA keeps the new file, so "==>" appends B1 to B3 after the A questions.
    openThroughList(*form, "BETA");
    QCOMPARE(rowsOf(form->List1), (QStringList{"B1", "B2", "B3"}));
    QTest::mouseClick(form->moveall, Qt::LeftButton);
    QCOMPARE(rowsOf(form->List2), (QStringList{"A1", "A3", "A4", "B1", "B2", "B3"}));

    // Save: the title as typed, no pictures; the master offers it as a game.
    dialogs.files = {inst.path("questions/mixed.que")};
    dialogs.inputs = {QStringLiteral("mixed Review")};
    form->savefilemenu->trigger();
    QCOMPARE(dialogs.shown.last().text,
             "Your file has been saved as " + QDir::toNativeSeparators(inst.path("questions/mixed.que")));
    const AnsiText::ReadResult saved = AnsiText::readLines(inst.path("questions/mixed.que"));
    // One title line plus six records of seven lines each.
    QCOMPARE(saved.lines.size(), 1 + 6 * 7);
    QCOMPARE(saved.lines[0], QStringLiteral("mixed Review"));
    QCOMPARE(saved.lines.mid(8, 7), (QStringList{"A3", "right A3", "wrong a", "wrong b", "*****", "wrong c",
                                                 "blank_picture"}));
    QCOMPARE(saved.lines.filter("blank_picture").size(), 6);
    // The game chooser lists the titles of the files in questions/, including the file just saved.
    // Choosing it opens Setup with its six questions.
    master.chooseagame();
    auto *chooser = master.findChild<Choosefile *>();
    QVERIFY(chooser);
    auto *titles = chooser->findChild<QListWidget *>("List1");
    QCOMPARE(rowsOf(titles), (QStringList{"ALPHA", "BETA", "mixed Review"}));
    titles->setCurrentRow(2);
    QTest::mouseClick(chooser->findChild<QPushButton *>("filechoser"), Qt::LeftButton);
    auto *setup = master.findChild<Setup *>();
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(setup->setnumquests->text(), QStringLiteral("6"));
    setup->close();

    // The text export: six blocks of eight lines, never the correct answer first.
    dialogs.files = {inst.path("tessarin.txt")};
    form->mnesvetext->trigger();
    const AnsiText::ReadResult text = AnsiText::readLines(inst.path("tessarin.txt"));
    QCOMPARE(text.lines.size(), 6 * 8);
    for (int q = 0; q < 6; ++q) {
        QVERIFY(text.lines[8 * q].startsWith(QString::number(q + 1) + ")   "));
        QVERIFY(!text.lines[8 * q + 1].startsWith(QStringLiteral("right")));
        QCOMPARE(text.lines.mid(8 * q + 1, 5).filter(QStringLiteral("right")).size(), 1);
    }

    // The print controls: today's date, a title is required.
    form->printfilemenu->trigger();
    preprint *controls = form->printControls();
    QVERIFY(controls && controls->isVisible());
    QCOMPARE(controls->windowTitle(), QStringLiteral("Print Controls"));
    QCOMPARE(controls->Text2->text(), QStringLiteral("12/13/26"));
    // The date field shows by default. Text3, for a typed date, stays hidden until Option2 is
    // checked.
    QVERIFY(controls->Text2->isVisibleTo(controls));
    QVERIFY(!controls->Text3->isVisibleTo(controls));
    QVERIFY(!controls->chkrandom->isChecked());
    dialogs.shown.clear();
    // Without a title, Command1 shows a message and opens no preview.
    QTest::mouseClick(controls->Command1, Qt::LeftButton);
    QCOMPARE(dialogs.texts(), QStringList{"You need to enter a title for these questions"});
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Enter a title"));
    QVERIFY(!controls->preview());
    controls->Option2->setChecked(true);
    QVERIFY(controls->Text3->isVisibleTo(controls));
    controls->Text3->setText(QStringLiteral("Friday"));
    controls->titlebox->setText(QStringLiteral("Unit Test"));
    // chkrandom scrambles the order of the answers in the printed test.
    controls->chkrandom->setChecked(true);
    QTest::mouseClick(controls->Command1, Qt::LeftButton);

    // The preview: the arranged test with its key letters.
    theprintform *preview = controls->preview();
    QVERIFY(preview && preview->isVisible());
    QVERIFY(!controls->isVisible());
    QCOMPARE(preview->testdate->text(), QStringLiteral("Friday"));
    QCOMPARE(preview->testtitle->text(), QStringLiteral("Unit Test"));
    // Three heading rows, then ten rows per question.
    QCOMPARE(preview->List1->count(), 3 + 6 * 10);
    QCOMPARE(preview->List1->item(0)->text(), TestLayout::previewHeading("Friday", "Unit Test"));
    const QList<TestQuestion> test = preview->testquestions();
    QCOMPARE(test.size(), 6);
    for (int q = 0; q < 6; ++q) {
        const TestQuestion &question = test[q];
        // Each question's first row ends with its key letter. keyposition is the 1-based slot of
        // the correct answer after scrambling.
        QVERIFY(preview->List1->item(3 + 10 * q)->text().endsWith(QStringLiteral("Answer = ") + question.keyLetter()));
        QCOMPARE(question.answers[question.keyposition - 1], QStringLiteral("right ") + question.question);
    }
    QCOMPARE(form->maker().newFile().first().answers[0], QStringLiteral("right A1"));  // the new file is untouched

    // Print: the test and, asked for, the key as a second job.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir out;
    const QString pdf = out.filePath("test.pdf");
    // Replaces the printer dialog with a lambda that sends the job to a PDF file and accepts it.
    preview->setPrinterDialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    dialogs.shown.clear();
    // Yes answers the question about printing the answer key too.
    dialogs.buttons = {QMessageBox::Yes};
    QTest::mouseClick(preview->Command2, Qt::LeftButton);
    QCOMPARE(dialogs.texts(), (QStringList{"Would you like the answer key printed as well?",
                                           "Your test has been sent to the Printer",
                                           "Answer Key has been printed"}));
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Print answers"));
    // Page 1 holds five question lines such as "1) A3". Page 2 carries the page number 2 and the
    // sixth question.
    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QRegularExpression("Page\\s+1")));
    QVERIFY(pages[0].contains(QRegularExpression("Friday\\s+Unit Test\\s+Name _+")));
    const QRegularExpression questionLine("^ *\\d\\) +[AB]\\d *$", QRegularExpression::MultilineOption);
    QCOMPARE(pages[0].count(questionLine), 5);
    QVERIFY(pages[1].contains(QRegularExpression("^ +2 *$", QRegularExpression::MultilineOption)));
    QVERIFY(pages[1].contains(QRegularExpression("^ *6\\) +" + test[5].question, QRegularExpression::MultilineOption)));
    // The answers on page 1 include the first question's correct answer under its key letter.
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("\\s+") + test[0].keyLetter() + "\\) right " +
                                                 test[0].question)));

    // The key is printed as a second job to test-key.pdf, beside the test's file. Each question
    // gets a line of the form "n)   question .... letter".
    const QString key = pdfText(out.filePath("test-key.pdf"));
    QVERIFY(key.contains(QRegularExpression("Friday\\s+Unit Test\\s+Answer Key")));
    for (int q = 0; q < 6; ++q)
        QVERIFY(key.contains(QString::number(q + 1) + ")   " + test[q].question + " .... " + test[q].keyLetter()));

    // A key that cannot be printed (a folder stands where its file goes) is
    // reported instead of being said to be printed.
    QVERIFY(QFile::remove(out.filePath("test-key.pdf")));
    // A folder with the key file's name makes the key job fail, so the third message must report
    // the failure.
    QVERIFY(QDir(out.path()).mkdir("test-key.pdf"));
    dialogs.shown.clear();
    dialogs.buttons = {QMessageBox::Yes};
    QTest::mouseClick(preview->Command2, Qt::LeftButton);
    QCOMPARE(dialogs.texts(), (QStringList{"Would you like the answer key printed as well?",
                                           "Your test has been sent to the Printer",
                                           "The printer could not print the answer key"}));
    QCOMPARE(dialogs.shown.last().icon, QMessageBox::Critical);

    // Cancel on the preview brings the print controls back; Esc closes them.
    QTest::mouseClick(preview->Command4, Qt::LeftButton);
    QVERIFY(controls->isVisible());
    QTest::keyClick(controls->titlebox, Qt::Key_Escape);
    QVERIFY(!form->printControls() || !form->printControls()->isVisible());

    // Saved already: closing does not ask.
    dialogs.shown.clear();
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(!form->isVisible());
    GameClock::setNowForTesting({});
}

void TestQuestionMakerWindow::closedFromOutsideOpensAgain()
{
    Installation inst;
    inst.questionFile("alpha.que", "ALPHA", "A", 2);
    ScriptedDialogs dialogs;
    Master master({inst.dir.path()});
    QVERIFY(master.load());
    master.mnutestmaker->trigger();
    // The QPointer becomes null once the form is deleted, which QTRY_VERIFY waits for.
    QPointer<mainform> form = master.findChild<mainform *>();
    QVERIFY(form && form->isVisible());
    form->fillleftside(inst.path("questions/alpha.que"));
    QTest::mouseClick(form->moveall, Qt::LeftButton);

    // The close box or Alt+F4: Cancel keeps the window as it was.
    dialogs.buttons = {QMessageBox::Cancel};
    // On Cancel close() returns false and both questions stay in the new file.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(form->maker().rightcount(), 2);
    // No closes it whole, and Tools opens it again, empty.
    dialogs.buttons = {QMessageBox::No};
    // On No the form closes and is deleted. The Tools menu then builds a new, empty one.
    QVERIFY(form->close());
    QTRY_VERIFY(!form);
    master.mnutestmaker->trigger();
    form = master.findChild<mainform *>();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->maker().rightcount(), 0);
    // And again through its own Return/Exit.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QTRY_VERIFY(!form);
    master.mnutestmaker->trigger();
    QVERIFY(master.findChild<mainform *>() && master.findChild<mainform *>()->isVisible());
}

void TestQuestionMakerWindow::oldLayoutSourceByItsDate()
{
    Installation inst;
    // The shipped old sample, dated as it was written: six lines a record.
    const QString old = inst.path("questions/oldhistory.que");
    // TESSARIN_DIST_DIR is a build-time macro pointing at the distribution folder that holds the
    // sample.
    QVERIFY(QFile::copy(QStringLiteral(TESSARIN_DIST_DIR) + "/questions/oldhistory.que", old));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Gives the copy an old modification time, so the reader takes the old six-line layout.
    QVERIFY(file.setFileTime(QDateTime(QDate(2005, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    // The record count is the line count minus the title, divided by six.
    const int records = (AnsiText::readLines(old).lines.size() - 1) / 6;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.fillleftside(old);
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(form.maker().source().size(), records);
    QCOMPARE(form.maker().source()[1].question, QStringLiteral("Who was the first person to walk on the Moon?"));
    // Old records have no picture line, and the record reports blank_picture.
    QCOMPARE(form.maker().source()[0].picture, QStringLiteral("blank_picture"));
    // Read, not converted.
    QCOMPARE(QFileInfo(old).lastModified().date().year(), 2005);

    // Forty-two lines after the title: six records of seven lines in the
    // current layout, seven of six in the old one. The date decides.
    QStringList lines{"SEVEN"};
    // Seven records of six lines make 42 lines, which also divide into six records of seven lines.
    // Only the file's time can tell which layout it is.
    for (int q = 1; q <= 7; ++q)
        lines << "Q" + QString::number(q) << "right" << "w1" << "w2" << "w3" << "w4";
    const QString fits = inst.path("questions/fits.que");
    AnsiText::writeLines(fits, lines);
    QFile fitting(fits);
    QVERIFY(fitting.open(QIODevice::ReadWrite));
    // The time set here makes the reader choose the six-line layout, so seven records are
    // expected.
    QVERIFY(fitting.setFileTime(QDateTime(QDate(2006, 2, 28), QTime(12, 0)), QFileDevice::FileModificationTime));
    fitting.close();
    form.fillleftside(fits);
    QCOMPARE(form.maker().source().size(), 7);
    QCOMPARE(form.maker().source()[6].question, QStringLiteral("Q7"));
}

void TestQuestionMakerWindow::keysGoToTheWindowThatShouldTakeThem()
{
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.show();
    QVERIFY(takesKeys(&form));
    form.fillleftside(inst.questionFile("a.que", "ALPHA", "A", 3));
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    form.printfilemenu->trigger();
    preprint *controls = form.printControls();
    QVERIFY(takesKeys(controls));

    // The Question Maker is active again (as after a message box on some
    // window managers); "Enter a title" must give the keys to the controls.
    form.activateWindow();
    QVERIFY(takesKeys(&form));
    QTest::mouseClick(controls->Command1, Qt::LeftButton);
    QCOMPARE(dialogs.texts().last(), QStringLiteral("You need to enter a title for these questions"));
    QVERIFY(takesKeys(controls));
    QCOMPARE(QApplication::focusWidget(), controls->titlebox);
    // The space goes into the title box, so the new file is unchanged with three questions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.maker().rightcount(), 3);

    // After the preview's Cancel, likewise.
    controls->titlebox->setText(QStringLiteral("Test"));
    QTest::mouseClick(controls->Command1, Qt::LeftButton);
    QVERIFY(controls->preview());
    form.activateWindow();
    QVERIFY(takesKeys(&form));
    QTest::mouseClick(controls->preview()->Command4, Qt::LeftButton);
    QVERIFY(takesKeys(controls));
    QCOMPARE(QApplication::focusWidget(), controls->titlebox);
    controls->close();

    // The list dialog keeps its own keys: Alt+O opens, as the button does.
    form.openfile();
    showtessfiles *list = form.fileList();
    QVERIFY(takesKeys(list));
    QTest::keyClick(list->List1, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(form.category->text(), QStringLiteral("ALPHA"));
    QTRY_VERIFY(!form.fileList() || !form.fileList()->isVisible());
    form.maker().setFilesaved();
}

void TestQuestionMakerWindow::paperTestOfLongQuestionsAndPictures()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    Installation inst;
    // 25 questions: long ones, pictures (one of them unreadable), five- and
    // three-answer ones.
    const QString pictures = inst.path("questions/tessarinimages/mixed.queimages");
    QDir().mkpath(pictures);
    QImage flag(300, 200, QImage::Format_RGB32);
    flag.fill(Qt::white);
    // The image is white with its left third painted blue.
    QPainter(&flag).fillRect(0, 0, 100, 200, Qt::blue);
    QVERIFY(flag.save(pictures + "/FLAG.PNG"));
    QImage tall(100, 900, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    QVERIFY(tall.save(pictures + "/TALL.PNG"));
    // BROKEN.JPG holds text rather than image data, so it cannot be drawn.
    AnsiText::saveAtomically(pictures + "/BROKEN.JPG", "not a picture");
    const QString words = QStringLiteral("which of these statements about the history of the region is true ");
    QStringList lines{QStringLiteral("MIXED")};
    for (int q = 1; q <= 25; ++q) {
        // q % 4 == 1 makes questions 1, 5, 9, 13, 17, 21 and 25 long: seven in all.
        const bool longOne = q % 4 == 1;
        // FLAG.PNG goes to questions 2, 7, 12, 17 and 22, TALL.PNG to 8 and BROKEN.JPG to 13. The
        // others have no picture.
        const QString picture = q % 5 == 2 ? "FLAG.PNG" : q == 8 ? "TALL.PNG" : q == 13 ? "BROKEN.JPG" : "blank_picture";
        // Every third question fills its last two answer slots with "*****", leaving three
        // answers.
        const bool threeAnswers = q % 3 == 0;
        lines << QStringLiteral("Question %1 ").arg(q) + (longOne ? words.repeated(6) : QStringLiteral("short?"))
              << QStringLiteral("right %1").arg(q) + (longOne ? " " + words.repeated(3) : QString())
              << "wrong a" << "wrong b" << (threeAnswers ? "*****" : "wrong c") << (threeAnswers ? "*****" : "wrong d")
              << picture;
    }
    AnsiText::writeLines(inst.path("questions/mixed.que"), lines);
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.fillleftside(inst.path("questions/mixed.que"));
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    // The print controls are built directly from the new file and the form's random source,
    // without the menu.
    preprint controls(form.maker().newFile(), form.random(), &form);
    controls.open();
    controls.titlebox->setText(QStringLiteral("Mixed"));
    QTest::mouseClick(controls.Command1, Qt::LeftButton);
    theprintform *preview = controls.preview();
    QVERIFY(preview);

    QTemporaryDir out;
    const QString pdf = out.filePath("test.pdf");
    preview->setPrinterDialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    // No declines the answer key, so only the test is printed.
    dialogs.buttons = {QMessageBox::No};
    QTest::mouseClick(preview->Command2, Qt::LeftButton);
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Your test has been sent to the Printer"));

    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() > 3);
    // start matches "n) Question m" and end matches a line of 42 underscores. Equal counts on each
    // page mean no question block is split across pages.
    const QRegularExpression start("^ *(\\d+)\\) +Question (\\d+)", QRegularExpression::MultilineOption);
    const QRegularExpression end("^ *_{42} *$", QRegularExpression::MultilineOption);
    int next = 1;
    for (int p = 0; p < pages.size(); ++p) {
        const QString &page = pages[p];
        // Every page has its number; every block on it is whole.
        if (p == 0)
            QVERIFY(page.contains(QRegularExpression("Page\\s+1")));
        else
            QVERIFY2(page.contains(QRegularExpression("^ *" + QString::number(p + 1) + " *$",
                                                      QRegularExpression::MultilineOption)),
                     qPrintable(QStringLiteral("page %1 has no number").arg(p + 1)));
        QCOMPARE(page.count(start), page.count(end));
        // The numbering continues across pages, so after 25 questions next is 26.
        for (auto match = start.globalMatch(page); match.hasNext(); ++next)
            QCOMPARE(match.next().captured(1).toInt(), next);
    }
    QCOMPARE(next, 26);
    QVERIFY(pdfText(pdf).contains("(The picture BROKEN.JPG cannot be printed.)"));
    // Margins of 15 mm (42.5 points) at least: no word nearer an edge.
    QProcess boxes;
    // -bbox writes each word with its box in points. The 15 mm margin is 42.5 points, and the test
    // allows 42.
    boxes.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    QVERIFY(boxes.waitForFinished(20000));
    const QString bboxes = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\"");
    const QRegularExpression page("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    const auto size = page.match(bboxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    int checked = 0;
    for (auto match = word.globalMatch(bboxes); match.hasNext(); ++checked) {
        const auto box = match.next();
        QVERIFY(box.captured(1).toDouble() >= 42 && box.captured(2).toDouble() >= 42);
        QVERIFY(box.captured(3).toDouble() <= width - 42 && box.captured(4).toDouble() <= height - 42);
    }
    // More than 500 words checked shows that the margin loop ran over real text.
    QVERIFY(checked > 500);
}

// The heading keeps the title and "Name ..." (the key's: "Answer Key") on
// one line, a title too long for column 50 moving left, and page 1 holds
// five questions, whatever the script.
void TestQuestionMakerWindow::paperTestHeadingInAnyScript_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Latin") << QStringLiteral("Unit Test") << QStringLiteral("Q");
    // An ASCII title long enough to have to move left of column 50.
    QTest::newRow("Latin, long") << QStringLiteral("Zrodlo - test z geografii") << QStringLiteral("Q");
    // Non-Latin titles and question texts test the heading and question lines in other scripts.
    QTest::newRow("Polish") << QStringLiteral("Źródło – test z geografii") << QStringLiteral("Pytanie źdźbło ");
    QTest::newRow("Polish sample's title") << QStringLiteral("WIEDZA O POLSCE I JĘZYKU POLSKIM")
                                           << QStringLiteral("Gdzie leży Łódź? ");
    QTest::newRow("Greek") << QStringLiteral("Καλημέρα – τεστ γεωγραφίας") << QStringLiteral("Ερώτηση ");
    QTest::newRow("Cyrillic") << QStringLiteral("Привет – тест по географии") << QStringLiteral("Вопрос ");
}

void TestQuestionMakerWindow::paperTestHeadingInAnyScript()
{
    QFETCH(QString, title);
    QFETCH(QString, prefix);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    Installation inst;
    ScriptedDialogs dialogs;
    mainform form(inst.dir.path());
    form.fillleftside(inst.questionFile("script.que", title, prefix, 6));
    QTest::mouseClick(form.moveall, Qt::LeftButton);
    preprint controls(form.maker().newFile(), form.random(), &form);
    controls.open();
    controls.Option2->setChecked(true);
    controls.Text3->setText(QStringLiteral("Friday"));
    controls.titlebox->setText(title);
    QTest::mouseClick(controls.Command1, Qt::LeftButton);
    theprintform *preview = controls.preview();
    QVERIFY(preview);
    QTemporaryDir out;
    const QString pdf = out.filePath("test.pdf");
    preview->setPrinterDialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    dialogs.buttons = {QMessageBox::Yes};
    // Yes also prints the key, whose heading is checked at the end.
    QTest::mouseClick(preview->Command2, Qt::LeftButton);
    QCOMPARE(dialogs.texts().last(), QStringLiteral("Answer Key has been printed"));

    // pdftotext gives ligatures ("fi") as one character.
    const auto text = [](const QString &file) { return pdfText(file).normalized(QString::NormalizationForm_KC); };
    const QStringList pages = text(pdf).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    // The title is escaped because it may hold regular expression characters. The date, title and
    // "Name" or "Answer Key" must share one line.
    const QString heading = "^ *Friday +" + QRegularExpression::escape(title) + " +";
    QVERIFY2(pages[0].contains(QRegularExpression(heading + "Name _+ *$", QRegularExpression::MultilineOption)),
             qPrintable(pages[0].left(300)));
    const QRegularExpression question("^ *\\d\\) +" + QRegularExpression::escape(prefix) + "\\d *$",
                                      QRegularExpression::MultilineOption);
    // Six questions: five on page 1 and one on page 2.
    QCOMPARE(pages[0].count(question), 5);
    QCOMPARE(pages[1].count(question), 1);
    QVERIFY(text(out.filePath("test-key.pdf"))
                .contains(QRegularExpression(heading + "Answer Key *$", QRegularExpression::MultilineOption)));
}

// QTEST_MAIN creates the widget application that the forms and dialogs need.
QTEST_MAIN(TestQuestionMakerWindow)
#include "tst_questionmakerwindow.moc"
