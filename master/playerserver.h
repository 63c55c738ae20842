#pragma once

#include "standings.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class MessageChannel;
class QTcpServer;

// The master's player connections on the event loop: the listening socket,
// one numbered player socket per accepted connection (1, 2, 3, ... in the
// order the connections arrive; numbers are never reused in a run), the joins
// and answers arriving on them, the answered flags and the connected count.
//
// A socket speaks for one player only: its answer record carries the name the
// socket joined with, whatever name the answer message gives, so nobody can
// report points under another player's name. What cannot be understood (an
// empty or binary text, a bad name, an answer with missing fields or
// non-numbers, a second join, a join after answers, an answer before the
// join) is ignored and touches no record.
class PlayerServer : public QObject
{
    Q_OBJECT

public:
    // Open player connections at most, unless set otherwise; a connection
    // past the limit is closed at once.
    static constexpr int defaultMaxConnections = 2000;

    explicit PlayerServer(QObject *parent = nullptr);
    ~PlayerServer() override;

    // Starts listening. A listener already open stays as it is, with its
    // players (a second setup in the same run keeps the joined students).
    bool listen(const QHostAddress &address, quint16 port);
    void setMaxConnections(int count) { m_maxConnections = count; }
    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;

    // The highest socket number given out so far.
    int socketCount() const { return int(m_peers.size()); }
    int joinCount() const { return m_joinCount; }
    // Established and not yet closed.
    bool isConnected(int socket) const;
    // The name the socket joined with; empty before its join.
    QString joinedName(int socket) const;
    QString answerRecord(int socket) const;
    bool hasAnswered(int socket) const;

    // The answer records of the connected sockets in socket order (the long line's input).
    QList<QString> connectedAnswerRecords() const;
    // Connected players who joined and have not answered any question yet.
    QList<PlayerEntry> waitingPlayers() const;
    // True when every connected player who was sent the present question has
    // answered since the last standings step.
    bool allAnswered() const;
    // After the standings step: nobody has answered the next question yet.
    void clearAnswered();

    // The question message to every connected socket; a socket that is no
    // longer connected is closed.
    void sendQuestion(int question);
    // To every connected socket.
    void sendToAll(const QByteArray &message);
    // To one socket; false when it is not connected.
    bool sendTo(int socket, const QByteArray &message);
    // "End of game" to every socket; errors are ignored.
    void closetcp();

    // The once-a-second connection check (chktcpconnections) does nothing while off.
    void setConnectionCheck(bool on) { m_connectionCheck = on; }
    bool connectionCheck() const { return m_connectionCheck; }
    void checkConnections();
    // Connected sockets at the last connection check.
    int connectedCount() const { return m_connectedCount; }

signals:
    void joined(int socket, const QString &name);
    void answerArrived(int socket);
    // A socket was closed: the peer left, vanished or stopped reading.
    void socketClosed(int socket);
    void statusChanged(const QString &status);
    // A line for the player list ("... has joined the game", "Answer received from ...").
    void listLineAdded(const QString &line);
    // " 3 Players connected"
    void connectedCountChanged(int count, const QString &text);

private:
    struct Peer {
        MessageChannel *channel = nullptr;  // null once closed
        QString name;                       // the joined name
        QString answerRecord;
        bool joined = false;
        bool answered = false;
        bool awaited = false;  // was sent the present question after joining
    };

    void acceptConnections();
    void messageArrived(int socket, const QString &text);
    void takeJoin(int socket, Peer &peer, const QString &name);
    void closeSocket(int socket);
    Peer *peer(int socket);
    const Peer *peer(int socket) const;
    static bool isPlainName(const QString &name);

    QTcpServer *m_server;
    std::vector<Peer> m_peers;  // socket s at index s - 1
    int m_open = 0;
    int m_maxConnections = defaultMaxConnections;
    int m_joinCount = 0;
    int m_connectedCount = 0;
    bool m_connectionCheck = false;
};
