#pragma once

#include <QTcpServer>

class QTcpSocket;

// The web server's listening socket. It bounds what connections may cost,
// which the HTTP server itself does not: at most maxOpen are open at once
// (a page, a picture or a player's WebSocket alike), and one more is closed
// as it arrives; a connection from which nothing arrives for idleMs is
// closed (a browser's idle keep-alive, or a peer that opens and stays
// silent; a player's page answers the server's pings well within that time).
class WebListener : public QTcpServer
{
    Q_OBJECT

public:
    // The game's players and as many again for pages loading at once.
    static constexpr int defaultMaxOpen = 4000;
    // A network limit, not a game interval: it does not follow the time scale.
    static constexpr int defaultIdleMs = 60000;

    explicit WebListener(int maxOpen = defaultMaxOpen, int idleMs = defaultIdleMs, QObject *parent = nullptr);

    int openCount() const { return m_open; }
    // The open connection from this peer (a WebSocket keeps the connection
    // it was upgraded from, but does not give it out); null when none.
    QTcpSocket *connectionFrom(const QHostAddress &address, quint16 port) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    const int m_maxOpen;
    const int m_idleMs;
    int m_open = 0;
};
