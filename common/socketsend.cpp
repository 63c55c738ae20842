#include "socketsend.h"

#include <QAbstractSocket>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

namespace {

// Hands bytes to the system's send buffer of a non-blocking socket (Qt keeps
// its sockets non-blocking). Returns how many it took: 0 when the buffer is
// full or the socket failed; the caller then goes through the socket, which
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

SocketSend::Outcome SocketSend::send(QAbstractSocket &socket, const QByteArray &message, qint64 backlogLimit)
{
    const qint64 queued = socket.bytesToWrite();
    if (queued + message.size() > backlogLimit)
        return {socket.write(message) == message.size(), true};
    const qint64 taken = queued == 0 ? sendNow(socket.socketDescriptor(), message) : 0;
    if (taken == message.size())
        return {true, false};
    const QByteArray rest = taken > 0 ? message.sliced(taken) : message;
    const bool written = socket.write(rest) == rest.size();
    // Handed to the system now rather than on a later turn of the event
    // loop: a master sending to a thousand players would otherwise wait for
    // the loop to visit each socket's write notifier in turn.
    socket.flush();
    return {written, false};
}
