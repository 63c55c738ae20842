#pragma once

#include "messagechannel.h"
#include "reception.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The player's one connection to the master, on the join form's socket
// tcpClient: connecting with a time limit, the join message, the messages
// that arrive (through Reception) and the answer messages. Reports once when
// the master cannot be reached or the connection is lost.
class GameConnection : public QObject
{
    Q_OBJECT

public:
    // How long a connection attempt may take before the master counts as unreachable.
    static constexpr int connectLimitMs = 10000;

    explicit GameConnection(QTcpSocket *socket, QObject *parent = nullptr);

    Reception &reception() { return m_reception; }
    MessageChannel &channel() { return m_channel; }

    // Starts connecting to the master at line 2 of game.txt ("address" on the
    // game port, or "address:port"); nothing waits for it.
    void open(const QString &addressLine);
    // The join message: sent now, or as soon as the connection stands.
    void join(const QString &playerName);
    // An answer message; false when it could not be handed to the socket.
    bool send(const QByteArray &message);
    // Closes the connection without reporting it as lost.
    void close();

    bool wasConnected() const { return m_wasConnected; }

signals:
    // The master could not be reached (wasConnected() false) or the
    // connection dropped; reason says what the network reported.
    void lost(const QString &reason);

private:
    void connected();
    void failed(const QString &reason);

    QTcpSocket *m_socket;
    MessageChannel m_channel;
    Reception m_reception;
    QTimer m_connectLimit;
    QByteArray m_pendingJoin;
    bool m_open = false;
    bool m_wasConnected = false;
};
