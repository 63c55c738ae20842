#include "weblistener.h"

#include <QTcpSocket>
#include <QTimer>

WebListener::WebListener(int maxOpen, int idleMs, QObject *parent)
    : QTcpServer(parent)
    , m_maxOpen(maxOpen)
    , m_idleMs(idleMs)
{
}

void WebListener::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open >= m_maxOpen) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_open;
    // As on the desktop players' connections: a question or a reveal goes
    // out at once rather than waiting for the page's acknowledgement of
    // what went before, and a page that vanished without a word is found.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->start(m_idleMs);
    connect(socket, &QTcpSocket::readyRead, idle, qOverload<>(&QTimer::start));
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    addPendingConnection(socket);
}

QTcpSocket *WebListener::connectionFrom(const QHostAddress &address, quint16 port) const
{
    // The children as they are, not a copied list: a class joins a thousand
    // times, and a list of every connection made at each join was memory
    // the master kept fragmented.
    for (QObject *child : children()) {
        auto *socket = qobject_cast<QTcpSocket *>(child);
        if (socket && socket->peerPort() == port && socket->peerAddress() == address)
            return socket;
    }
    return nullptr;
}
