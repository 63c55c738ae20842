#include "weblistener.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// How long a refused request's answer may take to leave.
constexpr int refusedGraceMs = 2000;

QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

}  // namespace

// Watches one connection for the listener; a child of its socket, so it goes
// with the socket whatever else is disconnected from the socket (the HTTP
// server drops every connection of a socket that it hands to the WebSocket
// server). It follows the requests as they arrive: their heads, and as many
// body bytes as each announces.
class ConnectionGuard : public QObject
{
public:
    ConnectionGuard(QTcpSocket *socket, WebListener *listener, int idleMs, int headMs)
        : QObject(socket)
        , m_socket(socket)
        , m_listener(listener)
        , m_idle(new QTimer(this))
        , m_headTime(new QTimer(this))
    {
        m_headTime->setSingleShot(true);
        m_headTime->setInterval(headMs);
        connect(m_headTime, &QTimer::timeout, this, [this] { refuse(408, "Request Timeout"); });
        ++listener->m_open;
        m_idle->setSingleShot(true);
        m_idle->setInterval(idleMs);
        m_idle->start();
        connect(m_idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        connect(socket, &QTcpSocket::readyRead, this, [this] { arrived(); });
    }

    ~ConnectionGuard() override
    {
        if (m_listener)
            --m_listener->m_open;
    }

    void upgraded()
    {
        m_state = State::Upgraded;
        m_idle->stop();
        m_headTime->stop();
        m_head.clear();
    }

private:
    enum class State { Head, Body, Upgraded, Refused };

    void arrived()
    {
        if (m_state == State::Upgraded)
            return;
        if (m_state == State::Refused) {
            m_socket->readAll();  // dropped unread; nothing of it is kept
            return;
        }
        m_idle->start();
        // What the HTTP server has not read yet: it reads everything it is
        // given, so these are the bytes that came since the last time.
        const QByteArray data = m_socket->peek(m_socket->bytesAvailable());
        qsizetype at = 0;
        while (at < data.size() && m_state != State::Refused && m_state != State::Upgraded) {
            if (m_state == State::Body) {
                const qint64 take = std::min<qint64>(m_bodyLeft, data.size() - at);
                at += take;
                m_bodyLeft -= take;
                if (m_bodyLeft == 0)
                    m_state = State::Head;
                continue;
            }
            // Never more of a head than the bound, and a few bytes to see its end.
            const qsizetype before = m_head.size();
            const qsizetype take = std::min<qsizetype>(data.size() - at, WebListener::maxHeadBytes + 4 - before);
            if (before == 0)
                m_headTime->start();
            m_head.append(data.constData() + at, take);
            const qsizetype end = m_head.indexOf("\r\n\r\n", std::max<qsizetype>(0, before - 3));
            if (end < 0) {
                at += take;
                if (m_head.size() > WebListener::maxHeadBytes)
                    refuse(413, "Payload Too Large");
                continue;
            }
            at += end + 4 - before;  // the rest of the chunk is the body or the next request
            m_headTime->stop();
            headDone(m_head.left(end));
            m_head.clear();
        }
    }

    void headDone(const QByteArray &head)
    {
        // Empty lines before a request are allowed, and ignored.
        const QList<QByteArray> lines = head.trimmed().split('\n');
        QList<QByteArray> trimmed;
        trimmed.reserve(lines.size());
        for (const QByteArray &line : lines)
            trimmed.append(line.endsWith('\r') ? line.chopped(1) : line);
        const QByteArray method = trimmed.value(0).split(' ').value(0);
        if (method != "GET" && method != "HEAD") {
            refuse(405, "Method Not Allowed");
            return;
        }
        if (!headerValue(trimmed, "transfer-encoding").isEmpty()) {
            refuse(413, "Payload Too Large");
            return;
        }
        const QByteArray length = headerValue(trimmed, "content-length");
        bool ok = true;
        const qint64 bytes = length.isEmpty() ? 0 : length.toLongLong(&ok);
        if (!ok || bytes < 0 || bytes > WebListener::maxBodyBytes) {
            refuse(413, "Payload Too Large");
            return;
        }
        if (headerValue(trimmed, "upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
            // What follows is the WebSocket's; the idle bound holds until
            // the upgrade is done (upgraded()).
            m_state = State::Upgraded;
            return;
        }
        m_bodyLeft = bytes;
        m_state = bytes > 0 ? State::Body : State::Head;
    }

    // Answered at once, from here: the request goes no further. The same
    // headers as every answer of the web server.
    void refuse(int status, const char *reason)
    {
        m_state = State::Refused;
        m_headTime->stop();
        m_head.clear();
        m_socket->readAll();
        const QByteArray body = QByteArray(reason) + '\n';
        m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                        + "\r\nContent-Type: text/plain; charset=utf-8\r\nCache-Control: no-store"
                          "\r\nContent-Security-Policy: default-src 'self'; frame-ancestors 'none'"
                          "\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer"
                          "\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The client may go on sending: the socket keeps no more than this
        // of it, and the system's flow control holds the rest back.
        m_socket->setReadBufferSize(4096);
        connect(m_socket, &QTcpSocket::disconnected, m_socket, &QObject::deleteLater);
        m_socket->disconnectFromHost();
        m_idle->start(refusedGraceMs);
    }

    QTcpSocket *m_socket;
    QPointer<WebListener> m_listener;
    QTimer *m_idle;
    QTimer *m_headTime;  // from a head's first byte to its end
    QByteArray m_head;  // the request head so far
    qint64 m_bodyLeft = 0;
    State m_state = State::Head;
};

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
    // As on the desktop players' connections: a question or a reveal goes
    // out at once rather than waiting for the page's acknowledgement of
    // what went before, and a page that vanished without a word is found.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Connected before the HTTP server's own reading, so it sees each
    // request before the server keeps any of it.
    new ConnectionGuard(socket, this, m_idleMs, m_headMs);
    addPendingConnection(socket);
}

void WebListener::upgraded(QTcpSocket *connection)
{
    if (!connection)
        return;
    for (QObject *child : connection->children())
        if (auto *guard = dynamic_cast<ConnectionGuard *>(child))
            guard->upgraded();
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
