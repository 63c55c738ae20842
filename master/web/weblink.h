#pragma once

#include "playerlink.h"
#include "webmessage.h"

#include <QBasicTimer>
#include <QPointer>
#include <QWebSocket>

#include <functional>
#include <memory>

// One browser page on its WebSocket, as a player link of the game server: a
// pipe that knows no game. It reads every message through the bounded
// reader and reports it (pageSaid); the protocol texts the game server sends
// go to the page as whatever the translation set by its game makes of them.
// A page that breaks the rules (an unreadable, oversized or binary
// message, more than a few messages a second) is closed with the reason; one
// that stops reading or stops answering pings is dropped, as on TCP.
class WebLink : public PlayerLink
{
    Q_OBJECT

public:
    // Messages a page may send in a burst, and how many a second after it.
    static constexpr int burst = 20;
    static constexpr int perSecond = 10;
    // Unsent bytes beyond which the page counts as not reading.
    static constexpr qint64 backlogLimit = 256 * 1024;
    // Network intervals, not game ones: they do not follow the time scale.
    static constexpr int pingMs = 15000;
    static constexpr int silenceMs = 45000;

    // connection: the WebSocket's TCP connection, when known; the page's
    // messages are then written to it directly (see sendPage).
    WebLink(std::unique_ptr<QWebSocket> socket, QTcpSocket *connection, QObject *parent = nullptr);
    ~WebLink() override;

    // The game server's number for this player (changes once on a rejoin).
    int socketNumber() const { return m_socketNumber; }
    void setSocketNumber(int number) { m_socketNumber = number; }

    bool isOpen() const override;
    bool send(const QByteArray &message) override;
    void closeGracefully() override;
    void abort() override;
    bool mayReturn() const override;

    // The page's message for a protocol text the game server sends; empty
    // when the page needs none. Without one the page is sent nothing.
    void setTranslation(std::function<QByteArray(const QByteArray &protocolMessage)> toPage)
    {
        m_toPage = std::move(toPage);
    }
    // Whether the player may come back on another page once this one is
    // lost (its game gave it a token); a refused page never may.
    void setMayReturn(bool may) { m_mayReturn = may; }

    // A message of the page's own protocol (JSON text).
    bool sendPage(const QByteArray &json);
    // Closes with a reason the page can show; closed() follows. A page
    // closed for breaking the rules does not come back as its player.
    void refuse(const QString &reason);
    QHostAddress peerAddress() const;
    // Reports an incoming message as the player's protocol text.
    void reportText(const QString &text) { emit messageReceived(text); }

signals:
    // A well-formed message of the page.
    void pageSaid(const WebMessage::Incoming &message);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void textArrived(const QString &text);
    bool withinRate();
    void lost();

    std::unique_ptr<QWebSocket> m_socket;
    QPointer<QTcpSocket> m_connection;
    std::function<QByteArray(const QByteArray &)> m_toPage;
    QBasicTimer m_ping;
    int m_socketNumber = 0;
    qint64 m_lastHeardMs = 0;
    qint64 m_bucketMs = 0;
    double m_bucket = burst;
    bool m_closing = false;
    bool m_refused = false;
    bool m_mayReturn = false;
    bool m_reported = false;
};
