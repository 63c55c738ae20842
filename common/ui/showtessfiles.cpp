#include "showtessfiles.h"

#include "controlkit.h"
#include "dialogs.h"
#include "screenscale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

using ControlKit::place;

QString openTitle()
{
    return QCoreApplication::translate("showtessfiles", "Open");
}

QString questionFilter()
{
    return QCoreApplication::translate("showtessfiles", "Question Files(*.que)");
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const ControlKit::Twips &where)
{
    QPushButton *result = ControlKit::button(parent, name, text, where);
    // Enter belongs to the list (and to the button that has the focus), not
    // to a default button of the dialog.
    result->setAutoDefault(false);
    return result;
}

bool hasQuestionFiles(const QString &folder)
{
    return !QDir(folder).entryList({QStringLiteral("*.que")}, QDir::Files).isEmpty();
}

}  // namespace

showtessfiles::showtessfiles(Copy copy, const QString &listFolder, QWidget *parent)
    // A dialog, not a tool window, also in the master: the keys of a tool
    // window's owner stay live beside its own, and the Question Maker's
    // "&Open a file" would make Alt+O ambiguous. An owned dialog has no
    // task bar entry either.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_copy(copy)
    , m_listFolder(listFolder)
    , m_startFolder(listFolder)
{
    setObjectName(QStringLiteral("showtessfiles"));
    setWindowTitle(tr("Tessarin Files List"));
    setModal(false);
    // 5940 x 5445 twips with the frame; the client area is the rest.
    setFixedSize(ScreenScale::designPx(5820), ScreenScale::designPx(5040));

    Label1 = ControlKit::label(this, QStringLiteral("Label1"), tr("Existing Tessarin Game Files"),
                               {240, 120, 5340, 360});
    ControlKit::setPointSize(Label1, 12, true);

    List1 = new QListWidget(this);
    place(List1, QStringLiteral("List1"), {240, 540, 5340, 2820});
    List1->setAccessibleName(Label1->text());
    List1->installEventFilter(this);

    if (copy == Copy::Creator) {
        txtfilename = new QLineEdit(this);
        // It only shows the selected entry's file name; typing changes nothing.
        txtfilename->setReadOnly(true);
        place(txtfilename, QStringLiteral("txtfilename"), {240, 3420, 5340, 330});
        txtfilename->setAccessibleName(tr("File name"));
        connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
            txtfilename->setText(row >= 0 && row < m_entries.size() ? m_entries[row].fileName : QString());
        });
    }

    Openbutton = button(this, QStringLiteral("Openbutton"), tr("&Open"), {240, 3840, 2580, 420});
    Cancelbutton = button(this, QStringLiteral("Cancelbutton"), tr("&Cancel"), {3000, 3840, 2580, 420});
    Command1 = button(this, QStringLiteral("Command1"), tr("C&hoose from another location"),
                      {240, 4380, 5340, 420});

    connect(List1, &QListWidget::itemDoubleClicked, this, &showtessfiles::openSelected);
    connect(Openbutton, &QPushButton::clicked, this, &showtessfiles::openSelected);
    connect(Cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &showtessfiles::opendialog);
}

QString showtessfiles::listFolder() const
{
    return m_listFolder;
}

void showtessfiles::setStartFolder(const QString &folder)
{
    m_startFolder = folder;
}

void showtessfiles::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_filled)
        return;
    m_filled = true;
    // The master's copy is placed by the program's scale factor; the
    // creator's at its design position.
    const int left = m_copy == Copy::Master ? ScreenScale::px(3000) : ScreenScale::designPx(3000);
    const int top = m_copy == Copy::Master ? ScreenScale::px(1000) : ScreenScale::designPx(1000);
    move(left, top);
    if (!showfilenames())
        QTimer::singleShot(0, this, &QDialog::reject);
}

bool showtessfiles::showfilenames()
{
    m_filled = true;
    if (m_copy == Copy::Creator) {
        if (!QFileInfo(m_listFolder).isDir())
            Dialogs::instance().message(this, QMessageBox::Information, messageTitle(),
                                        tr("Choose a location for questions files"));
        // A folder without question files: the user points to another one.
        while (!hasQuestionFiles(m_listFolder)) {
            const QString folder = findquestionfiles();
            if (folder.isEmpty()) {
                List1->clear();
                m_entries.clear();
                return false;
            }
            m_listFolder = folder;
        }
    }
    // Files that cannot be read are left out, as empty ones are.
    m_entries = titleList(m_listFolder);
    const QSignalBlocker quiet(List1);
    List1->clear();
    for (const TitleEntry &entry : std::as_const(m_entries))
        new QListWidgetItem(entry.title, List1);
    if (txtfilename)
        txtfilename->clear();
    if (!m_entries.isEmpty()) {
        List1->setCurrentRow(0);
        if (txtfilename)
            txtfilename->setText(m_entries.first().fileName);
    }
    return true;
}

QString showtessfiles::findquestionfiles()
{
    const QString path = Dialogs::instance().openFileName(this, openTitle(), m_startFolder, questionFilter());
    if (path.isEmpty())
        return {};
    return QFileInfo(path).absolutePath();
}

void showtessfiles::openSelected()
{
    const int row = List1->currentRow();
    // An empty list has nothing to open; the dialog stays.
    if (row < 0 || row >= m_entries.size())
        return;
    choose(m_listFolder, m_entries[row].fileName);
}

void showtessfiles::opendialog()
{
    const QString start = m_copy == Copy::Master ? m_listFolder : m_startFolder;
    const QString path = Dialogs::instance().openFileName(this, openTitle(), start, questionFilter());
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    choose(info.absolutePath(), info.fileName());
}

void showtessfiles::choose(const QString &folder, const QString &fileName)
{
    accept();
    emit chosen(folder, fileName);
}

QString showtessfiles::messageTitle() const
{
    return m_copy == Copy::Master ? QStringLiteral("master") : QStringLiteral("creator");
}

bool showtessfiles::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the list opens the selected file, as a double-click does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openSelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
