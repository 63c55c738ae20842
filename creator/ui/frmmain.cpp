/*
 * Runs the main window: it restores its place from settings, builds the menus and a toolbar that
 * calls the same commands, shows a clock refreshed by a timer and holds the one editor window in
 * an MDI area. The QuestionDocument is a member shared by reference with the editor; most commands
 * first have the editor store its boxes, then read saved to decide whether to ask. Saving runs
 * through mysave, which asks for the save type and name, then savequestionfile, which asks for the
 * title and writes; exitAfterSave carries a pending exit through that chain, and endprogram closes
 * only after a write. closeEvent asks about unsaved work unless m_ending is set.
 */
#include "frmmain.h"

#include "ansitext.h"
#include "controlkit.h"
#include "dialogs.h"
#include "frmabout.h"
#include "frmdocument.h"
#include "gameclock.h"
#include "paths.h"
#include "questiontext.h"
#include "randomsource.h"
#include "savetype.h"
#include "showtessfiles.h"
#include "textprinter.h"
#include "usersettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

using ControlKit::named;

const QString caption = QStringLiteral("creator");
QString notSavedSaveFirst()
{
    return QCoreApplication::translate("frmMain", "This file has not been saved \r\nSave it first?");
}
// Settings keep the window's place in twips, 15 to a pixel, e.g. a stored 1000 is 1000 / 15 =
// 66.7, rounded to 67 pixels.
constexpr double twipsPerPixel = 15.0;

// Creates a named menu item; the empty default shortcut leaves it without one.
QAction *action(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *result = menu->addAction(text);
    result->setObjectName(name);
    result->setShortcut(shortcut);
    return result;
}

}  // namespace

frmMain::frmMain(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_doc(programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption);

    // The window's place as the user left it, in twips.
    UserSettings::takeOver(QString::fromLatin1(oldSettingsOrganisation), QString::fromLatin1(settingsApplication));
    QSettings settings(QString::fromLatin1(settingsOrganisation), QString::fromLatin1(settingsApplication));
    settings.beginGroup(QStringLiteral("Settings"));
    // Missing keys default to 1000 twips for the position and 6500 for the size, about 67 and 433
    // pixels; values are read as text, and text that is not a number converts to 0.
    const auto twips = [&](const char *key) {
        return settings.value(QString::fromLatin1(key), QStringLiteral("1000")).toString().toDouble();
    };
    const auto size = [&](const char *key) {
        return settings.value(QString::fromLatin1(key), QStringLiteral("6500")).toString().toDouble();
    };
    // Width and height are held to at least 200 pixels, so a tiny or unreadable stored size still
    // gives a usable window; the position is not bounded.
    setGeometry(int(std::lround(twips("MainLeft") / twipsPerPixel)), int(std::lround(twips("MainTop") / twipsPerPixel)),
                std::max(200, int(std::lround(size("MainWidth") / twipsPerPixel))),
                std::max(200, int(std::lround(size("MainHeight") / twipsPerPixel))));

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    buildMenus();

    sbTime = new QLabel(this);
    sbTime->setObjectName(QStringLiteral("sbTime"));
    sbTime->setFrameShape(QFrame::Panel);
    sbTime->setFrameShadow(QFrame::Sunken);
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar()->addPermanentWidget(sbTime);
    GameClock::setUp(m_clock, 1000);
    connect(&m_clock, &QTimer::timeout, this, &frmMain::tick);
    // Called once at once, so the time shows before the first timeout.
    tick();
    m_clock.start();

    m_editor = new frmDocument(m_doc);
    // The editor window gets a title bar without close, minimise or maximise buttons, so it lives
    // as long as the main window.
    m_editorWindow = mdiArea->addSubWindow(m_editor, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_editorWindow->setObjectName(QStringLiteral("documentwindow"));
    m_editorWindow->setWindowTitle(m_editor->windowTitle());
    m_editorWindow->showMaximized();
    // A fresh start has nothing to save, no exit waiting and no failed save behind it.
    m_doc.saved = true;
    m_doc.exitAfterSave = false;
    m_doc.lastSaveSucceeded = true;
}

frmMain::~frmMain()
{
    // The editor stores its boxes into the document when they lose the focus,
    // which they do as they are deleted: the editor goes first.
    delete m_editorWindow;
}

void frmMain::buildMenus()
{
    mnuFile = named(menuBar()->addMenu(tr("&File")), QStringLiteral("mnuFile"));
    mnuFileOpen = action(mnuFile, QStringLiteral("mnuFileOpen"), tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileClose = action(mnuFile, QStringLiteral("mnuFileClose"), tr("&Close"));
    mnuFileDelete = action(mnuFile, QStringLiteral("mnuFileDelete"), tr("&Delete"));
    mnuFile->addSeparator();
    mnuFileSave = action(mnuFile, QStringLiteral("mnuFileSave"), tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile->addSeparator();
    mnuFilePrint = action(mnuFile, QStringLiteral("mnuFilePrint"), tr("&Print..."),
                          QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, QStringLiteral("mnuFileExit"), tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuEdit = named(menuBar()->addMenu(tr("&Edit")), QStringLiteral("mnuEdit"));
    mnuEditLower = action(mnuEdit, QStringLiteral("mnuEditLower"), tr("&Convert to Lower case"));
    mnuEdit->addSeparator();

    mnuInsert = named(menuBar()->addMenu(tr("&Insert")), QStringLiteral("mnuInsert"));
    // The item has no command; it is shown greyed so that nobody waits for it.
    mnuInsertSymbol = action(mnuInsert, QStringLiteral("mnuInsertSymbol"), tr("&Symbol"));
    mnuInsertSymbol->setEnabled(false);

    mnuHelp = named(menuBar()->addMenu(tr("&Help")), QStringLiteral("mnuHelp"));
    mnuHelpContents = action(mnuHelp, QStringLiteral("mnuHelpContents"), tr("&Contents"));
    mnuHelpSearch = action(mnuHelp, QStringLiteral("mnuHelpSearch"), tr("&Search For Help On..."));
    mnuHelp->addSeparator();
    mnuHelpAbout = action(mnuHelp, QStringLiteral("mnuHelpAbout"), tr("&About"));

    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::openfile);
    connect(mnuFileClose, &QAction::triggered, this, &frmMain::closefile);
    connect(mnuFileDelete, &QAction::triggered, this, &frmMain::deletefile);
    connect(mnuFileSave, &QAction::triggered, this, &frmMain::save);
    connect(mnuFilePrint, &QAction::triggered, this, &frmMain::printthefile);
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::exitprogram);
    connect(mnuEditLower, &QAction::triggered, this, &frmMain::converttolowercase);
    connect(mnuHelpContents, &QAction::triggered, this, &frmMain::helpcontents);
    // Search opens the same help as Contents.
    connect(mnuHelpSearch, &QAction::triggered, this, &frmMain::helpcontents);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::about);

    tbToolBar = addToolBar(tr("Toolbar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar runs the menu commands of the same names.
    tbToolBar->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), tr("Open"), this,
                         &frmMain::openfile)
        ->setObjectName(QStringLiteral("tbOpen"));
    tbToolBar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save"), this,
                         &frmMain::save)
        ->setObjectName(QStringLiteral("tbSave"));
    tbToolBar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), tr("Print"), this,
                         &frmMain::printthefile)
        ->setObjectName(QStringLiteral("tbPrint"));
}

void frmMain::tick()
{
    // "h:mm AP" gives a 12-hour clock, e.g. 14:05 shows as 2:05 PM.
    sbTime->setText(GameClock::now().toString(tr("h:mm AP")));
}

void frmMain::openfile()
{
    // Stored first so that saved reflects what is typed in the boxes.
    m_editor->updateboxes();
    if (!m_doc.saved) {
        const auto answer = Dialogs::instance().message(this, QMessageBox::Question, caption, notSavedSaveFirst(),
                                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        // After "Yes" the list follows once the file is safely written.
        if (answer == QMessageBox::Yes && !save())
            return;
    }
    showlist();
}

void frmMain::showlist()
{
    // Only one list at a time: a second Open brings the open list forward.
    if (m_list) {
        m_list->raise();
        m_list->activateWindow();
        return;
    }
    // Shown without blocking (show, not exec), so the editor stays usable while the list is open.
    m_list = new showtessfiles(showtessfiles::Copy::Creator, m_doc.listFolder, this);
    m_list->setStartFolder(m_doc.currentFolder);
    showtessfiles *list = m_list;
    // The list is captured by pointer rather than read from m_list, and it deletes itself later
    // once finished.
    connect(list, &QDialog::finished, this, [this, list] {
        // A folder the user pointed to is listed at every later opening.
        m_doc.listFolder = list->listFolder();
        list->deleteLater();
    });
    // Each choice goes through openchosen, which asks about unsaved work again.
    connect(list, &showtessfiles::chosen, this, &frmMain::openchosen);
    list->show();
}

void frmMain::openchosen(const QString &folder, const QString &fileName)
{
    // The list stays open beside the editor, so the document may have
    // changed since Open asked: ask again before it is replaced.
    m_editor->updateboxes();
    if (!m_doc.saved) {
        const auto answer = Dialogs::instance().message(this, QMessageBox::Question, caption, notSavedSaveFirst(),
                                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !save()))
            return;
    }
    loadfile(folder, fileName);
}

void frmMain::loadfile(const QString &folder, const QString &fileName)
{
    Dialogs &dialogs = Dialogs::instance();
    // The full path is used for the messages and the existence check; loading itself is given
    // folder and name.
    const QString path = Paths::resolve(folder, {fileName});
    // The layout stays Current unless an existing file is in the old layout, and returns to
    // Current only after both confirmations and a successful conversion.
    QuestionFile::Layout layout = QuestionFile::Layout::Current;
    if (QFileInfo(path).isFile() && QuestionDocument::isOldLayout(folder, fileName)) {
        // A file not converted is read as it is, without picture lines.
        layout = QuestionFile::Layout::Old;
        // Cancel at either confirmation reads the file unconverted, in the old layout.
        if (dialogs.message(this, QMessageBox::Question, caption,
                            tr("This file needs to be converted to the new format"),
                            QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok &&
            dialogs.message(this, QMessageBox::Question, tr("Choose file"),
                            tr("Convert ") + QDir::toNativeSeparators(path) + QLatin1Char('?'),
                            QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
            QString error;
            if (QuestionFile::converttopicfile(path, &error)) {
                layout = QuestionFile::Layout::Current;
                dialogs.message(this, QMessageBox::Information, caption,
                                tr("The file format has been converted to include pictures"));
            } else {
                // After a failed conversion the file is still read in the old layout.
                dialogs.message(this, QMessageBox::Critical, caption,
                                tr("The file ") + QDir::toNativeSeparators(path) +
                                    tr(" could not be converted (") + error + QLatin1Char(')'));
            }
        }
    }
    // Only Loaded refreshes the editor; every other result shows a message and leaves the editor
    // as it was.
    switch (m_doc.loadfile(folder, fileName, layout)) {
    case QuestionDocument::LoadResult::Loaded:
        m_editor->showDocument();
        break;
    case QuestionDocument::LoadResult::Damaged:
        dialogs.message(this, QMessageBox::Critical, tr("Badly structured file"),
                        tr("The file ") + QDir::toNativeSeparators(path) + tr(" is corrupt"));
        break;
    case QuestionDocument::LoadResult::Missing:
        dialogs.message(this, QMessageBox::Critical, caption, tr("Incorrect filename or path"));
        break;
    case QuestionDocument::LoadResult::Unreadable:
        dialogs.message(this, QMessageBox::Critical, caption,
                        tr("The file ") + QDir::toNativeSeparators(path) +
                            tr(" cannot be read"));
        break;
    }
}

void frmMain::closefile()
{
    m_editor->updateboxes();
    // With nothing unsaved, Close does nothing.
    if (m_doc.saved)
        return;
    if (Dialogs::instance().message(this, QMessageBox::Question, tr("Close without saving"),
                                    tr("This file has not been saved .. save it?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // The program ends only when the save wrote the file.
        if (save())
            endprogram();
        return;
    }
    // No: the document is reset and the editor shows one empty question.
    m_doc.reset();
    m_editor->showEmptyDocument();
}

void frmMain::deletefile()
{
    Dialogs &dialogs = Dialogs::instance();
    const QString title = tr("Delete question file");
    const QString path = m_doc.filePath();
    // An empty path means the document was never opened or saved.
    if (path.isEmpty()) {
        dialogs.message(this, QMessageBox::Information, title,
                        tr("This question file has not been opened or saved, so there is no file to delete"));
        return;
    }
    if (dialogs.message(this, QMessageBox::Question, title,
                        tr("This will permanently delete the file ") + QFileInfo(path).fileName() +
                            tr("\r\nAre you sure?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The editor is cleared only after the file was really deleted.
    if (!m_doc.deleteFile()) {
        dialogs.message(this, QMessageBox::Critical, title,
                        tr("The file ") + QDir::toNativeSeparators(path) +
                            tr(" could not be deleted"));
        return;
    }
    m_editor->eraseboxes();
}

bool frmMain::save()
{
    m_editor->updateboxes();
    // A saved document is not written again, and false tells the caller that no file was written
    // this time.
    if (m_doc.saved)
        return false;
    return mysave();
}

bool frmMain::mysave()
{
    int type = 0;
    {
        // The dialog is scoped so it is gone before any later dialog appears.
        savetype dialog(this);
        dialog.exec();
        type = dialog.chosenType();
    }
    // Class file: the name comes from the document with the shared random source, and the target
    // must be a real place, not a link, before anything is written.
    if (type == savetype::ClassFile) {
        const QString name = m_doc.classFileName(RandomSource::shared());
        if (!m_doc.classFileIsReal(name)) {
            Dialogs::instance().message(
                this, QMessageBox::Critical, tr("Bad Path"),
                tr("The class file ") + QDir::toNativeSeparators(QDir(m_doc.classFolder()).filePath(name)) +
                    tr(" or its picture folder is a link, not a real place in the Commonfiles folder, "
                                   "so nothing was saved.\nCheck with your system administrator."));
            m_doc.exitAfterSave = false;
            return false;
        }
        return savequestionfile(m_doc.classFolder(), name, true);
    }
    // Any other choice writes nothing and drops a pending exit.
    if (type != savetype::StandAlone) {
        m_doc.exitAfterSave = false;
        return false;
    }

    Dialogs &dialogs = Dialogs::instance();
    // The suggested name is the current file's, or tessarin.que for a document never saved.
    const QString proposed = m_doc.currentFileName.isEmpty() ? QStringLiteral("tessarin.que") : m_doc.currentFileName;
    QString chosen;
    {
        // The one overwrite question is the one below, asked of the name
        // as it will be saved.
        const Dialogs::OwnOverwriteQuestion ownQuestion;
        chosen = dialogs.saveFileName(this, tr("Save Tessarin File"),
                                      QDir(m_doc.saveFolder).filePath(proposed),
                                      tr("Question Files (*.que);;All Files (*)"));
    }
    if (chosen.isEmpty()) {
        m_doc.exitAfterSave = false;
        return false;
    }
    const QFileInfo info(chosen);
    const QString folder = info.absolutePath();
    // The overwrite check below looks for the name as it will be written, with its .que extension.
    const QString name = QuestionFile::withQueExtension(info.fileName());
    m_doc.currentFileName = name;
    // Names are compared without regard to case, as every program finds files.
    const QStringList existing = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Compared without case, e.g. an existing Quiz.QUE counts as quiz.que.
    const bool exists = std::any_of(existing.begin(), existing.end(), [&](const QString &file) {
        return file.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (exists && dialogs.message(this, QMessageBox::Question, tr("File Exists"),
                                  tr("That file exists .. overwrite"),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        m_doc.exitAfterSave = false;
        return false;
    }
    // The folder is remembered only after a successful write, as the next save dialog's starting
    // place.
    if (!savequestionfile(folder, name, false))
        return false;
    m_doc.saveFolder = folder;
    return true;
}

bool frmMain::savequestionfile(const QString &folder, const QString &fileName, bool classFile)
{
    Dialogs &dialogs = Dialogs::instance();
    const QString prompt = tr("Enter a Title for this set of questions");
    // A cancelled title dialog gives no value, and value_or then passes an empty title to the
    // document.
    std::optional<QString> answer = dialogs.inputText(this, tr("Category name"), prompt, m_doc.title);
    // A title the file cannot hold is asked again, with what was typed.
    for (QString bad; answer && !(bad = AnsiText::firstUnwritable(*answer)).isEmpty();)
        answer = dialogs.inputText(this, tr("Category name"),
                                   QuestionText::unkeepableHint(bad) + QStringLiteral("\n") + prompt, *answer);
    QString error;
    QStringList failedPictures;
    const QuestionDocument::SaveResult result =
        m_doc.savequestionfile(folder, fileName, answer.value_or(QString()), &error, &failedPictures);
    switch (result) {
    case QuestionDocument::SaveResult::Written: {
        // The editor is redrawn from the document, whose title may just have changed.
        m_editor->showDocument();
        QString text = failedPictures.isEmpty()
            ? tr("File and images saved")
            : tr("The file was saved, but these pictures could not be copied into its "
                 "picture folder: ") +
                failedPictures.join(QStringLiteral(", ")) +
                tr(". Insert them again from where they are now, then save.");
        // A class file is a part of what the teacher collects; a file of its
        // own is played as it is.
        const bool tooShort = !classFile && m_doc.count() < QuestionFile::fewestForAGame;
        // Only a stand-alone file with fewer questions than fewestForAGame gets the extra warning;
        // a class file never does.
        if (tooShort)
            text += QStringLiteral("\n\n") + tr("A game needs at least %1 questions, and this file has %2. "
                                                 "Add more before a class plays it.")
                                                  .arg(QuestionFile::fewestForAGame)
                                                  .arg(m_doc.count());
        // A Warning icon when any picture failed or the file is too short, Information otherwise.
        dialogs.message(this, failedPictures.isEmpty() && !tooShort ? QMessageBox::Information : QMessageBox::Warning,
                        caption, text);
        // A pending exit from closeEvent ends the program only here, after a successful write.
        if (m_doc.exitAfterSave)
            endprogram();
        return true;
    }
    case QuestionDocument::SaveResult::NoTitle:
        // NoTitle ends the save without a message of its own.
        break;
    case QuestionDocument::SaveResult::NoPath:
        dialogs.message(this, QMessageBox::Critical, tr("Bad Path"),
                        classFile ? tr("Something has gone wrong \r\n Check with your sytem adminisitrator "
                                                   "to be sure the Commonfiles folder exists and that you have "
                                                   "access to it")
                                  : tr("Invalid path name"));
        break;
    case QuestionDocument::SaveResult::NotWritable:
        // Students may not write into questions/: they are told where they may.
        dialogs.message(this, QMessageBox::Critical, tr("Bad Path"),
                        tr("You can not save to this location") +
                            (classFile ? tr("\n\nYour questions are still here. Ask your teacher to let "
                                                        "students write into the CommonFiles folder, or save them "
                                                        "as a file in a folder of your own.")
                                       : tr("\n\nYour questions are still here. Save them again with "
                                                        "\"Save as part of a class file\" for your teacher, or "
                                                        "as a file in a folder of your own, such as your "
                                                        "Documents folder.")));
        break;
    }
    // Nothing was written: the exit that asked for this save does not happen.
    m_doc.exitAfterSave = false;
    return false;
}

namespace {

// Sets the line's point size, tabs to its column when it has one, then prints the text.
void printline(TextPrinter &printer, const QuestionDocument::PrintLine &line)
{
    printer.setFont(line.pointSize);
    // Worked example: column 60 with a 10-character text on an 80-column page gives min(60, 80 -
    // 10 - 2 = 68) = 60; on a 50-column page min(60, 38) = 38.
    if (line.column > 0) {
        // The page number keeps its column where the page is wide enough
        // and moves left so that it is whole on a narrower page.
        printer.tab(std::min(line.column, std::max(0, printer.columns() - int(line.text.size()) - 2)));
    }
    printer.printLine(line.text);
}

}  // namespace

void frmMain::printlisting(TextPrinter &printer, const QuestionDocument &document)
{
    printer.setFont(12);
    QuestionDocument::PageMeasure measure;
    // The document asks how many printer lines a line takes by running printline under
    // printer.measure, so page breaks follow the same font and tab steps as the real print.
    measure.lines = [&printer](const QuestionDocument::PrintLine &line) {
        return printer.measure([&] { printline(printer, line); });
    };
    measure.linesPerPage = printer.linesPerPage();
    for (const QuestionDocument::PrintLine &line : document.printLines(measure)) {
        // The document marks where pages start; the printer only follows those marks.
        if (line.newPage)
            printer.newPage();
        printline(printer, line);
    }
}

void frmMain::printthefile()
{
    m_editor->updateboxes();
    // Only Printed and Failed give a message; any other outcome is silent.
    const TextPrinter::Outcome printed = TextPrinter::printWithDialog(
        this, tr("Print"), [this](TextPrinter &printer) { printlisting(printer, m_doc); });
    if (printed == TextPrinter::Outcome::Printed)
        Dialogs::instance().message(this, QMessageBox::Information, caption,
                                    tr("Your file has been sent to the Printer"));
    else if (printed == TextPrinter::Outcome::Failed)
        Dialogs::instance().message(this, QMessageBox::Warning, caption,
                                    tr("The file could not be printed"));
}

void frmMain::exitprogram()
{
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // m_ending skips the question once endprogram or an earlier accepted close has decided to end.
    if (!m_ending) {
        m_editor->updateboxes();
        if (!m_doc.saved) {
            const auto answer =
                Dialogs::instance().message(this, QMessageBox::Question, tr("Exit without saving"),
                                            notSavedSaveFirst(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Cancel and Yes both keep the window open; Yes then saves with exitAfterSave set, and
            // after a write savequestionfile calls endprogram, which closes again with m_ending
            // set.
            if (answer != QMessageBox::No) {
                event->ignore();
                if (answer == QMessageBox::Yes) {
                    m_doc.exitAfterSave = true;
                    save();  // ends the program once the file is written
                }
                return;
            }
        }
    }
    // From here the close is final: the window's place is stored and the file list closes with the
    // window.
    m_ending = true;
    storeSettings();
    if (m_list)
        m_list->close();
    event->accept();
}

void frmMain::endprogram()
{
    m_ending = true;
    // Queued, so the close runs after the current save and its dialogs have returned; m_ending
    // makes closeEvent skip the unsaved check.
    QTimer::singleShot(0, this, &QWidget::close);
}

void frmMain::storeSettings()
{
    // A minimised window leaves the last stored place as it was.
    if (isMinimized())
        return;
    // normalGeometry is the place before maximising, so a maximised window stores its restored
    // size and position.
    const QRect place = normalGeometry().isValid() ? normalGeometry() : geometry();
    QSettings settings(QString::fromLatin1(settingsOrganisation), QString::fromLatin1(settingsApplication));
    settings.beginGroup(QStringLiteral("Settings"));
    const auto store = [&](const char *key, int pixels) {
        // Pixels are converted back to twips and truncated, e.g. 67 pixels store 1005.
        settings.setValue(QString::fromLatin1(key), QString::number(qint64(pixels * twipsPerPixel)));
    };
    store("MainLeft", place.x());
    store("MainTop", place.y());
    store("MainWidth", place.width());
    store("MainHeight", place.height());
}

void frmMain::converttolowercase()
{
    m_editor->updateboxes();
    if (Dialogs::instance().message(this, QMessageBox::Question, tr("File Conversion"),
                                    tr("Convert this entire file to lowercase?"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_doc.toLowerCase();
    // fillboxes redraws the current record from the lowered document.
    m_editor->fillboxes();
}

void frmMain::helpcontents()
{
    // The help is creator.html in the program folder, opened by the desktop's default handler for
    // the file.
    const QString help = Paths::resolve(m_doc.programFolder(), {QStringLiteral("creator.html")});
    if (!QFileInfo(help).isFile()) {
        Dialogs::instance().message(
            this, QMessageBox::Information, windowTitle(),
            tr("Unable to display Help Contents. There is no Help associated with this project."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
        Dialogs::instance().message(this, QMessageBox::Warning, windowTitle(),
                                    tr("The help file ") + QDir::toNativeSeparators(help) +
                                        tr(" cannot be shown."));
}

void frmMain::about()
{
    // Shown modally; the dialog is destroyed when this method returns.
    frmAbout box(this);
    box.exec();
}
