#pragma once

#include <QByteArray>

class QAbstractSocket;

// Writing one whole message to a connected socket, the way a master sending
// to thousands of players can afford: straight to the system when nothing is
// queued before it. QTcpSocket would copy the message into its write buffer,
// switch the write notifier on and off again and report bytesWritten, which
// cost several times the system call and kept a buffer per socket. What the
// system does not take at once goes through the socket as usual, in order.
namespace SocketSend {

struct Outcome {
    bool written = false;     // every byte was handed over or queued
    bool overloaded = false;  // the unsent backlog passed the limit
};

// The message counts as unsent until it is handed over: one message beyond
// backlogLimit overloads too. It is still queued then; the caller decides
// what a peer that does not read deserves.
Outcome send(QAbstractSocket &socket, const QByteArray &message, qint64 backlogLimit);

}  // namespace SocketSend
