/*
 * A small tool window for one player. It shows the player's name and socket number, a box to
 * remove the player, and a message field. OK, or Enter in the field or the box, hands the message,
 * the removal choice and the list entry to GameServer::sendthemessage. Cancel or Escape only
 * closes. Every path ends in close(), which also deletes the window.
 */
#include "playercomm.h"

#include "dialogs.h"
#include "gameserver.h"
#include "numbers.h"
#include "screenscale.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ScreenScale::designPx;

// Every child is placed in design units through designPx; scaletoscreen then runs once, after all
// geometry and fonts are set.
Playercomm::Playercomm(GameServer &server, const PlayerEntry &player, std::function<int()> selectedRow,
                       QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , txtPlayername(new QLabel(this))
    , socketnum(new QLabel(this))
    , chkremoveply(new QCheckBox(QStringLiteral("Remove Player from the game"), this))
    , txtmessage(new QLineEdit(this))
    , cmdOK(new QPushButton(QStringLiteral("&Ok"), this))
    , cmdcancel(new QPushButton(QStringLiteral("&Cancel"), this))
    , m_server(server)
    , m_selectedRow(std::move(selectedRow))
{
    setObjectName(QStringLiteral("Playercomm"));
    txtPlayername->setObjectName(QStringLiteral("txtPlayername"));
    socketnum->setObjectName(QStringLiteral("socketnum"));
    chkremoveply->setObjectName(QStringLiteral("chkremoveply"));
    txtmessage->setObjectName(QStringLiteral("txtmessage"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    setWindowTitle(QStringLiteral("Player Message"));
    // Closing deletes the window, so a second Playercomm for the same player is a new object with
    // fresh state.
    setAttribute(Qt::WA_DeleteOnClose);

    resize(designPx(5400), designPx(4080));
    txtPlayername->setGeometry(0, designPx(120), designPx(5400), designPx(600));
    auto *socketLabel = new QLabel(QStringLiteral("Socket #"), this);
    socketLabel->setGeometry(designPx(360), designPx(840), designPx(1080), designPx(300));
    socketnum->setGeometry(designPx(1440), designPx(840), designPx(1200), designPx(300));
    chkremoveply->setGeometry(designPx(360), designPx(1320), designPx(4680), designPx(360));
    auto *messageLabel = new QLabel(QStringLiteral("Send a message"), this);
    messageLabel->setGeometry(designPx(360), designPx(1860), designPx(4680), designPx(300));
    txtmessage->setGeometry(designPx(360), designPx(2220), designPx(4680), designPx(405));
    cmdOK->setGeometry(designPx(840), designPx(3000), designPx(1560), designPx(495));
    cmdcancel->setGeometry(designPx(3000), designPx(3000), designPx(1560), designPx(495));

    // The name came from the network: plain text, never markup.
    txtPlayername->setTextFormat(Qt::PlainText);
    txtPlayername->setAlignment(Qt::AlignCenter);
    QFont big = txtPlayername->font();
    big.setPointSize(18);
    big.setBold(true);
    txtPlayername->setFont(big);
    txtPlayername->setText(player.name);
    socketnum->setTextFormat(Qt::PlainText);
    socketnum->setText(QString::number(player.socket));

    ScreenScale::scaletoscreen(this);

    // Both inputs that can hold focus get the filter, so Enter and Escape work whichever one is
    // active.
    txtmessage->installEventFilter(this);
    chkremoveply->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &Playercomm::sendthemessage);
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    txtmessage->setFocus();
}

// Returning true swallows Return, Enter and Escape, so the child widget never sees them. Other
// events go to the base filter.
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
    const bool remove = chkremoveply->isChecked();
    // The removal takes the list's selection at this moment; the message goes
    // to the socket shown in this window.
    const int entry = remove && m_selectedRow ? m_selectedRow() + 1 : 0;
    // The socket is read back from the label, which the constructor filled from player.socket.
    const int socket = int(Numbers::integerValue(socketnum->text()));
    // Example: with the box ticked and row 2 selected, entry is 3. Unticked, or with no row
    // callback, entry is 0. On failure the notice is parented to the parent window because this
    // one is about to close.
    if (!m_server.sendthemessage(socket, txtmessage->text(), remove, entry)) {
        Dialogs::instance().message(parentWidget(), QMessageBox::Information, QStringLiteral("Player Message"),
                                    QStringLiteral("This player is no longer in the game"));
    }
    // Closes whether or not the send succeeded.
    close();
}
