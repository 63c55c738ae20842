/*
 * The Question Maker window. List1 shows the questions of the opened source and List2 those chosen
 * for the new file. Every move, count and row text comes from the QuestionMaker in m_maker, and
 * showbothsides then rebuilds both lists from it. The buttons' enabled states follow which side
 * was last pressed or focused and which side still has questions. The File menu opens a question
 * file through a file list window or a Moodle file through a dialog, saves the new file as a
 * question file, a text test or a Moodle file, and opens the print controls; every close passes
 * through closeEvent.
 */
#include "mainform.h"

#include "ansitext.h"
#include "controlkit.h"
#include "dialogs.h"
#include "moodleexport.h"
#include "paths.h"
#include "preprint.h"
#include "questionsource.h"
#include "screenscale.h"
#include "showtessfiles.h"
#include "testarrangement.h"
#include "testlayout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

namespace {

using ControlKit::named;

// Messages the design gives no title carry the program's.
const QString untitled = QStringLiteral("Tessarin - Master");

using ControlKit::place;

// A button with the tip that says what it moves.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const ControlKit::Twips &where,
                    const QString &tip = {})
{
    QPushButton *result = ControlKit::button(parent, name, text, where);
    // An empty tip leaves the button without a tooltip.
    result->setToolTip(tip);
    return result;
}

QAction *action(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *result = menu->addAction(text);
    result->setObjectName(name);
    // A default QKeySequence leaves the action without a shortcut.
    result->setShortcut(shortcut);
    return result;
}

// A chosen name without an extension gets the one its filter stands for.
QString withSuffix(const QString &path, const QString &suffix)
{
    // Only a name with no suffix gains one: "quiz" becomes "quiz.que", while "quiz.txt" and
    // "my.quiz" stay as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

mainform *mainform::open(const QString &programFolder, QWidget *parent)
{
    // The QPointer becomes null once the window, deleted on close, goes away, so the next call
    // builds a new window; otherwise the existing one is brought to the front. programFolder and
    // parent matter only on the call that builds the window.
    static QPointer<mainform> current;
    if (!current) {
        current = new mainform(programFolder, parent);
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    current->show();
    current->raise();
    current->activateWindow();
    return current;
}

mainform::mainform(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
    , m_programFolder(programFolder)
    , m_moodleFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    // A documents folder that does not exist would turn into a file name in the dialog.
    if (!QFileInfo(m_moodleFolder).isDir())
        m_moodleFolder = QDir::homePath();
    setObjectName(QStringLiteral("mainform"));
    setWindowTitle(tr("Question Maker"));
    buildControls();
    buildMenus();

    // The design's sizes at factor 1, then scaled to the screen as a whole.
    ScreenScale::scaletoscreen(this);
    // The frame's corner at the design position, so the title bar shows.
    resize(ScreenScale::px(11500), ScreenScale::px(8280));
    move(ScreenScale::px(200), ScreenScale::px(200));

    // The move buttons and the checkbox start disabled. Opening a file enables the checkbox, and
    // the move buttons are then set from the lists' contents and focus.
    for (QWidget *disabled : std::initializer_list<QWidget *>{Chkshowanswers, clearleft, movetoleft, movetoright,
                                                              moveall})
        disabled->setEnabled(false);
    List1->clear();
    List2->clear();
    Chkshowanswers->setChecked(false);
    // The rows start in the short form, to match the unchecked box.
    m_maker.setShowComplete(false);
    showCount();
}

void mainform::buildControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    // This sizes the window with designPx before anything is scaled. The constructor resizes it
    // again with px after scaletoscreen.
    resize(ScreenScale::designPx(11500), ScreenScale::designPx(8280));

    category = ControlKit::label(central, QStringLiteral("category"), {}, {120, 120, 4800, 360});
    QFont bold = category->font();
    bold.setBold(true);
    category->setFont(bold);

    lblnewfile = ControlKit::label(central, QStringLiteral("lblnewfile"), tr("New File"),
                                   {6580, 120, 1800, 360});
    lblnewfile->setFont(bold);
    nquestions = ControlKit::label(central, QStringLiteral("nquestions"), {}, {8480, 120, 2800, 360});
    nquestions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    List1 = new QListWidget(central);
    List1->setToolTip(tr("Double Click to Add a question"));
    place(List1, QStringLiteral("List1"), {120, 540, 4800, 5520});
    List2 = new QListWidget(central);
    List2->setToolTip(tr("Double Click to Remove a question"));
    place(List2, QStringLiteral("List2"), {6580, 540, 4800, 5520});
    List1->setAccessibleName(tr("Questions"));
    List2->setAccessibleName(tr("New File"));
    // Both the list and its viewport get the filter, because mouse presses arrive at the viewport
    // and focus at the list; eventFilter tells the two apart.
    for (QListWidget *list : {List1, List2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    movetoright = button(central, QStringLiteral("movetoright"), QStringLiteral("-->"), {5160, 1500, 1180, 480},
                         tr("Add one question"));
    movetoleft = button(central, QStringLiteral("movetoleft"), QStringLiteral("<--"), {5160, 2160, 1180, 480},
                        tr("Remove one question"));
    moveall = button(central, QStringLiteral("moveall"), QStringLiteral("==>"), {5160, 3300, 1180, 480},
                     tr("Add ALL questions"));
    clearleft = button(central, QStringLiteral("clearleft"), QStringLiteral("<=="), {5160, 3960, 1180, 480},
                       tr("Remove ALL questions"));

    Chkshowanswers = new QCheckBox(tr("&Show Complete Questions and Answers"), central);
    place(Chkshowanswers, QStringLiteral("Chkshowanswers"), {120, 6200, 5000, 360});
    numberofquests = ControlKit::label(central, QStringLiteral("numberofquests"), {}, {8480, 6200, 2800, 360});
    numberofquests->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command1 = button(central, QStringLiteral("Command1"), tr("&Open a file"), {120, 6780, 2200, 480});
    Command2 = button(central, QStringLiteral("Command2"), tr("Return/E&xit"), {9180, 6780, 2200, 480});

    connect(movetoright, &QPushButton::clicked, this, &mainform::movequestiontotheright);
    connect(movetoleft, &QPushButton::clicked, this, &mainform::movequestiontotheleft);
    connect(moveall, &QPushButton::clicked, this, &mainform::moveallright);
    connect(clearleft, &QPushButton::clicked, this, &mainform::moveallleft);
    connect(List1, &QListWidget::itemDoubleClicked, this, &mainform::movequestiontotheright);
    connect(List2, &QListWidget::itemDoubleClicked, this, &mainform::movequestiontotheleft);
    // pressed passes the pressed row, so pressedOn can move the selection to the first row of that
    // row's block.
    connect(List1, &QListWidget::pressed, this, [this](const QModelIndex &index) { pressedOn(List1, index.row()); });
    connect(List2, &QListWidget::pressed, this, [this](const QModelIndex &index) { pressedOn(List2, index.row()); });
    // clicked fires only for the user's click, not for setChecked. The rows are rebuilt because
    // showComplete changes what each side lists.
    connect(Chkshowanswers, &QCheckBox::clicked, this, [this](bool on) {
        m_maker.setShowComplete(on);
        showbothsides();
    });
    connect(Command1, &QPushButton::clicked, this, &mainform::openfile);
    connect(Command2, &QPushButton::clicked, this, &mainform::closeform);
}

void mainform::buildMenus()
{
    Filemenu = named(menuBar()->addMenu(tr("&File")), QStringLiteral("Filemenu"));
    OPenfilemenu = action(Filemenu, QStringLiteral("OPenfilemenu"), tr("&Open"),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
    openmoodlemenu = action(Filemenu, QStringLiteral("openmoodlemenu"), tr("Open a Moodle &file..."));
    savefilemenu = action(Filemenu, QStringLiteral("savefilemenu"), tr("&Save"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    mnesvetext = action(Filemenu, QStringLiteral("mnesvetext"), tr("S&ave as a text file"));
    savemoodlemenu = action(Filemenu, QStringLiteral("savemoodlemenu"), tr("Save for &Moodle..."));
    printfilemenu = action(Filemenu, QStringLiteral("printfilemenu"), tr("&Print/Create Test"),
                           QKeySequence(Qt::CTRL | Qt::Key_P));
    exitfilemenu = action(Filemenu, QStringLiteral("exitfilemenu"), tr("Return/E&xit"),
                          QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(OPenfilemenu, &QAction::triggered, this, &mainform::openfile);
    connect(savefilemenu, &QAction::triggered, this, &mainform::savefile);
    connect(mnesvetext, &QAction::triggered, this, &mainform::savetext);
    connect(openmoodlemenu, &QAction::triggered, this, &mainform::openmoodle);
    connect(savemoodlemenu, &QAction::triggered, this, &mainform::saveformoodle);
    connect(printfilemenu, &QAction::triggered, this, &mainform::printtest);
    connect(exitfilemenu, &QAction::triggered, this, &mainform::closeform);
}

void mainform::openfile()
{
    if (!m_fileList) {
        // The file list is built on first use and reused while it exists. Its chosen signal passes
        // a folder and a file name, which are joined into the path to load.
        m_fileList = new showtessfiles(showtessfiles::Copy::Master, Paths::questionsFolder(m_programFolder), this);
        m_fileList->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_fileList, &showtessfiles::chosen, this, [this](const QString &folder, const QString &fileName) {
            fillleftside(QDir(folder).filePath(fileName));
        });
    }
    m_fileList->show();
    m_fileList->raise();
    m_fileList->activateWindow();
    // The checkbox becomes usable as soon as the file list is shown, before any file is chosen.
    Chkshowanswers->setEnabled(true);
}

preprint *mainform::printControls() const
{
    return m_preprint;
}

showtessfiles *mainform::fileList() const
{
    return m_fileList;
}

void mainform::fillleftside(const QString &fname)
{
    QString title, text, skipped;
    // On failure, m_maker supplies the message box's title and text, and the lists stay as they
    // were.
    if (!m_maker.fillleftside(fname, &title, &text, &skipped)) {
        Dialogs::instance().message(this, QMessageBox::Critical, title, text);
        return;
    }
    category->setText(m_maker.sourceTitle());
    showbothsides();
    // After a load the first source row is current and the left side is usable. The note about
    // skipped questions comes only after the lists show the new source.
    List1->setCurrentRow(0);
    List1->setEnabled(true);
    moveall->setEnabled(true);
    if (!skipped.isEmpty())
        Dialogs::instance().message(this, QMessageBox::Information, untitled, skipped);
}

void mainform::openmoodle()
{
    // The first filter is the default. *.txt appears in all three because both Aiken and GIFT
    // files can end in .txt.
    const QString chosen = Dialogs::instance().openFileName(
        this, tr("Open a Moodle file"), m_moodleFolder,
        QStringLiteral("Aiken or GIFT (*.txt *.gift);;Aiken (*.txt);;GIFT (*.gift *.txt)"));
    if (chosen.isEmpty())
        return;
    // The folder is remembered for the next Moodle open or save, even when the file then fails to
    // load.
    m_moodleFolder = QFileInfo(chosen).absolutePath();
    Chkshowanswers->setEnabled(true);
    fillleftside(chosen);
}

void mainform::showbothsides()
{
    List1->clear();
    List1->addItems(m_maker.rows(QuestionMaker::Side::Source));
    List2->clear();
    List2->addItems(m_maker.rows(QuestionMaker::Side::NewFile));
    // Each button is enabled by whether the side it takes from has questions; the event filter and
    // the after-move handlers adjust this further.
    movetoleft->setEnabled(!m_maker.newFile().isEmpty());
    movetoright->setEnabled(!m_maker.source().isEmpty());
}

QList<int> mainform::selectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    return rows;
}

void mainform::selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows) {
        // Rows past the end are skipped, because item() returns null for them.
        if (QListWidgetItem *item = list->item(row))
            item->setSelected(true);
    }
}

void mainform::pressedOn(QListWidget *list, int row)
{
    // blockStart maps any row to the first row of its question. Pressing a later row of a block
    // moves the selection to that first row, and NoUpdate moves the current row without changing
    // the selection again.
    const int start = m_maker.blockStart(row);
    if (start != row) {
        list->item(row)->setSelected(false);
        list->item(start)->setSelected(true);
        list->setCurrentRow(start, QItemSelectionModel::NoUpdate);
    }
}

bool mainform::eventFilter(QObject *watched, QEvent *event)
{
    // Watched are the two lists and their viewports (whose parent is the list).
    QObject *owner = watched == List1 || watched == List2 ? watched : watched->parent();
    // Any other object goes to the base filter untouched.
    if (owner != List1 && owner != List2)
        return QMainWindow::eventFilter(watched, event);
    const bool left = owner == List1;
    QListWidget *list = left ? List1 : List2;
    // A press inside a non-empty list's viewport leaves that side as the only one with a
    // selection. It also enables the bulk button that moves from that side: ==> for the left, <==
    // for the right.
    if (event->type() == QEvent::MouseButtonPress && watched != owner && list->count() > 0) {
        (left ? List2 : List1)->clearSelection();
        moveall->setEnabled(left);
        clearleft->setEnabled(!left);
    }
    else if (event->type() == QEvent::FocusIn && watched == owner && list->count() > 0) {
        // Focus on a non-empty list enables only the single-move button that takes from that side.
        movetoleft->setEnabled(!left);
        movetoright->setEnabled(left);
    }
    // The event is not consumed, so the list still handles the press or focus itself.
    return QMainWindow::eventFilter(watched, event);
}

void mainform::movequestiontotheright()
{
    List2->setEnabled(true);
    // List2 is enabled first so the moved questions land in a usable list; moveRight takes the
    // selected source rows.
    afterMoveRight(m_maker.moveRight(selectedRows(List1)));
}

void mainform::afterMoveRight(const QuestionMaker::Moved &moved)
{
    showbothsides();
    // While the source still has questions the left side stays active. Once it is empty, List1 and
    // ==> are disabled and the first row of the new file becomes current.
    if (!m_maker.source().isEmpty()) {
        List1->setCurrentRow(0);
        movetoleft->setEnabled(false);
        movetoright->setEnabled(true);
        moveall->setEnabled(true);
        clearleft->setEnabled(false);
    }
    else {
        List2->setCurrentRow(0);
        movetoleft->setEnabled(true);
        movetoright->setEnabled(false);
        List1->setEnabled(false);
        moveall->setEnabled(false);
        clearleft->setEnabled(true);
    }
    showCount();
    // The limit message comes last, after the lists and counts already show the moves that were
    // made.
    if (moved.limitReached)
        Dialogs::instance().message(this, QMessageBox::Critical, QuestionMaker::limitTitle(), QuestionMaker::limitText());
}

void mainform::movequestiontotheleft()
{
    List1->setEnabled(true);
    m_maker.moveLeft(selectedRows(List2));
    afterMoveLeft();
}

void mainform::afterMoveLeft()
{
    showbothsides();
    // While the new file still has questions the right side stays active. Once it is empty, List2
    // and <== are disabled and the left side takes over.
    if (!m_maker.newFile().isEmpty()) {
        List2->setCurrentRow(0);
        movetoright->setEnabled(false);
        movetoleft->setEnabled(true);
    }
    else {
        List1->setCurrentRow(0);
        movetoright->setEnabled(true);
        movetoleft->setEnabled(false);
        List2->setEnabled(false);
        clearleft->setEnabled(false);
        moveall->setEnabled(true);
    }
    showCount();
}

void mainform::moveallright()
{
    List2->setEnabled(true);
    afterMoveRight(m_maker.moveAllRight());
    // These lines run after afterMoveRight and override the button states it chose.
    moveall->setEnabled(false);
    clearleft->setEnabled(true);
    List2->setCurrentRow(0);
}

void mainform::moveallleft()
{
    List1->setEnabled(true);
    m_maker.moveAllLeft();
    afterMoveLeft();
    // These lines run after afterMoveLeft and override the button states it chose.
    moveall->setEnabled(true);
    clearleft->setEnabled(false);
    List1->setCurrentRow(0);
}

void mainform::showCount()
{
    // Both count labels show the same text.
    numberofquests->setText(m_maker.countText());
    nquestions->setText(m_maker.countText());
}

void mainform::savefile()
{
    // Nothing happens, not even a dialog, while m_maker reports the file as saved.
    if (m_maker.filesaved())
        return;
    Dialogs &dialogs = Dialogs::instance();
    const QString chosen = dialogs.saveFileName(this, tr("Save"),
                                                QuestionSource::saveName(m_maker.sourcePath()),
                                                tr("All Files (*.*) (*.que)"));
    if (chosen.isEmpty())
        return;
    const QString path = withSuffix(chosen, QStringLiteral("que"));
    // Asked before anything is written: a cancel, a failure or a crash
    // leaves the file that is there whole.
    const std::optional<QString> title = dialogs.inputText(
        this, tr("Question Maker"), tr("Give your questions a category name"), QString());
    // Cancel returns no value and ends without writing anything; an empty name is accepted.
    if (!title)
        return;
    // A name holding any character that a question file cannot store is refused before the file is
    // built.
    if (!AnsiText::firstUnwritable(*title).isEmpty()) {
        dialogs.message(this, QMessageBox::Warning, tr("File not saved"),
                        tr("The category name holds characters that a question file cannot store"));
        return;
    }
    QuestionFile file = m_maker.fileToSave(*title);
    QString error;
    if (!file.write(path, QuestionFile::TitleCase::AsTyped, &error)) {
        notSaved(path, error);
        return;
    }
    dialogs.message(this, QMessageBox::Information, tr("File saved"),
                    tr("Your file has been saved as ") + QDir::toNativeSeparators(path));
    // The saved flag is set only after a successful write, so after a failed save the file still
    // counts as unsaved when closing.
    m_maker.setFilesaved();
}

void mainform::savetext()
{
    // The arrangement is drawn before the dialog, so a cancelled export still uses draws from
    // m_random. Writing the text file leaves the saved flag as it was.
    const QList<TestQuestion> test = TestArrangement::arrangeForText(m_maker.newFile(), m_random);
    Dialogs &dialogs = Dialogs::instance();
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("tessarin.txt"));
    const QString chosen =
        dialogs.saveFileName(this, tr("Save"), start, tr("All Files (*.*) (*.txt)"));
    if (chosen.isEmpty())
        return;
    const QString path = withSuffix(chosen, QStringLiteral("txt"));
    QString error;
    if (!AnsiText::writeLines(path, TestLayout::textTest(test), &error)) {
        notSaved(path, error);
        return;
    }
    dialogs.message(this, QMessageBox::Information, tr("File saved"),
                    tr("Your file has been saved as ") + QDir::toNativeSeparators(path));
}

void mainform::saveformoodle()
{
    Dialogs &dialogs = Dialogs::instance();
    // An empty new file is refused before any dialog opens.
    if (m_maker.newFile().isEmpty()) {
        dialogs.message(this, QMessageBox::Warning, untitled, tr("You have no questions"));
        return;
    }
    // Offered without an extension: the filter chosen adds its own.
    const QString start = QDir(m_moodleFolder).filePath(QFileInfo(m_maker.sourcePath()).completeBaseName());
    QString filter;
    const QString chosen =
        dialogs.saveFileName(this, tr("Save for Moodle"), start, MoodleExport::filters(), &filter);
    if (chosen.isEmpty())
        return;
    // The format comes from the chosen name and the picked filter, and the suffix for that format
    // is then added.
    const MoodleExport::Format format = MoodleExport::formatFor(chosen, filter);
    const QString path = MoodleExport::withSuffix(chosen, format);
    // GIFT keeps a category, which Moodle can file the questions under and
    // which names them when the file is read back; Aiken has no place for one.
    QString title;
    if (format == MoodleExport::Format::Gift) {
        const std::optional<QString> typed =
            dialogs.inputText(this, tr("Question Maker"),
                              tr("Give your questions a category name"), QFileInfo(path).completeBaseName());
        if (!typed)
            return;
        title = *typed;
    }
    const MoodleExport::Written written = MoodleExport::write(path, format, title, m_maker.newFile());
    const QString leftOut = MoodleExport::leftOutText(written.left);
    // When no question was written, the reasons are reported ahead of any write error.
    if (written.written == 0) {
        dialogs.message(this, QMessageBox::Warning, tr("File not saved"),
                        tr("Nothing was saved. ") + leftOut);
        return;
    }
    if (!written.ok) {
        notSaved(path, written.error);
        return;
    }
    // The Moodle folder moves to the saved file's folder only on success. The saved flag is not
    // set, since this is not the question file.
    m_moodleFolder = QFileInfo(path).absolutePath();
    dialogs.message(this, QMessageBox::Information, tr("File saved"),
                    tr("Your file has been saved as ") + QDir::toNativeSeparators(path) +
                        (leftOut.isEmpty() ? QString() : QStringLiteral("\n\n") + leftOut));
}

void mainform::notSaved(const QString &path, const QString &error)
{
    Dialogs::instance().message(this, QMessageBox::Critical, tr("File not saved"),
                                tr("The file ") + QDir::toNativeSeparators(path) +
                                    tr(" could not be saved (") + error + QStringLiteral(")"));
}

void mainform::printtest()
{
    // List2 holds the new file's rows, so an empty list means there are no questions.
    if (List2->count() == 0) {
        Dialogs::instance().message(this, QMessageBox::Warning, untitled, tr("You have no questions"));
        return;
    }
    // The print controls are built once with the new file and the shared random source, and reused
    // while they exist.
    if (!m_preprint) {
        m_preprint = new preprint(m_maker.newFile(), m_random, this);
        m_preprint->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_preprint->open();
}

void mainform::closeform()
{
    // Every way out goes through closeEvent, which asks and ends the window.
    close();
}

bool mainform::maycloseform()
{
    // Yes saves but still returns false, so the window stays open; after a successful save, a
    // later close finds the file saved and closes without asking. Cancel keeps the window open
    // too.
    if (m_maker.filesaved())
        return true;
    const QMessageBox::StandardButton answer = Dialogs::instance().message(
        this, QMessageBox::Question, tr("File has not been saved"),
        tr("Would you like to save this file before exiting?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        savefile();
    return answer == QMessageBox::No;
}

void mainform::closeEvent(QCloseEvent *event)
{
    // The title bar's close box, Alt+F4 and Return/Exit alike: the window
    // either stays as it was or closes whole, so that Tools opens it again.
    if (!maycloseform()) {
        // ignore() keeps the window open and unchanged.
        event->ignore();
        return;
    }
    // The new file is cleared and the file list and print controls are closed before the window
    // goes. With WA_DeleteOnClose the window is then deleted, and open() builds a fresh one.
    m_maker.clearNewFile();
    if (m_fileList)
        m_fileList->close();
    if (m_preprint)
        m_preprint->close();
    QMainWindow::closeEvent(event);
}
