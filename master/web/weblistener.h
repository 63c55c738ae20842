#pragma once

#include <QTcpServer>

class QTcpSocket;

// The web server's listening socket. It bounds what connections may cost,
// which the HTTP server itself does not: at most maxOpen are open at once
// (a page, a picture or a player's WebSocket alike), and one more is closed
// as it arrives; a plain HTTP connection from which nothing arrives for
// idleMs is closed (a browser's idle keep-alive, or a peer that opens and
// stays silent). Once a connection is a player's WebSocket (upgraded()), only
// the WebSocket's own rules end it: a page that answers pings stays for a
// whole lesson.
//
// A request head (its line and headers) must arrive whole within headMs of
// its first byte, or it is answered 408 and closed: bytes that trickle in
// keep the idle bound from running out, so only this bound stops a slow
// flood of half-sent heads from holding the connections.
//
// Every request is read as it arrives, before the HTTP server keeps it: a
// request whose line and headers run past maxHeadBytes, that announces or
// sends a body of more than maxBodyBytes (413), or whose method the server
// does not take (405), is answered at once and closed. The page's requests
// are GETs without a body; so what a client sends never makes the master grow.
class WebListener : public QTcpServer
{
    Q_OBJECT

public:
    // The game's players and as many again for pages loading at once.
    static constexpr int defaultMaxOpen = 4000;
    // A network limit, not a game interval: it does not follow the time scale.
    static constexpr int defaultIdleMs = 60000;
    // A browser sends a head at once; a slow network takes a second or two.
    static constexpr int defaultHeadMs = 5000;
    // A browser's request line and headers (cookies of other pages on the
    // same host included) fit well within this.
    static constexpr int maxHeadBytes = 16 * 1024;
    // No request of the page has a body; a few KB is room enough.
    static constexpr int maxBodyBytes = 4 * 1024;

    explicit WebListener(int maxOpen = defaultMaxOpen, int idleMs = defaultIdleMs, QObject *parent = nullptr);

    int openCount() const { return m_open; }
    // For connections opened from now on; tests use a short one.
    void setHeadMs(int headMs) { m_headMs = headMs; }
    // The open connection from this peer (a WebSocket keeps the connection
    // it was upgraded from, but does not give it out); null when none.
    QTcpSocket *connectionFrom(const QHostAddress &address, quint16 port) const;
    // The connection now carries a player's WebSocket: its idle bound ends.
    static void upgraded(QTcpSocket *connection);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class ConnectionGuard;
    const int m_maxOpen;
    const int m_idleMs;
    int m_headMs = defaultHeadMs;
    int m_open = 0;
};
