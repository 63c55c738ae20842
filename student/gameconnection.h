#pragma once

#include "messagechannel.h"
#include "reception.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The player's one connection to the master, on the join form's socket
// tcpClient: connecting with a time limit, the join message, the messages
// that arrive (through Reception) and the answer messages. Reports once when
// the master cannot be reached or the connection is lost.
//
// A player that has joined can come back as itself: the join is followed by
// the player's code, and after a lost connection returnToGame() tries again
// every retryMs with the name and the code, until the master takes it back
// (back()) or returnLimitMs have passed (gaveUp()). Meanwhile it says every
// second how long it has waited.
class GameConnection : public QObject
{
    Q_OBJECT

public:
    // How long a connection attempt may take before the master counts as unreachable.
    static constexpr int connectLimitMs = 10000;
    // Network intervals, not game ones: they do not follow the time scale.
    static constexpr int retryMs = 2000;
    // A master restarted after a crash and resumed by the teacher is back
    // well within this; past it the game counts as ended.
    static constexpr int returnLimitMs = 5 * 60 * 1000;

    explicit GameConnection(QTcpSocket *socket, QObject *parent = nullptr);

    Reception &reception() { return m_reception; }
    MessageChannel &channel() { return m_channel; }

    // Starts connecting to the master at line 2 of game.txt ("address" on the
    // game port, or "address:port"); nothing waits for it.
    void open(const QString &addressLine);
    // The join message and the player's code: sent now, or as soon as the
    // connection stands.
    void join(const QString &playerName, const QString &code);
    // In place of the join: the player comes back under its name.
    void rejoin(const QString &playerName, const QString &code);
    // After lost(): tries to come back until the master takes the player
    // back or the limit has passed.
    void returnToGame();
    bool isReturning() const { return m_returnClock.isValid(); }
    void setReturnTimes(int retryMs, int limitMs);
    // An answer message; false when it could not be handed to the socket.
    bool send(const QByteArray &message);
    // Closes the connection without reporting it as lost.
    void close();

    bool wasConnected() const { return m_wasConnected; }

signals:
    // The master could not be reached (wasConnected() false) or the
    // connection dropped; reason says what the network reported.
    void lost(const QString &reason);
    // Returning: the seconds waited so far, once a second.
    void returning(int secondsWaited);
    void back(qint64 total);
    void gaveUp();

private:
    void connected();
    void failed(const QString &reason);
    void returnTick();
    void attempt();
    void sendOnConnect(const QList<QByteArray> &messages);

    QTcpSocket *m_socket;
    MessageChannel m_channel;
    Reception m_reception;
    QTimer m_connectLimit;
    QTimer m_returnTimer;
    QElapsedTimer m_returnClock;
    qint64 m_lastAttemptMs = 0;
    int m_retryMs = retryMs;
    int m_returnLimitMs = returnLimitMs;
    QString m_addressLine;
    QString m_name;
    QString m_code;
    QList<QByteArray> m_pendingJoin;
    bool m_open = false;
    bool m_wasConnected = false;
};
