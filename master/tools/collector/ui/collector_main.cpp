/*
 * The collector's window drives a Collector and shows its state. collectstudfiles opens it only
 * when commonfiles holds class files. filllistbox reports damaged and left-out files, then lists
 * the categories. movefilesleft gathers a category into the collection, and filllist2 shows it as
 * six rows per question. listclick keeps the Collector's current question, which editing, deleting
 * and picture removal act on. The shared flag collectionsaved is set false by each change;
 * mayleave checks it before both Return and the title bar's close, and m_leaving keeps the
 * question from being asked twice.
 */
#include "collector_main.h"

#include "centredstage.h"
#include "controlkit.h"
#include "dialogs.h"
#include "helpwindow.h"
#include "paths.h"
#include "picturefit.h"
#include "question_editor.h"
#include "screenscale.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

QString Collector_Main::caption()
{
    return tr("Collect class file");
}

namespace {

using ControlKit::button;
using ControlKit::label;
using ControlKit::named;
using ControlKit::place;
using ControlKit::setPointSize;

using ScreenScale::px;

// Messages without a title of their own carry the master's caption, as the
// master's other untitled messages do.
const QString untitled = QStringLiteral("Tessarin - Master");

// The help window belongs to the given parent and deletes itself when closed, so each call makes a
// fresh one.
void showCollectingHelp(QWidget *parent)
{
    auto *help = new HelpWindow(
        QCoreApplication::translate("Collector_Main", "Collecting class files"), QCoreApplication::translate("Collector_Main", "Collecting Questions"),
        {QCoreApplication::translate("Collector_Main", "1)  Students write questions with the Question Creator"),
         QCoreApplication::translate("Collector_Main", "2)  They save them with File .. Save and choose 'Save as part of a class file'"),
         QCoreApplication::translate("Collector_Main", "3)  Their files wait in the folder commonfiles of Tessarin until you collect them"),
         QCoreApplication::translate("Collector_Main", "4)  Then choose Tools .. Collect Questions, pick a topic and click Move"),
         QCoreApplication::translate("Collector_Main", "5)  Check the questions, then Save them as a question file for a game")},
        QCoreApplication::translate("Collector_Main", "No Printer"), parent);
    help->setObjectName(QStringLiteral("collecthelp"));
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}

}  // namespace

// Returns the collector that is already open, nullptr when commonfiles has no class files, or a
// new maximised window whose category list is already filled.
Collector_Main *Collector_Main::collectstudfiles(QWidget *master, const QString &programFolder)
{
    // One collector at a time; a closed one is only waiting to be deleted.
    for (Collector_Main *open : master->findChildren<Collector_Main *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    // This short-lived Collector only lists commonfiles. The window's own Collector reads the
    // files later, in filllistbox.
    if (Collector(programFolder).classFiles().isEmpty()) {
        if (Dialogs::instance().message(master, QMessageBox::Information, tr("No files collected"),
                                        tr("There are no files to collect"),
                                        QMessageBox::Ok | QMessageBox::Help) == QMessageBox::Help)
            showCollectingHelp(master);
        return nullptr;
    }
    auto *window = new Collector_Main(programFolder, master);
    window->move(px(100), px(100));
    window->showMaximized();
    // The window is filled after it is shown, so any corrupt-file or left-out messages stand over
    // a visible window.
    window->filllistbox();
    return window;
}

// Delete, Edit and Save start disabled. A row click enables the question buttons; gathering or a
// row click enables Save.
Collector_Main::Collector_Main(const QString &programFolder, QWidget *master)
    : QMainWindow(master, Qt::Window)
    , m_collector(programFolder)
{
    setObjectName(QStringLiteral("Collector_Main"));
    setWindowTitle(caption());
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
    setQuestionButtons(false);
    setSaveEnabled(false);
    resize(ScreenScale::designPx(15120), ScreenScale::designPx(10200));
    ScreenScale::scaletoscreen(this);
    // An untouched window counts as saved, so closing it asks nothing.
    m_collector.collectionsaved = true;
}

Question_Editor *Collector_Main::editor() const
{
    return m_editor;
}

// Rectangles are design units (twips), scaled by ScreenScale when the window is built.
void Collector_Main::buildControls()
{
    auto *central = named(new QWidget(this), QStringLiteral("centralwidget"));
    setCentralWidget(central);
    // Maximised on a wide screen, the layout stands in the middle.
    QWidget *stage = new CentredStage(central, 10200);

    Topic = label(stage, tr("Topic"), tr("Available Topics"), {240, 240, 4200, 330});
    setPointSize(Topic, 10, true);
    List1 = new QListWidget(stage);
    place(List1, QStringLiteral("List1"), {240, 600, 4200, 5400});
    movebutton = button(stage, QStringLiteral("movebutton"), tr("&Move -->"), {4560, 2700, 1200, 495});
    deletefiles =
        button(stage, QStringLiteral("deletefiles"), tr("Delete Files"), {240, 6120, 1800, 495});

    Label1 = label(stage, QStringLiteral("Label1"), tr("Question List"), {5880, 240, 4000, 330});
    setPointSize(Label1, 10, true);
    numquests = label(stage, QStringLiteral("numquests"), {}, {10980, 240, 3900, 330});
    numquests->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List2 = new QListWidget(stage);
    place(List2, QStringLiteral("List2"), {5880, 600, 9000, 6000});
    List1->setAccessibleName(tr("Available Topics"));
    List2->setAccessibleName(tr("Question List"));

    // The current question's picture, its number and "Remove picture" below
    // the category list; they are placed anew for every picture.
    imgpic = label(stage, QStringLiteral("imgpic"), {}, {1090, 6840, 2500, 2500});
    imgpic->setScaledContents(true);
    imgpic->setFrameShape(QFrame::Box);
    imgpic->hide();
    Picture1 = label(stage, QStringLiteral("Picture1"), {}, {});
    Picture1->hide();
    lblqnumber = label(stage, QStringLiteral("lblqnumber"), {}, {1440, 6840, 1800, 330});
    lblqnumber->setAlignment(Qt::AlignCenter);
    setPointSize(lblqnumber, 10, true);
    cmdremovepicture = button(stage, QStringLiteral("cmdremovepicture"), tr("Remove picture"),
                              {1440, 7270, 1800, 420});
    cmdremovepicture->hide();

    Frame1 = new QFrame(stage);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setMouseTracking(true);
    place(Frame1, QStringLiteral("Frame1"), {5880, 6720, 9000, 735});
    DeleteButton = button(Frame1, QStringLiteral("DeleteButton"), tr("&Delete"), {120, 120, 1800, 495});
    EditButton = button(Frame1, QStringLiteral("EditButton"), tr("&Edit"), {2040, 120, 1800, 495});
    Savebutton = button(Frame1, QStringLiteral("Savebutton"), tr("&Save"), {3960, 120, 1800, 495});
    Command1 = button(Frame1, QStringLiteral("Command1"), tr("&Return"), {7080, 120, 1800, 495});

    // The hint box lies on its dark shadow, 60 twips lower and to the right.
    lblshadow = label(stage, QStringLiteral("lblshadow"), {}, {5940, 7640, 9000, 660});
    lblshadow->setAutoFillBackground(true);
    QPalette dark = lblshadow->palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    lblshadow->setPalette(dark);
    infobox = label(stage, QStringLiteral("infobox"), {}, {5880, 7580, 9000, 660});
    infobox->setAutoFillBackground(true);
    infobox->setAlignment(Qt::AlignCenter);
    infobox->setWordWrap(true);
    QPalette light = infobox->palette();
    light.setColor(QPalette::Window, QColor(255, 255, 192));
    light.setColor(QPalette::WindowText, Qt::black);
    infobox->setPalette(light);
    setPointSize(infobox, 10, true);
    lblshadow->hide();
    infobox->hide();

    // Entering any of these shows its hint in infobox. Frame1 also reports mouse moves, so the
    // pointer resting on the frame between the buttons clears the hint.
    for (QWidget *hinted : std::initializer_list<QWidget *>{EditButton, DeleteButton, Savebutton, Command1, Frame1})
        hinted->installEventFilter(this);

    connect(List1, &QListWidget::itemDoubleClicked, this, &Collector_Main::movefilesleft);
    connect(movebutton, &QPushButton::clicked, this, &Collector_Main::movefilesleft);
    connect(deletefiles, &QPushButton::clicked, this, &Collector_Main::deletecategoryfiles);
    // Clicking the row that is already current emits no currentRowChanged, so itemClicked calls
    // listclick as well; a click that changes rows may reach listclick twice.
    connect(List2, &QListWidget::currentRowChanged, this, &Collector_Main::listclick);
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { listclick(List2->row(item)); });
    // A double-click opens the editor without marking the collection unsaved; only a stored change
    // does. The Edit button marks it unsaved at once.
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { editquestion(false); });
    connect(cmdremovepicture, &QPushButton::clicked, this, &Collector_Main::removepicture);
    connect(DeleteButton, &QPushButton::clicked, this, &Collector_Main::deletequestion);
    connect(EditButton, &QPushButton::clicked, this, [this] { editquestion(true); });
    connect(Savebutton, &QPushButton::clicked, this, &Collector_Main::saveroutine);
    connect(Command1, &QPushButton::clicked, this, &Collector_Main::returntomaster);
}

void Collector_Main::buildMenus()
{
    mnufile = named(menuBar()->addMenu(tr("&File")), QStringLiteral("mnufile"));
    mnudeletefile = named(mnufile->addAction(tr("&Delete")), QStringLiteral("mnudeletefile"));
    mnusave = named(mnufile->addAction(tr("&Save  (Ctrl-S)")), QStringLiteral("mnusave"));
    mnuexit = named(mnufile->addAction(tr("E&xit  (Ctrl-X) - return to Master")),
                    QStringLiteral("mnuexit"));
    // The captions name their keys already; the keys work through shortcuts
    // so the menu does not show them twice.
    auto *saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    auto *exitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_X), this);
    connect(saveKey, &QShortcut::activated, mnusave, &QAction::trigger);
    connect(exitKey, &QShortcut::activated, mnuexit, &QAction::trigger);
    // The Delete menu entry is enabled and disabled together with the Delete and Edit buttons
    // (setQuestionButtons).
    connect(mnudeletefile, &QAction::triggered, this, &Collector_Main::deletequestion);
    connect(mnusave, &QAction::triggered, this, &Collector_Main::saveroutine);
    connect(mnuexit, &QAction::triggered, this, &Collector_Main::returntomaster);
}

void Collector_Main::setQuestionButtons(bool enabled)
{
    DeleteButton->setEnabled(enabled);
    EditButton->setEnabled(enabled);
    mnudeletefile->setEnabled(enabled);
}

void Collector_Main::setSaveEnabled(bool enabled)
{
    Savebutton->setEnabled(enabled);
    mnusave->setEnabled(enabled);
}

// The order matters. checkfilevalidity moves damaged files aside first. takeSkipped then reports
// the files left out while reading. categories lists only the files that remain.
void Collector_Main::filllistbox()
{
    List1->clear();
    // Each damaged file gets its own message: either the folder it was moved to, or the reason it
    // could not be moved and is left out.
    for (const Collector::Damaged &file : m_collector.checkfilevalidity()) {
        const QString text =
            file.movedTo.isEmpty()
                ? tr("The file ") + file.fileName + tr(" is corrupt and ") + file.error +
                      tr("; it is left out of the list")
                : tr("The file ") + file.fileName + tr(" is corrupt and has been moved to ") +
                      QDir::toNativeSeparators(QFileInfo(file.movedTo).absolutePath());
        Dialogs::instance().message(this, QMessageBox::Critical, tr("Corrupt file"), text);
    }
    // One line for each file left out, in one message.
    QStringList skipped;
    // takeSkipped hands each left-out file over once, so refilling after Delete Files does not
    // repeat the warning.
    for (const Collector::Skipped &file : m_collector.takeSkipped())
        skipped.append(file.reason);
    if (!skipped.isEmpty())
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Class files left out"),
                                    skipped.join(QLatin1Char('\n')));
    List1->addItems(m_collector.categories());
    // Selecting the first topic lets Move and Delete Files act without a click first.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    // Refilling the list after "Delete Files" must not make unsaved
    // questions count as saved: their class files may be gone now.
    if (m_collector.isEmpty())
        m_collector.collectionsaved = true;
}

// Gathers the current topic's questions into the collection and shows them; a double-click on a
// topic does the same as Move.
void Collector_Main::movefilesleft()
{
    const QListWidgetItem *chosen = List1->currentItem();
    m_collector.chosencategory = chosen ? chosen->text() : QString();
    m_collector.collectionsaved = false;
    Dialogs &dialogs = Dialogs::instance();
    // classFiles lists commonfiles anew, so a topic whose files vanished since opening gives the
    // "empty" message instead of gathering.
    if (!chosen || m_collector.classFiles().isEmpty()) {
        dialogs.message(this, QMessageBox::Information, untitled, tr("The list is empty"));
        return;
    }
    bool replace = false;
    // The question is asked only when questions are already collected. Yes appends, No replaces,
    // Cancel leaves everything as it was.
    if (!m_collector.isEmpty()) {
        const auto answer = dialogs.message(
            this, QMessageBox::Question, tr("Add more questions"),
            tr("Would you like to add these questions to the existing questions"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        replace = answer == QMessageBox::No;
    }
    const Collector::Gathered gathered =
        m_collector.movefilesleft(m_collector.chosencategory, replace, [this](const QString &file, const QString &title) {
            return Dialogs::instance().message(this, QMessageBox::Warning, tr("Input past end of file"),
                                               tr("The file ") + file + tr(" is corrupt\n") +
                                                   tr("Category Name: ") + title +
                                                   tr("\nWould you like to delete this file?"),
                                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        });
    // With 280 questions collected and 50 more in the topic, 20 are added and leftOut is 30, since
    // a file holds at most maxQuestions (300).
    if (gathered.leftOut > 0)
        dialogs.message(this, QMessageBox::Warning, tr("Too many questions"),
                        tr("A question file holds at most %1 questions: %2 questions were not gathered. "
                                       "They stay in their class files.")
                            .arg(Collector::maxQuestions)
                            .arg(gathered.leftOut));
    // The old picture belonged to the rows being replaced. Selecting row 0 afterwards makes
    // listclick show question 1.
    hidepicture();
    filllist2();
    if (List2->count() > 0)
        List2->setCurrentRow(0);
    // Save is enabled even when nothing was gathered.
    setSaveEnabled(true);
}

// Rebuilds the whole question list from the collection, so row numbers always match
// Collector::questionAtRow.
void Collector_Main::filllist2()
{
    lblshadow->show();
    infobox->show();
    List2->clear();
    List2->addItems(m_collector.rows());
    numquests->setText(m_collector.countText());
    // An empty collection disables Delete and Edit. A non-empty one leaves them alone until a row
    // click enables them.
    if (m_collector.isEmpty())
        setQuestionButtons(false);
}

// Row r selects question r / 6 + 1; row 13 gives question 3.
void Collector_Main::listclick(int row)
{
    // Clearing the list reports row -1, which must not select anything.
    if (row < 0 || row >= List2->count())
        return;
    infobox->setText(tr("Double Click to Edit this question"));
    setQuestionButtons(true);
    setSaveEnabled(true);
    // The picture is redrawn only when Collector::click reports a question other than the one
    // shown last.
    if (m_collector.click(row))
        showpicture();
    lblqnumber->setText(tr("Question ") + QString::number(m_collector.current()));
}

// picturePath is empty when the question has no picture or its file lies outside the class
// pictures; PictureFit::show then returns false and the picture controls are hidden.
void Collector_Main::showpicture()
{
    const QString path = m_collector.picturePath(m_collector.current());
    if (!PictureFit::show(imgpic, path)) {
        hidepicture();
        return;
    }
    // The picture sits centred in the column under the category list; its
    // number 20 twips below it, "Remove picture" 100 twips below that.
    const QRect column(List1->x(), imgpic->y(), List1->width(), imgpic->height());
    // In design units, with List1 at x 240 and 4200 wide and the picture 2500 wide: 240 + (4200 −
    // 2500) / 2 = 1090. The 1800-wide number label then starts at 1090 + 350 = 1440.
    imgpic->move(column.x() + (column.width() - imgpic->width()) / 2, imgpic->y());
    lblqnumber->move(imgpic->x() + (imgpic->width() - lblqnumber->width()) / 2,
                     imgpic->y() + imgpic->height() + px(20));
    cmdremovepicture->move(lblqnumber->x(), lblqnumber->y() + lblqnumber->height() + px(100));
    imgpic->show();
    cmdremovepicture->show();
}

void Collector_Main::hidepicture()
{
    imgpic->hide();
    cmdremovepicture->hide();
}

// Opens a new Question_Editor on the current question; m_editor keeps the latest one for editor().
void Collector_Main::editquestion(bool fromEditButton)
{
    // The current question follows the list's selection (listclick).
    const int question = m_collector.current();
    // current() is 0 before any row was clicked, so there is nothing to edit.
    if (question < 1 || question > m_collector.count())
        return;
    if (fromEditButton)
        m_collector.collectionsaved = false;
    m_editor = new Question_Editor(m_collector.chosencategory, question, m_collector.collected()[question - 1], this);
    connect(m_editor, &Question_Editor::stored, this,
            [this](int number, const QString &text, const QStringList &answers) {
                std::array<QString, 5> five;
                // The editor's answer list must hold at least five entries; the first five are
                // stored.
                std::copy_n(answers.cbegin(), 5, five.begin());
                m_collector.edit(number, text, five);
                // A change made after a double-click is unsaved as well.
                m_collector.collectionsaved = false;
                filllist2();
                // Selecting the edited question's first row runs listclick on the rebuilt list.
                List2->setCurrentRow(Collector::firstRow(number));
            });
    m_editor->move(x() + (width() - m_editor->width()) / 2, px(200));
    m_editor->show();
}

void Collector_Main::deletequestion()
{
    const int question = m_collector.current();
    if (question < 1 || question > m_collector.count())
        return;
    // The question reads, for example, "Delete question 3) 'text'?".
    if (Dialogs::instance().message(this, QMessageBox::Question, tr("Delete Question"),
                                    tr("Delete question ") + QString::number(question) +
                                        QStringLiteral(") '") + m_collector.collected()[question - 1].question +
                                        QStringLiteral("'?"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_collector.collectionsaved = false;
    // The returned question follows selectionAfterDelete. Deleting 2 of 5 selects 2 (the next one,
    // now at its place), deleting 5 of 5 selects 4, and deleting 1 of 1 gives 0.
    const int selection = m_collector.deletequestion(question);
    filllist2();
    if (selection == 0) {
        hidepicture();
        lblqnumber->clear();
        return;
    }
    showpicture();
    // The list was rebuilt, so the selection is set anew; question 4 starts at row 18.
    List2->setCurrentRow(Collector::firstRow(selection));
}

void Collector_Main::removepicture()
{
    if (Dialogs::instance().message(this, QMessageBox::Question, tr("Delete picture"),
                                    tr("Remove this picture?"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Only the collected question loses its picture; the class file's picture stays in
    // commonfiles.
    m_collector.removepicture(m_collector.current());
    m_collector.collectionsaved = false;
    hidepicture();
}

void Collector_Main::saveroutine()
{
    Dialogs &dialogs = Dialogs::instance();
    const QString chosen =
        dialogs.saveFileName(this, tr("Save"),
                             Paths::questionsFolder(m_collector.programFolder()),
                             tr("All Files (*.*) (*.que)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo target(chosen);
    // The name gets the .que extension; the folder is the one the teacher chose.
    const QString thefilename = QuestionFile::withQueExtension(target.fileName());
    // The title is asked before anything is written, so a cancel leaves an
    // existing file of that name as it was.
    const std::optional<QString> title =
        dialogs.inputText(this, tr("Category name"), tr("Enter a Title for this set of questions"),
                          m_collector.chosencategory);
    if (!title)
        return;
    // The chosen topic is offered as the title; the Collector writes it in upper case.
    const Collector::Saved saved = m_collector.savequestionfile(target.absolutePath(), thefilename, *title);
    // A failed write leaves the earlier file whole, which the message tells the teacher.
    if (!saved.ok) {
        dialogs.message(this, QMessageBox::Critical, tr("Save failed"),
                        tr("The file ") + QDir::toNativeSeparators(saved.path) +
                            tr(" could not be saved (") + saved.error +
                            tr(").\nAn earlier file of that name is unchanged."));
        return;
    }
    // The list shows the "*****" markers now saved.
    filllist2();
    // filllist2 cleared the list, so the current question's row is selected again.
    if (m_collector.current() > 0)
        List2->setCurrentRow(Collector::firstRow(m_collector.current()));
    // Skipped pictures replace the success message, so "File and images saved" appears only when
    // every picture was copied.
    if (!saved.picturesNotCopied.isEmpty()) {
        dialogs.message(this, QMessageBox::Warning, tr("Pictures not saved"),
                        tr("The file ") + QDir::toNativeSeparators(saved.path) +
                            tr(" was saved, but these pictures were not copied:\n") +
                            saved.picturesNotCopied.join(QLatin1Char('\n')));
        return;
    }
    dialogs.message(this, QMessageBox::Information, untitled, tr("File and images saved"));
}

// Deletes every class file of the chosen topic after a confirmation; the collected questions stay.
void Collector_Main::deletecategoryfiles()
{
    const QListWidgetItem *chosen = List1->currentItem();
    if (!chosen)
        return;
    const QString title = chosen->text();
    Dialogs &dialogs = Dialogs::instance();
    if (dialogs.message(this, QMessageBox::Question, tr("Clean up old files"),
                        tr("Are you sure you want to delete all ") + title + tr(" files"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The notice runs during deletecategory, so capturing dialogs by reference stays valid.
    m_collector.deletecategory(title, [this, &dialogs] {
        dialogs.message(this, QMessageBox::Information, untitled, tr("PICTURES REMOVED"));
    });
    // Refilling reruns the validity check and drops the deleted topic from the list.
    filllistbox();
}

// True only when the collection is saved or the teacher answers No. Yes runs the save and stays
// open; Cancel stays open.
bool Collector_Main::mayleave()
{
    if (m_collector.collectionsaved)
        return true;
    const auto answer = Dialogs::instance().message(this, QMessageBox::Question, tr("Save file"),
                                                    tr("Would you like to save this file before exiting?"),
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes saves and stays, so the teacher sees that the save went through.
    if (answer == QMessageBox::Yes)
        saveroutine();
    return answer == QMessageBox::No;
}

void Collector_Main::returntomaster()
{
    if (!mayleave())
        return;
    // Set so that closeEvent, reached through close(), does not ask again.
    m_leaving = true;
    close();
}

bool Collector_Main::eventFilter(QObject *watched, QEvent *event)
{
    const bool over = event->type() == QEvent::Enter || (watched == Frame1 && event->type() == QEvent::MouseMove);
    if (over) {
        if (watched == EditButton)
            infobox->setText(tr("Edit the Highlighted Question"));
        else if (watched == DeleteButton)
            infobox->setText(tr("Delete the Highlighted Question"));
        else if (watched == Savebutton)
            infobox->setText(tr("Save the Complete New File"));
        else if (watched == Command1)
            infobox->setText(tr("Return to the Master Program \n(with save option)"));
        else if (watched == Frame1)
            infobox->clear();
    }
    // The hint is only a side effect; the event still goes on to its widget.
    return QMainWindow::eventFilter(watched, event);
}

void Collector_Main::closeEvent(QCloseEvent *event)
{
    // The title bar's close asks as "&Return" does.
    if (!m_leaving && !mayleave()) {
        event->ignore();
        return;
    }
    // An accepted close drops the collection; WA_DeleteOnClose then deletes the window.
    m_collector.clear();
    event->accept();
}
