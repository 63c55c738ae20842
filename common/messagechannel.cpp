#include "messagechannel.h"

#include "socketsend.h"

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
    if (!isConnected())
        return false;
    const SocketSend::Outcome outcome = SocketSend::send(*m_socket, message, kBacklogLimit);
    if (outcome.overloaded)
        emit overloaded();
    return outcome.written;
}

QByteArray MessageChannel::takeArrivals()
{
    // Reading exactly what is there takes the socket's read chunk (16 KB)
    // out of the socket instead of copying it (readAll() even made a 32 KB
    // array); the reassembler keeps what it is fed while a message is
    // incomplete, so it gets the bytes alone. Otherwise a master kept two
    // such blocks for every player.
    const QByteArray chunk = m_socket->read(m_socket->bytesAvailable());
    return QByteArray(chunk.constData(), chunk.size());
}

void MessageChannel::readArrivals()
{
    if (!m_socket)
        return;
    if (!deliver(m_reassembler.feed(takeArrivals())))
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
    QList<QString> messages = m_reassembler.feed(takeArrivals());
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
