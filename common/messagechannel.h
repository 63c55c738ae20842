#pragma once

#include "messagereassembler.h"

#include <QAbstractSocket>
#include <QBasicTimer>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpSocket;

// One protocol connection: turns the arrivals of a socket into whole
// messages (messageReceived, in order) and writes each message in one write.
// An ambiguous tail (see MessageReassembler) is delivered once the line has
// been quiet for kQuietMs; whatever is pending when the peer closes its side
// is delivered then, before the socket reports disconnected. Nothing more is
// delivered once this side closes the socket. The channel does not own the socket; it stops working
// when the socket is destroyed. It is small enough for a master to hold one
// per player.
class MessageChannel : public QObject
{
    Q_OBJECT

public:
    // A network pause, not a game interval: it does not follow the time scale.
    static constexpr int kQuietMs = 15;
    // Unsent bytes beyond which the peer counts as not reading.
    static constexpr qint64 kBacklogLimit = 256 * 1024;

    // incoming: the direction of the messages this side receives (a student
    // receives ToStudent). Takes over the socket's readyRead; turns Nagle off
    // and keep-alive on now or as soon as the socket connects.
    MessageChannel(QTcpSocket *socket, MessageReassembler::Direction incoming, QObject *parent = nullptr);

    QTcpSocket *socket() const;
    // The socket exists and is connected (cheaper than asking socket()).
    bool isConnected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }
    void setMaxQuestionNumber(int number) { m_reassembler.setMaxQuestionNumber(number); }

    // Writes the message in one write, straight to the system when nothing is
    // queued before it. False when the socket is not connected
    // or took fewer bytes. Emits overloaded() (after writing) when the unsent
    // backlog exceeds kBacklogLimit.
    bool send(const QByteArray &message);

signals:
    void messageReceived(const QString &text);
    void overloaded();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void setOptions();
    // What arrived, in an array of its own size.
    QByteArray takeArrivals();
    void readArrivals();
    void peerClosed();
    // Emits each message; false when a receiver destroyed this channel.
    bool deliver(const QList<QString> &messages);

    // Held as its base class: the socket's own destructor can still signal
    // readChannelFinished, when the object is no longer a QTcpSocket.
    QPointer<QAbstractSocket> m_socket;
    MessageReassembler m_reassembler;
    QBasicTimer m_quiet;
};
