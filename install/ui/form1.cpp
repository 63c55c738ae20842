/*
 * Builds the installer window and drives one Installation through it. The user picks a volume and
 * a folder, and the suggested installation folder fills txtinstall. Install checks that folder,
 * asks for confirmation, then runs the installation one step per tick of a single-shot,
 * zero-interval timer. The Installation's signals update the source and destination boxes and the
 * progress bar, and raise a message box for each failure. finished offers the help file and shows
 * a summary. setBusy locks the controls while copying. Exit and closing the window ask first, and
 * the timer is paused while they ask. start must be called after construction to place the folder
 * list at the start folder.
 */
#include "form1.h"

#include "ansitext.h"
#include "dialogs.h"
#include "helpwindow.h"
#include "paths.h"
#include "screenscale.h"
#include "volumes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

using ScreenScale::px;

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    // Plain text, so a path or reason that looks like markup is shown exactly as written.
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *makeBox(QWidget *parent, const QString &name, bool readOnly)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

// Title of the window and of every message box it shows.
const QString Form1::caption = QStringLiteral("Tessarin v3.0");

Form1::Form1(const QString &sourceFolder, QWidget *parent)
    : QWidget(parent)
    , m_installation(sourceFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption);
    // The window and every widget below use absolute geometry passed through px, so nothing
    // reflows: resizing one widget means checking its neighbours.
    setFixedSize(px(8400), px(6360));

    Label1 = makeLabel(this, QStringLiteral("Label1"), tr("Tessarin Installation Program"));
    QFont heading = Label1->font();
    heading.setPointSize(14);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(240), px(120), px(7920), px(480));

    txtapppath = makeLabel(this, QStringLiteral("txtapppath"), QString());
    txtapppath->setAlignment(Qt::AlignCenter);
    txtapppath->setGeometry(px(240), px(660), px(7920), px(300));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(px(240), px(1080), px(3600), px(330));
    // Each item's data is the volume's root path; driveChanged, start and folderListPath read it
    // back.
    for (const Volumes::Volume &volume : Volumes::mounted())
        Drive1->addItem(volume.name, volume.root);

#ifdef Q_OS_WIN
    lblDrive = makeLabel(this, QStringLiteral("lblDrive"), tr("Drive (set to F:)"));
#else
    lblDrive = makeLabel(this, QStringLiteral("lblDrive"), tr("Volume (set to the network share)"));
#endif
    lblDrive->setGeometry(px(240), px(1440), px(3600), px(255));

    m_folders = new QFileSystemModel(this);
    // Only folders and drives are listed, and read-only keeps the view from renaming or deleting
    // them.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setReadOnly(true);
    m_folders->setRootPath(QString());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(m_folders);
    // Leaves only the name column visible.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->header()->hide();
    Dir1->setGeometry(px(240), px(1800), px(3600), px(4200));

    Label3 = makeLabel(this, QStringLiteral("Label3"), tr("Installation Path    "));
    Label3->setGeometry(px(4080), px(1080), px(4080), px(255));
    txtinstall = makeBox(this, QStringLiteral("txtinstall"), false);
    txtinstall->setGeometry(px(4080), px(1380), px(4080), px(330));

    Label4 = makeLabel(this, QStringLiteral("Label4"), tr("Source"));
    Label4->setGeometry(px(4080), px(1860), px(4080), px(255));
    txtsourcefile = makeBox(this, QStringLiteral("txtsourcefile"), true);
    txtsourcefile->setGeometry(px(4080), px(2160), px(4080), px(330));

    Label5 = makeLabel(this, QStringLiteral("Label5"), tr("Destination"));
    Label5->setGeometry(px(4080), px(2640), px(4080), px(255));
    txtdestfile = makeBox(this, QStringLiteral("txtdestfile"), true);
    txtdestfile->setGeometry(px(4080), px(2940), px(4080), px(330));

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    // %v and %m become the value and the maximum, for example "File 3 of 12".
    progress->setFormat(tr("File %v of %m"));
    progress->setGeometry(px(4080), px(3480), px(4080), px(330));
    progress->hide();  // shown while copying

    Command1 = new QPushButton(tr("Install"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(4080), px(5580), px(1920), px(420));
    Command2 = new QPushButton(tr("E&xit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(6240), px(5580), px(1920), px(420));

    // One piece of the installation per turn of the event loop; the timer is
    // started again only after the piece returned, so a message box shown
    // inside a piece never lets the next piece run inside it.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &Form1::tick);

    connect(Drive1, &QComboBox::currentIndexChanged, this, &Form1::driveChanged);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, &Form1::folderChanged);
    connect(Command1, &QPushButton::clicked, this, &Form1::installClicked);
    connect(Command2, &QPushButton::clicked, this, &Form1::exitClicked);
    // number counts from 1, so the bar reads "File 1 of 12" while the first file is still copying.
    connect(&m_installation, &Installation::entryStarted, this,
            [this](int number, int count, const QString &source, const QString &target) {
                txtsourcefile->setText(native(source));
                txtdestfile->setText(native(target));
                progress->setRange(0, count);
                progress->setValue(number);
            });
    // Direct connections: these message boxes open inside Installation::step, which is why the
    // timer restarts only after a step has returned.
    connect(&m_installation, &Installation::copyFailed, this, &Form1::copyFailed);
    connect(&m_installation, &Installation::entryRefused, this, &Form1::entryRefused);
    connect(&m_installation, &Installation::moveFailed, this, &Form1::moveFailed);
    connect(&m_installation, &Installation::finished, this, &Form1::copyingFinished);
}

void Form1::start()
{
    // Without a fixed course folder on this platform, the list starts at the
    // first network share, else at the user's home folder.
    const QString startFolder = Volumes::startFolder();
    // -1 when the start folder's volume is not in the list; the tree is then left as it is.
    const int drive = Drive1->findData(Volumes::volumeOf(startFolder).root);
    if (drive >= 0) {
        // setCurrentIndex does not signal when the index is already current, so driveChanged is
        // called directly to root the tree.
        if (drive == Drive1->currentIndex())
            driveChanged(drive);
        else
            Drive1->setCurrentIndex(drive);
        // driveChanged selected the volume root; this moves the selection down to the start
        // folder.
        chooseFolder(startFolder);
    }
    move(px(3000), px(2000));
    txtapppath->setText(native(m_installation.sourceFolder()));
    // Choosing folders above filled txtinstall through folderChanged; it is emptied so that the
    // user picks.
    txtinstall->clear();
}

QString Form1::folderListPath() const
{
    const QModelIndex current = Dir1->currentIndex();
    if (current.isValid())
        return m_folders->filePath(current);
    // With no folder selected, the chosen volume's root.
    return Drive1->currentData().toString();
}

void Form1::chooseFolder(const QString &path)
{
    const QModelIndex index = m_folders->index(path);
    // An invalid index means the model cannot resolve the path; the selection then stays
    // unchanged.
    if (!index.isValid())
        return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void Form1::driveChanged(int index)
{
    const QString root = Drive1->itemData(index).toString();
    if (root.isEmpty())
        return;
    // Rooted at the volume root's parent, so the volume root itself shows as a top item and can be
    // chosen.
    Dir1->setRootIndex(m_folders->index(root).parent());
    chooseFolder(root);
    Dir1->expand(m_folders->index(root));
}

void Form1::folderChanged()
{
    // For example, choosing "F:/apps" on Windows shows "F:\apps\tessarin".
    txtinstall->setText(native(Installation::suggestedFolder(folderListPath())));
}

void Form1::installClicked()
{
    Dialogs &dialogs = Dialogs::instance();
    // Trimmed here and again in startcopying, so the check and begin see the same text.
    const QString folder = txtinstall->text().trimmed();
    const QString problem = Installation::folderProblem(folder);
    if (!problem.isEmpty()) {
        dialogs.message(this, QMessageBox::Warning, caption, problem);
        return;
    }
    // A folder on a local disk is no use to the lab; the choice is still the user's.
    if (!Volumes::volumeOf(QDir::fromNativeSeparators(folder)).network)
        dialogs.message(this, QMessageBox::Warning, caption, tr("use a network drive"));
    // For example, "F:\apps\\tessarin" is asked as "F:\apps\tessarin\".
    const QString asked = native(QDir::cleanPath(QDir::fromNativeSeparators(folder)) + QLatin1Char('/'));
    if (dialogs.message(this, QMessageBox::Question, caption, tr("Install to ") + asked + QLatin1Char('?'),
                        QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    startcopying();
}

void Form1::startcopying()
{
    // Locked before begin and unlocked again if begin fails, so the folder cannot change while it
    // is read.
    setBusy(true);
    if (!m_installation.begin(txtinstall->text().trimmed())) {
        Dialogs::instance().message(this, QMessageBox::Critical, caption, m_installation.error());
        setBusy(false);
        return;
    }
    progress->setRange(0, m_installation.count());
    progress->setValue(0);
    progress->show();
    // The first step runs after control returns to the event loop.
    m_timer->start();
}

void Form1::tick()
{
    // step returns false only after finished was sent, so copyingFinished has already run and the
    // timer stays stopped.
    if (m_installation.step())
        m_timer->start();
}

void Form1::copyFailed(const QString &source, const QString &target, const QString &reason)
{
    Dialogs &dialogs = Dialogs::instance();
    // Two boxes: the general message first, then the specific reason.
    dialogs.message(this, QMessageBox::Critical, caption,
                    tr("There was an error copying from ") + native(source) + tr("to ") +
                        native(target) + tr("\nBe sure that you are logged in as a Site Administrator"));
    dialogs.message(this, QMessageBox::Critical, caption, reason);
}

void Form1::entryRefused(const QString &entry, const QString &reason)
{
    Dialogs::instance().message(this, QMessageBox::Critical, caption,
                                tr("The entry \"%1\" of setup.lst was not installed: %2.").arg(entry, reason));
}

void Form1::moveFailed(const QString &from, const QString &to, const QString &reason)
{
    Dialogs::instance().message(this, QMessageBox::Critical, caption,
                                tr("The question file ") + native(from) +
                                    tr(" was copied but could not be moved to ") + native(to) +
                                    QStringLiteral(":\n") + reason);
}

void Form1::copyingFinished()
{
    Dialogs &dialogs = Dialogs::instance();
    // Offered after every installation, before the summary.
    if (dialogs.message(this, QMessageBox::Question, tr("View Setup file"),
                        tr("Would you like to view the information file regarding network rights?"),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        showHelp();

    const QString folder = m_installation.installFolder();
    // Only the file name of the startup program is shown; its folder follows in the text.
    const QString startup = QFileInfo(Paths::programPath(folder, QStringLiteral("startup"))).fileName();
    QString text = tr("Setup has been completed\nYour final step is to create a shortcut to the ") + startup +
                   tr(" file\nlocated in ") + native(folder);
    const Installation::Totals totals = m_installation.totals();
    // Each entry is counted in only one total, so with 2 failed and 1 refused out of 40 the text
    // reads "3 of the 40".
    const int missing = totals.failed + totals.refused;
    if (missing > 0)
        text += tr("\n\n%1 of the %2 listed files were not installed (see the messages before).")
                    .arg(missing)
                    .arg(m_installation.count());
    dialogs.message(this, missing > 0 ? QMessageBox::Warning : QMessageBox::Information, caption, text);
    txtsourcefile->clear();
    txtdestfile->clear();
    progress->hide();
    setBusy(false);
    emit installationEnded();
}

void Form1::showHelp()
{
    // The system's text viewer first; the program's own window where there is none.
    const QString path = m_installation.helpFilePath();
    // openUrl returns false when no application opens the file; the file is then read and shown in
    // the program's own window.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    const AnsiText::ReadResult text = AnsiText::readLines(path);
    if (!text.ok) {
        Dialogs::instance().message(this, QMessageBox::Critical, caption,
                                    tr("The information file could not be read:\n") + native(path) +
                                        QLatin1Char('\n') + text.error);
        return;
    }
    auto *window = new HelpWindow(QStringLiteral("help.txt"), tr("Network rights"), text.lines, caption, this);
    window->setObjectName(QStringLiteral("helpwindow"));
    // The file lines up its tables in columns.
    window->helptext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    window->show();
}

bool Form1::askExit()
{
    // Copying waits for the answer, so nothing else is asked meanwhile.
    const bool copying = m_timer->isActive();
    m_timer->stop();
    const bool leave = Dialogs::instance().message(this, QMessageBox::Question, tr("Abort"),
                                                   tr("Exit setup?"),
                                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (copying && !leave)
        m_timer->start();
    return leave;
}

void Form1::exitClicked()
{
    if (!askExit())
        return;
    // Set so that closeEvent does not ask a second time.
    m_exitConfirmed = true;
    close();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window while it copies is leaving setup: ask as Exit does.
    if (m_installation.isRunning() && !m_exitConfirmed && !askExit()) {
        event->ignore();
        return;
    }
    m_timer->stop();
    // Discards the unfinished copy in hand, and the target keeps its old contents.
    m_installation.cancel();
    event->accept();
}

void Form1::setBusy(bool busy)
{
    Command1->setEnabled(!busy);
    Drive1->setEnabled(!busy);
    Dir1->setEnabled(!busy);
    // Read-only rather than disabled, so the path can still be selected while it cannot be edited.
    txtinstall->setReadOnly(busy);
}
