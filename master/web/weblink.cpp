#include "weblink.h"

#include "gameclock.h"
#include "socketsend.h"

#include <QTcpSocket>
#include <QTimerEvent>

#include <algorithm>

namespace {

// A whole text message as a server sends it on a WebSocket: the final-frame
// and text flags, the length in the shortest form, no mask, the UTF-8 bytes.
QByteArray textFrame(const QByteArray &utf8)
{
    const qint64 size = utf8.size();
    QByteArray frame;
    frame.reserve(size + 10);
    frame.append(char(0x81));
    if (size < 126) {
        frame.append(char(size));
    } else if (size <= 0xFFFF) {
        frame.append(char(126));
        frame.append(char(size >> 8)).append(char(size & 0xFF));
    } else {
        frame.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((size >> shift) & 0xFF));
    }
    return frame.append(utf8);
}

}  // namespace

WebLink::WebLink(std::unique_ptr<QWebSocket> socket, QTcpSocket *connection, QObject *parent)
    : PlayerLink(parent)
    , m_socket(std::move(socket))
    , m_connection(connection)
{
    m_lastHeardMs = m_bucketMs = GameClock::elapsedMs();
    m_socket->setParent(nullptr);
    // Frames past the limit are refused by the socket before they are kept.
    m_socket->setMaxAllowedIncomingFrameSize(WebMessage::maxBytes);
    m_socket->setMaxAllowedIncomingMessageSize(WebMessage::maxBytes);
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &WebLink::textArrived);
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this,
            [this] { refuse(QStringLiteral("binary messages are not read")); });
    connect(m_socket.get(), &QWebSocket::pong, this, [this] { m_lastHeardMs = GameClock::elapsedMs(); });
    connect(m_socket.get(), &QWebSocket::disconnected, this, &WebLink::lost);
    m_ping.start(pingMs, this);
}

WebLink::~WebLink()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

bool WebLink::isOpen() const
{
    return m_socket && !m_closing && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool WebLink::send(const QByteArray &message)
{
    if (!isOpen())
        return false;
    const QByteArray json = m_toPage ? m_toPage(message) : QByteArray();
    return json.isEmpty() || sendPage(json);
}

bool WebLink::sendPage(const QByteArray &json)
{
    if (!isOpen())
        return false;
    SocketSend::Outcome outcome;
    if (m_connection && m_connection->state() == QAbstractSocket::ConnectedState) {
        // The frame is written as the desktop players' messages are, straight
        // to the system: through the WebSocket's own conversion, framing and
        // buffer a question to a thousand pages went out at half the desktop
        // pace. The WebSocket writes its own frames (pings, the close) through
        // the same connection, after whatever is queued there, so frames
        // never mix.
        outcome = SocketSend::send(*m_connection, textFrame(json), backlogLimit);
    } else {
        const qint64 sent = m_socket->sendTextMessage(QString::fromUtf8(json));
        m_socket->flush();
        outcome = {sent == json.size(), m_socket->bytesToWrite() > backlogLimit};
    }
    if (outcome.overloaded) {
        // The page does not take what it is sent: as a TCP peer that stops reading.
        m_socket->abort();
        return false;
    }
    return outcome.written;
}

bool WebLink::mayReturn() const
{
    return !m_refused && m_mayReturn;
}

QHostAddress WebLink::peerAddress() const
{
    return m_socket ? m_socket->peerAddress() : QHostAddress();
}

void WebLink::closeGracefully()
{
    if (!m_socket || m_closing)
        return;
    m_closing = true;
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void WebLink::refuse(const QString &reason)
{
    if (!m_socket || m_closing)
        return;
    m_closing = true;
    m_refused = true;
    m_socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
}

void WebLink::abort()
{
    m_closing = true;
    m_reported = true;
    m_ping.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    deleteLater();
}

void WebLink::lost()
{
    m_ping.stop();
    if (!m_reported) {
        m_reported = true;
        emit closed();
    }
    deleteLater();
}

bool WebLink::withinRate()
{
    const qint64 now = GameClock::elapsedMs();
    m_bucket = std::min<double>(burst, m_bucket + double(now - m_bucketMs) * perSecond / 1000.0);
    m_bucketMs = now;
    if (m_bucket < 1)
        return false;
    m_bucket -= 1;
    return true;
}

void WebLink::textArrived(const QString &text)
{
    if (m_closing)
        return;
    m_lastHeardMs = GameClock::elapsedMs();
    if (!withinRate()) {
        refuse(QStringLiteral("too many messages"));
        return;
    }
    const WebMessage::Incoming message = WebMessage::read(text.toUtf8());
    if (message.kind == WebMessage::Kind::Invalid) {
        refuse(message.error);
        return;
    }
    emit pageSaid(message);
}

void WebLink::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_ping.timerId())
        return PlayerLink::timerEvent(event);
    if (!m_socket)
        return;
    if (GameClock::elapsedMs() - m_lastHeardMs > silenceMs) {
        m_socket->abort();
        return;
    }
    m_socket->ping();
}
