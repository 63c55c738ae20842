/*
 * Collects a test's title, date and shuffle choice, then hands a freshly arranged copy of the new
 * file to one preview window. open resets the controls and takes the keys. printpreview refuses an
 * empty title, builds the preview on first use and hides these controls while it shows. The
 * preview's closed signal brings them back. The new file is held by reference, so each preview
 * reads it as it stands at that moment, and every arrangement draws on the same random source.
 */
#include "preprint.h"

#include "controlkit.h"
#include "dialogs.h"
#include "gameclock.h"
#include "screenscale.h"
#include "testarrangement.h"
#include "theprintform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>

namespace {

using ControlKit::place;

}  // namespace

// newFile and random are kept as references, so both must outlive this window.
preprint::preprint(const QList<QuestionRecord> &newFile, RandomSource &random, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_newFile(newFile)
    , m_random(random)
{
    setObjectName(QStringLiteral("preprint"));
    setWindowTitle(tr("Print Controls"));
    setFixedSize(ScreenScale::designPx(5400), ScreenScale::designPx(3420));

    Label1 = ControlKit::label(this, QStringLiteral("Label1"), tr("Title"), {240, 300, 700, 360});
    titlebox = new QLineEdit(this);
    place(titlebox, QStringLiteral("titlebox"), {960, 260, 4200, 400});
    Label1->setBuddy(titlebox);

    Option1 = new QRadioButton(tr("Use Today's Date"), this);
    place(Option1, QStringLiteral("Option1"), {240, 900, 2400, 360});
    Option2 = new QRadioButton(tr("Custom Date"), this);
    place(Option2, QStringLiteral("Option2"), {240, 1380, 2400, 360});
    // Text2 and Text3 share one rectangle, and only one of them shows at a time. The two option
    // toggles switch between them.
    Text2 = new QLineEdit(this);
    place(Text2, QStringLiteral("Text2"), {2760, 1120, 2400, 400});
    Text3 = new QLineEdit(this);
    Text2->setAccessibleName(tr("Today's Date"));
    Text3->setAccessibleName(tr("Custom Date"));
    place(Text3, QStringLiteral("Text3"), {2760, 1120, 2400, 400});

    chkrandom = new QCheckBox(tr("Randomly scramble the questions"), this);
    place(chkrandom, QStringLiteral("chkrandom"), {240, 1980, 4900, 360});

    Command1 = ControlKit::button(this, QStringLiteral("Command1"), tr("&Print / Preview"),
                                  {600, 2640, 2000, 480});
    Command3 = ControlKit::button(this, QStringLiteral("Command3"), tr("&Cancel"), {2880, 2640, 2000, 480});

    // toggled fires both for the button turning off and for the one turning on. Only the one
    // turning on acts, so each handler returns on false.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        Text2->show();
        Text3->hide();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        Text2->hide();
        Text3->show();
        Text3->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &preprint::printpreview);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

void preprint::keyPressEvent(QKeyEvent *event)
{
    // Esc in the window or any of its controls (none of them takes it).
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

theprintform *preprint::preview() const
{
    return m_preview;
}

void preprint::open()
{
    Option1->setChecked(true);
    chkrandom->setChecked(false);
    // Only the date and the two choices are reset at each open. The title and any custom date
    // typed into Text3 come back as they were left.
    Text2->setText(QLocale().toString(GameClock::now().date(), QLocale::ShortFormat));
    Text2->show();
    Text3->hide();
    show();
    takeKeys();
}

void preprint::takeKeys()
{
    // The focus alone is not enough: what the teacher types would go on
    // to the window that was active, the Question Maker, and press its
    // focused button.
    raise();
    activateWindow();
    titlebox->setFocus();
}

void preprint::printpreview()
{
    const QString title = titlebox->text();
    if (title.isEmpty()) {
        Dialogs::instance().message(this, QMessageBox::Information, tr("Enter a title"),
                                    tr("You need to enter a title for these questions"),
                                    QMessageBox::Ok | QMessageBox::Cancel);
        takeKeys();
        return;
    }
    // m_preview is a QPointer and the preview deletes itself on close, so after a close it reads
    // null. The next press then builds a new preview with a new closed connection.
    if (!m_preview) {
        m_preview = new theprintform(this);
        m_preview->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the preview brings the print controls back.
        connect(m_preview, &theprintform::closed, this, [this] {
            show();
            takeKeys();
        });
    }
    // The date is taken from whichever box the checked option shows. A custom date goes on exactly
    // as typed.
    const QString date = Option1->isChecked() ? Text2->text() : Text3->text();
    m_preview->showtest(date, title, TestArrangement::arrange(m_newFile, chkrandom->isChecked(), m_random));
    // Hidden rather than closed, so this window and its fields stay alive for the preview's closed
    // handler to show again.
    hide();
}
