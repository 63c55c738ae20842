/*
 * Lists the question files of the questions folder by title, previews the selected one's first
 * question and count, and turns the teacher's choice into the game's topic. A QuestionCatalog over
 * the program folder holds the entries. List1's rows follow m_catalog.entries() one for one, which
 * selectedFileName, preview and the import's reselection all rely on. choose and the import both
 * end in setgametopic: it converts an old-format file first, has the catalog write the topic into
 * the game slot, and emits chosen only on success. List2 covers the same area to show a whole file
 * while the other controls hide. Ca&ncel and Esc end the window with cancelled or dismissed.
 */
#include "choosefile.h"

#include "accessibleroles.h"
#include "controlkit.h"
#include "dialogs.h"
#include "gamesetup.h"
#include "mastercaption.h"
#include "numbers.h"
#include "programstart.h"
#include "screenscale.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// WA_DeleteOnClose makes the window delete itself once closed, so each use needs a new Choosefile.
Choosefile::Choosefile(const QString &programFolder, const GameSlot &slot, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programFolder(programFolder)
    , m_slot(slot)
    , m_catalog(programFolder)
{
    using ControlKit::button;
    using ControlKit::place;
    setObjectName(QStringLiteral("Choosefile"));
    setWindowTitle(tr("Question Categories"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Sizes and positions are design units, turned into pixels and then scaled to the screen by
    // scaletoscreen below.
    resize(ScreenScale::designPx(9120), ScreenScale::designPx(5160));

    Label1 = ControlKit::label(this, QStringLiteral("Label1"), tr("Question Categories"),
                               {240, 120, 4200, 360});
    ControlKit::setPointSize(Label1, 12, true);

    List1 = new QListWidget(this);
    place(List1, QStringLiteral("List1"), {240, 540, 4200, 4380});
    List2 = new QListWidget(this);
    // List2 lies over List1 and the boxes beside it. showViewing makes sure only one of the two
    // sets is visible.
    place(List2, QStringLiteral("List2"), {240, 540, 8640, 3900});

    questions = new QPlainTextEdit(this);
    place(questions, QStringLiteral("questions"), {4620, 540, 4260, 2160});
    questions->setReadOnly(true);
    thefilename = new QLineEdit(this);
    place(thefilename, QStringLiteral("thefilename"), {4620, 2760, 2580, 330});
    thefilename->setReadOnly(true);
    thefilename->setAlignment(Qt::AlignRight);
    numquests = new QLineEdit(this);
    place(numquests, QStringLiteral("numquests"), {7260, 2760, 1620, 330});
    numquests->setReadOnly(true);
    // Names for a screen reader: the lists and boxes have no caption of their own.
    List1->setAccessibleName(tr("Question Categories"));
    List2->setAccessibleName(tr("All questions"));
    questions->setAccessibleName(tr("Sample questions"));
    thefilename->setAccessibleName(tr("File name"));
    numquests->setAccessibleName(tr("Number of Questions"));
    AccessibleRoles::markDialog(this);

    filechoser = button(this, QStringLiteral("filechoser"), tr("&Choose this file"),
                        {4620, 3240, 2040, 400});
    viewall = button(this, QStringLiteral("viewall"), tr("&View all questions"), {6840, 3240, 2040, 400});
    deletefile = button(this, QStringLiteral("deletefile"), tr("&Delete this file"),
                        {4620, 3720, 2040, 400});
    editbutton = button(this, QStringLiteral("editbutton"), tr("&Edit this file"), {6840, 3720, 2040, 400});
    Command1 = button(this, QStringLiteral("Command1"), tr("Choose from &another location"),
                      {4620, 4200, 4260, 400});
    Command2 = button(this, QStringLiteral("Command2"), tr("Ca&ncel"), {4620, 4680, 2040, 400});
    // doneviewing overlaps the area of the other buttons and is shown only while List2 is.
    doneviewing = button(this, QStringLiteral("doneviewing"), tr("OK"), {3840, 4560, 1440, 400});
    filechoser->setDefault(true);

    // The new row is passed straight to preview, which ignores -1 and any row outside the catalog.
    connect(List1, &QListWidget::currentRowChanged, this, &Choosefile::preview);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        thefilename->setText(selectedFileName());
        choose();
    });
    // The filter catches Return and Enter in List1 before the list handles them.
    List1->installEventFilter(this);
    connect(filechoser, &QPushButton::clicked, this, &Choosefile::choose);
    connect(viewall, &QPushButton::clicked, this, &Choosefile::viewallquestions);
    connect(doneviewing, &QPushButton::clicked, this, &Choosefile::doneviewingquestions);
    connect(deletefile, &QPushButton::clicked, this, &Choosefile::deletethisfile);
    connect(editbutton, &QPushButton::clicked, this, &Choosefile::editthisfile);
    connect(Command1, &QPushButton::clicked, this, &Choosefile::choosefromanotherlocation);
    connect(Command2, &QPushButton::clicked, this, &Choosefile::cancel);

    // Drawn to the scale of the main screen beside it.
    ScreenScale::scaletoscreen(this);
    // Fixed at the scaled size, so the absolute placements above stay valid.
    setFixedSize(size());
}

void Choosefile::open()
{
    // The wait cursor covers the folder scan in updatelistbox, which clears it once the list is
    // filled.
    move(ScreenScale::stagePoint(this, 1000, 1000));
    setCursor(Qt::WaitCursor);
    List2->hide();
    doneviewing->hide();
    updatelistbox();
}

void Choosefile::updatelistbox()
{
    // Signals are blocked while clearing and refilling, so preview does not run for every row
    // change. The row the catalog picks is previewed once, explicitly.
    const QSignalBlocker quiet(List1);
    List1->clear();
    // update returns the row to select, or a negative value for none; then nothing is selected or
    // previewed. Items are added in the order of entries(), keeping rows and entries aligned.
    const int select = m_catalog.update();
    for (const TitleEntry &entry : m_catalog.entries()) {
        auto *item = new QListWidgetItem(entry.title, List1);
        item->setToolTip(entry.fileName);
    }
    unsetCursor();
    if (select >= 0) {
        List1->setCurrentRow(select);
        preview(select);
    }
}

QString Choosefile::selectedFileName() const
{
    const int row = List1->currentRow();
    const QList<TitleEntry> &entries = m_catalog.entries();
    // No selection (-1) or a row past the entries gives an empty name. Every caller takes an empty
    // name to mean nothing chosen.
    return row >= 0 && row < entries.size() ? entries[row].fileName : QString();
}

void Choosefile::preview(int row)
{
    questions->clear();
    // The sample box is cleared first. For a bad row, the file name and count boxes keep their
    // earlier text.
    if (row < 0 || row >= m_catalog.entries().size())
        return;
    m_catalog.setSelected(row);
    const QString fileName = m_catalog.entries()[row].fileName;
    thefilename->setText(fileName + QLatin1Char(' '));
    const QuestionCatalog::Preview shown = m_catalog.preview(fileName);
    questions->setPlainText(shown.firstQuestion.join(QLatin1Char('\n')));
    // For example, a count of 12 gives " 12 questions".
    numquests->setText(Numbers::blankSigned(shown.count) + tr(" questions"));
    // A damaged or unreadable file is reported after its preview has been filled, not instead of
    // it.
    if (shown.status.kind == QuestionFileStatus::Damaged)
        Dialogs::instance().message(this, QMessageBox::Critical, tr("Input past end of file"),
                                    tr("The file ") + fileName + tr(" is corrupt\n") +
                                        tr("Category Name: ") + shown.title);
    else if (shown.status.kind == QuestionFileStatus::Unreadable)
        Dialogs::instance().message(this, QMessageBox::Critical, tr("File error"),
                                    tr("The file ") + fileName + tr(" cannot be read (") +
                                        shown.status.error + QLatin1Char(')'));
}

void Choosefile::choose()
{
    const QString fileName = selectedFileName();
    // With no selection, nothing happens.
    if (!fileName.isEmpty())
        setgametopic(fileName);
}

void Choosefile::setgametopic(const QString &fileName)
{
    Dialogs &dialogs = Dialogs::instance();
    // Conversion comes first. If it fails, the topic is not touched and nothing is emitted.
    if (m_catalog.needsConversion(fileName)) {
        dialogs.message(this, QMessageBox::Information, masterCaption,
                        tr("This file needs to be converted to the new format"));
        QString error;
        if (!m_catalog.convert(fileName, &error)) {
            dialogs.message(this, QMessageBox::Critical, tr("File error"),
                            tr("The file ") + fileName + tr(" could not be converted (") +
                                error + QLatin1Char(')'));
            return;
        }
        dialogs.message(this, QMessageBox::Information, masterCaption,
                        tr("The file format has been converted to include pictures"));
    }
    QuestionFile loaded;
    // The catalog fills loaded with the file it read. The Damaged case below uses that file's
    // title.
    const QuestionCatalog::Topic topic = m_catalog.setgametopic(fileName, m_slot, &loaded);
    switch (topic.kind) {
    case QuestionCatalog::Topic::Ok:
        break;
    case QuestionCatalog::Topic::FileUnreadable:
        dialogs.message(this, QMessageBox::Critical, tr("File error"),
                        tr("The file ") + fileName + tr(" cannot be read (") + topic.error +
                            QLatin1Char(')'));
        return;
    case QuestionCatalog::Topic::Damaged:
        dialogs.message(this, QMessageBox::Critical, tr("Input past end of file"),
                        tr("The file ") + fileName + tr(" is corrupt\n") +
                            tr("Category Name: ") + loaded.title);
        return;
    case QuestionCatalog::Topic::TopicNotWritten:
        dialogs.message(this, QMessageBox::Critical, tr("Game file error"),
                        GameSetup::slotFileProblem(m_slot.filePath(QStringLiteral("topic.txt")), topic.error));
        return;
    }
    // Reached only for Topic::Ok, so chosen always carries a topic that has been written.
    emit chosen(fileName, loaded);
}

void Choosefile::showViewing(bool viewing)
{
    List2->setVisible(viewing);
    doneviewing->setVisible(viewing);
    // Every control of the normal view is listed here, so the two views never show together.
    for (QWidget *widget : std::initializer_list<QWidget *>{List1, questions, thefilename, numquests, filechoser,
                                                            viewall, deletefile, editbutton, Command1, Command2})
        widget->setVisible(!viewing);
}

void Choosefile::viewallquestions()
{
    const QString fileName = selectedFileName();
    if (fileName.isEmpty())
        return;
    QuestionFileStatus status;
    const QStringList items = m_catalog.allQuestions(fileName, &status);
    // On any bad status List2 is left alone and the view is not switched.
    if (!status.ok()) {
        Dialogs::instance().message(this, QMessageBox::Critical, tr("Bad File structure"),
                                    tr("There is a problem with this file\n") +
                                        tr("File Name: ") + fileName);
        return;
    }
    List2->clear();
    List2->addItems(items);
    showViewing(true);
    doneviewing->setFocus();
}

void Choosefile::doneviewingquestions()
{
    showViewing(false);
    // Restores the name in the same form preview writes it, with its trailing space.
    thefilename->setText(selectedFileName() + QLatin1Char(' '));
    List2->clear();
    filechoser->setFocus();
}

void Choosefile::deletethisfile()
{
    const QString fileName = selectedFileName();
    if (fileName.isEmpty())
        return;
    Dialogs &dialogs = Dialogs::instance();
    // Only Yes deletes; No or closing the question leaves the file.
    if (dialogs.message(this, QMessageBox::Question, masterCaption,
                        tr("Are you sure you want to delete ") + fileName + QLatin1Char('?'),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QuestionCatalog::Deletion deletion = m_catalog.deleteFile(fileName);
    // Complains only when a picture folder existed and is still there. The list is refreshed
    // either way.
    if (deletion.pictureFolderExisted && !deletion.pictureFolderRemoved)
        dialogs.message(this, QMessageBox::Critical, tr("Folder error"),
                        tr("Unable to delete the empty\n") + tr("question folder ") +
                            fileName);
    updatelistbox();
}

void Choosefile::editthisfile()
{
    // The creator opens the file the teacher is looking at.
    const QString fileName = selectedFileName();
    // With nothing selected, the creator starts with no file. Otherwise it gets the file's full
    // path inside the catalog's folder.
    const QStringList file =
        fileName.isEmpty() ? QStringList() : QStringList{QDir(m_catalog.folder()).filePath(fileName)};
    if (!ProgramStart::start(m_programFolder, QStringLiteral("creator"), file))
        Dialogs::instance().message(this, QMessageBox::Warning, masterCaption,
                                    tr("The Question Creator has not been installed"));
}

void Choosefile::choosefromanotherlocation()
{
    Dialogs &dialogs = Dialogs::instance();
    // The dialog starts in the questions folder. An empty path means it was cancelled.
    const QString path = dialogs.openFileName(this, tr("Open"), m_catalog.folder(),
                                              tr("Question Files(*.que)"));
    if (path.isEmpty())
        return;
    const QuestionCatalog::Import taken = m_catalog.importFile(path);
    if (!taken.ok) {
        dialogs.message(this, QMessageBox::Critical, tr("Open"),
                        tr("The file ") + QDir::toNativeSeparators(path) +
                            tr(" cannot be taken into the questions folder (") + taken.error +
                            QLatin1Char(')'));
        return;
    }
    // Copied and AlreadyThere each get their own notice. Any other successful outcome goes on
    // without one.
    if (taken.how == QuestionCatalog::Import::Copied)
        dialogs.message(this, QMessageBox::Information, tr("Question file copied"),
                        tr("The file ") + QDir::toNativeSeparators(path) +
                            tr(" has been copied into the questions folder as ") + taken.fileName +
                            QLatin1Char('.'));
    else if (taken.how == QuestionCatalog::Import::AlreadyThere)
        dialogs.message(this, QMessageBox::Information, tr("Question file copied"),
                        tr("The file ") + QDir::toNativeSeparators(path) +
                            tr(" is already in the questions folder as ") + taken.fileName +
                            QLatin1Char('.'));
    updatelistbox();
    // Signals are not blocked here, so selecting the imported file's row also previews it.
    for (qsizetype row = 0; row < m_catalog.entries().size(); ++row)
        if (m_catalog.entries()[row].fileName == taken.fileName)
            List1->setCurrentRow(int(row));
    // The topic is set from the imported name, not from the selection, so it goes ahead even if no
    // row matched.
    setgametopic(taken.fileName);
}

void Choosefile::cancel()
{
    // cancelled is emitted before the window closes and deletes itself.
    emit cancelled();
    close();
}

bool Choosefile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both Return and Enter choose, and are consumed so the list does not act on them as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Choosefile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Esc on "&Choose this file" acts as "Ca&ncel"; elsewhere it only closes
    // the window (the pointer of the main screen comes back all the same).
    if (focusWidget() == filechoser || focusWidget() == Command2) {
        cancel();
        return;
    }
    // Any other focus ends with dismissed instead of cancelled.
    emit dismissed();
    close();
}
