#include "messagechannel.h"

#include <QTcpSocket>
#include <QTimerEvent>

MessageChannel::MessageChannel(QTcpSocket *socket, MessageReassembler::Direction incoming, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_reassembler(incoming)
{
    if (!socket)
        return;
    connect(socket, &QTcpSocket::connected, this, &MessageChannel::setOptions);
    connect(socket, &QTcpSocket::readyRead, this, &MessageChannel::readArrivals);
    connect(socket, &QTcpSocket::readChannelFinished, this, &MessageChannel::peerClosed);
    if (socket->state() == QAbstractSocket::ConnectedState)
        setOptions();
    // Bytes that arrived before the channel was made are read on the next turn
    // of the event loop, once the owner has connected to messageReceived.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &MessageChannel::readArrivals, Qt::QueuedConnection);
}

QTcpSocket *MessageChannel::socket() const
{
    return qobject_cast<QTcpSocket *>(m_socket.data());
}

void MessageChannel::setOptions()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
}

bool MessageChannel::send(const QByteArray &message)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    const bool written = m_socket->write(message) == message.size();
    if (m_socket->bytesToWrite() > kBacklogLimit) {
        emit overloaded();
        return written;
    }
    // Handed to the system now rather than on a later turn of the event
    // loop: a master sending to a thousand players would otherwise wait for
    // the loop to visit each socket's write notifier in turn.
    m_socket->flush();
    return written;
}

void MessageChannel::readArrivals()
{
    if (!m_socket)
        return;
    if (!deliver(m_reassembler.feed(m_socket->readAll())))
        return;
    if (m_reassembler.hasAmbiguousTail())
        m_quiet.start(kQuietMs, Qt::PreciseTimer, this);
    else
        m_quiet.stop();
}

void MessageChannel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_quiet.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_quiet.stop();
    deliver(m_reassembler.resolveAmbiguous());
}

void MessageChannel::peerClosed()
{
    m_quiet.stop();
    // Closed on this side: the owner has dropped the peer and wants no more of it.
    if (!m_socket || !m_socket->isOpen())
        return;
    QList<QString> messages = m_reassembler.feed(m_socket->readAll());
    messages += m_reassembler.flush();
    deliver(messages);
}

bool MessageChannel::deliver(const QList<QString> &messages)
{
    const QPointer<MessageChannel> alive(this);
    for (const QString &text : messages) {
        emit messageReceived(text);
        if (!alive)
            return false;
    }
    return true;
}
