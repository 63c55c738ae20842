#include "messagechannel.h"

#include <QTcpSocket>
#include <QTimerEvent>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

namespace {

// Hands bytes to the system's send buffer of a non-blocking socket (Qt keeps
// its sockets non-blocking). Returns how many it took: 0 when the buffer is
// full or the socket failed; the caller then goes through QTcpSocket, which
// queues the rest or reports the failure as usual.
qint64 sendNow(qintptr descriptor, const QByteArray &bytes)
{
    if (descriptor < 0)
        return 0;
#ifdef Q_OS_WIN
    const int sent = ::send(SOCKET(descriptor), bytes.constData(), int(bytes.size()), 0);
    return sent == SOCKET_ERROR ? 0 : sent;
#else
    for (;;) {
        const ssize_t sent = ::send(int(descriptor), bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent >= 0)
            return sent;
        if (errno != EINTR)
            return 0;
    }
#endif
}

}  // namespace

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
    // The message counts as unsent until it is handed over, as when it went
    // through the socket's buffer: one message beyond the limit overloads too.
    const qint64 queued = m_socket->bytesToWrite();
    if (queued + message.size() > kBacklogLimit) {
        const bool written = m_socket->write(message) == message.size();
        emit overloaded();
        return written;
    }
    // With nothing queued before it the message goes straight to the system:
    // QTcpSocket would copy it into its write buffer, switch the write
    // notifier on and off again and report bytesWritten, which for a master
    // sending to thousands of players cost several times the system call and
    // kept a buffer per socket.
    const qint64 taken = queued == 0 ? sendNow(m_socket->socketDescriptor(), message) : 0;
    if (taken == message.size())
        return true;
    const QByteArray rest = taken > 0 ? message.sliced(taken) : message;
    const bool written = m_socket->write(rest) == rest.size();
    // Handed to the system now rather than on a later turn of the event
    // loop: a master sending to a thousand players would otherwise wait for
    // the loop to visit each socket's write notifier in turn.
    m_socket->flush();
    return written;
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
