/*
 * A tool window through which the teacher sends one player a message and may remove that player
 * from the game. The constructor lays the controls out in design units, scales them to the screen
 * and keeps the player's socket rather than a list row, so the target stays fixed while the player
 * list changes. Return or Enter in the text box or the check box sends, and Escape closes. Sending
 * hands the text and the removal choice to the game server, tells the teacher when the player is
 * gone, and then always closes the window.
 */
#include "playercomm.h"

#include "accessibleroles.h"
#include "captionfit.h"
#include "controlkit.h"
#include "dialogs.h"
#include "gameserver.h"
#include "screenscale.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Playercomm::Playercomm(GameServer &server, const PlayerEntry &player, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_server(server)
    , m_socket(player.socket)
{
    using ControlKit::label;
    setObjectName(QStringLiteral("Playercomm"));
    setWindowTitle(tr("Player Message"));
    // The window deletes itself when closed, so every way out (sending, Cancel, Escape) also frees
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(ScreenScale::designPx(5400), ScreenScale::designPx(4080));

    txtPlayername = label(this, QStringLiteral("txtPlayername"), {}, {0, 120, 5400, 600});
    txtPlayername->setAlignment(Qt::AlignCenter);
    ControlKit::setPointSize(txtPlayername, 18, true);
    label(this, QStringLiteral("socketLabel"), tr("Socket #"), {360, 840, 1080, 300});
    socketnum = label(this, QStringLiteral("socketnum"), QString::number(player.socket), {1440, 840, 1200, 300});
    chkremoveply = new QCheckBox(tr("Remove Player from the game"), this);
    ControlKit::place(chkremoveply, QStringLiteral("chkremoveply"), {360, 1320, 4680, 360});
    QLabel *messageLabel =
        label(this, QStringLiteral("messageLabel"), tr("Send a message"), {360, 1860, 4680, 300});
    txtmessage = new QLineEdit(this);
    messageLabel->setBuddy(txtmessage);
    AccessibleRoles::markDialog(this);
    ControlKit::place(txtmessage, QStringLiteral("txtmessage"), {360, 2220, 4680, 405});
    cmdOK = ControlKit::button(this, QStringLiteral("cmdOK"), tr("&Ok"), {840, 3000, 1560, 495});
    cmdcancel = ControlKit::button(this, QStringLiteral("cmdcancel"), tr("&Cancel"), {3000, 3000, 1560, 495});

    ScreenScale::scaletoscreen(this);
    // The name came from the network: plain text, never markup. It is fitted
    // into the label in the label's scaled size and font.
    CaptionFit::setText(txtPlayername, player.name);

    // Only these two controls are filtered; a key pressed while cmdOK or cmdcancel has the focus
    // takes its normal way.
    txtmessage->installEventFilter(this);
    chkremoveply->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &Playercomm::sendthemessage);
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    txtmessage->setFocus();
}

bool Playercomm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sendthemessage();
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Playercomm::sendthemessage()
{
    // On a false return the teacher is told the player is no longer in the game; the box is owned
    // by the parent window because this one closes straight after.
    if (!m_server.sendthemessage(m_socket, txtmessage->text(), chkremoveply->isChecked())) {
        Dialogs::instance().message(parentWidget(), QMessageBox::Information, tr("Player Message"),
                                    tr("This player is no longer in the game"));
    }
    close();
}
