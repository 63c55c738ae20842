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

using ControlKit::named;

constexpr auto place = ScreenScale::setDesignGeometry;

}  // namespace

preprint::preprint(const QList<QuestionRecord> &newFile, RandomSource &random, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_newFile(newFile)
    , m_random(random)
{
    setObjectName(QStringLiteral("preprint"));
    setWindowTitle(QStringLiteral("Print Controls"));
    setFixedSize(ScreenScale::designPx(5400), ScreenScale::designPx(3420));

    Label1 = named(new QLabel(QStringLiteral("Title"), this), QStringLiteral("Label1"));
    place(Label1, 240, 300, 700, 360);
    titlebox = named(new QLineEdit(this), QStringLiteral("titlebox"));
    place(titlebox, 960, 260, 4200, 400);
    Label1->setBuddy(titlebox);

    Option1 = named(new QRadioButton(QStringLiteral("Use Today's Date"), this), QStringLiteral("Option1"));
    place(Option1, 240, 900, 2400, 360);
    Option2 = named(new QRadioButton(QStringLiteral("Custom Date"), this), QStringLiteral("Option2"));
    place(Option2, 240, 1380, 2400, 360);
    Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
    place(Text2, 2760, 1120, 2400, 400);
    Text3 = named(new QLineEdit(this), QStringLiteral("Text3"));
    place(Text3, 2760, 1120, 2400, 400);

    chkrandom = named(new QCheckBox(QStringLiteral("Randomly scramble the questions"), this), QStringLiteral("chkrandom"));
    place(chkrandom, 240, 1980, 4900, 360);

    Command1 = named(new QPushButton(QStringLiteral("&Print / Preview"), this), QStringLiteral("Command1"));
    place(Command1, 600, 2640, 2000, 480);
    Command3 = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Command3"));
    place(Command3, 2880, 2640, 2000, 480);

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
        Dialogs::instance().message(this, QMessageBox::Information, QStringLiteral("Enter a title"),
                                    QStringLiteral("You need to enter a title for these questions"),
                                    QMessageBox::Ok | QMessageBox::Cancel);
        takeKeys();
        return;
    }
    if (!m_preview) {
        m_preview = new theprintform(this);
        m_preview->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the preview brings the print controls back.
        connect(m_preview, &theprintform::closed, this, [this] {
            show();
            takeKeys();
        });
    }
    const QString date = Option1->isChecked() ? Text2->text() : Text3->text();
    m_preview->showtest(date, title, TestArrangement::arrange(m_newFile, chkrandom->isChecked(), m_random));
    hide();
}
