/*
 * Builds the modal save-option dialog and records which option was taken. Ok, or Enter pressed on
 * either radio button, goes through choose(). choose() stores ClassFile when the second option is
 * checked and StandAlone otherwise, then accepts. Cancel rejects and leaves the chosen type at 0.
 */
#include "savetype.h"

#include "screenscale.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Short alias so each widget's design-unit geometry fits on one line.
constexpr auto place = ScreenScale::setDesignGeometry;
}

savetype::savetype(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("savetype"));
    setWindowTitle(QCoreApplication::translate("savetype", "Choose Saving Option"));
    setModal(true);
    setFixedSize(ScreenScale::designPx(4560), ScreenScale::designPx(2040));

    QFont big = font();
    big.setPointSize(12);
    Option1 = new QRadioButton(QCoreApplication::translate("savetype", "Save as a stand alone file"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setToolTip(QCoreApplication::translate("savetype", "If you are creating the entire file"));
    Option1->setFont(big);
    Option1->setChecked(true);
    place(Option1, 240, 180, 4080, 420);
    Option2 = new QRadioButton(QCoreApplication::translate("savetype", "Save as part of a class file"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setToolTip(QCoreApplication::translate("savetype", "If you are part of a class"));
    Option2->setFont(big);
    place(Option2, 240, 660, 4080, 420);

    okbutton = new QPushButton(QCoreApplication::translate("savetype", "&Ok"), this);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    place(okbutton, 480, 1320, 1560, 420);
    cancelbutton = new QPushButton(QCoreApplication::translate("savetype", "&Cancel"), this);
    cancelbutton->setObjectName(QStringLiteral("cancelbutton"));
    place(cancelbutton, 2520, 1320, 1560, 420);
    // With auto-default off, neither push button becomes the default button when it has focus, so
    // the dialog itself does not turn Enter into a button click. Enter is taken only by the event
    // filter on the radio buttons.
    okbutton->setAutoDefault(false);
    cancelbutton->setAutoDefault(false);

    // Both radio buttons report their key presses to eventFilter below before they handle them.
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);
    connect(okbutton, &QPushButton::clicked, this, &savetype::choose);
    connect(cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
}

void savetype::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base show runs first so y() holds the vertical place already chosen; only the horizontal
    // position is then fixed at a design offset.
    move(ScreenScale::designPx(4000), y());
}

void savetype::choose()
{
    m_type = Option2->isChecked() ? ClassFile : StandAlone;
    accept();
}

bool savetype::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and Return on a focused radio button confirm the dialog as Ok does. Returning true
    // keeps the key from reaching the button. Other keys and other watched objects go on to the
    // base filter.
    if ((watched == Option1 || watched == Option2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
