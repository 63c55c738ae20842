#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A player connection that does not run over the master's own TCP sockets
// (a browser on a WebSocket). The player server speaks the same protocol
// texts to it as to a desktop student; the link carries them in its own form
// and reports what its player says as protocol texts.
class PlayerLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isOpen() const = 0;
    // One protocol message ("Question 3", "StandsAnswer...", ...). False when
    // the link is no longer open.
    virtual bool send(const QByteArray &message) = 0;
    // What was sent still leaves, then the connection ends; the link then
    // reports closed() and deletes itself later.
    virtual void closeGracefully() = 0;
    // Ends the connection at once. Reports nothing more.
    virtual void abort() = 0;
    // The player may come back on a new link (see PlayerServer::takeOver)
    // after this one is lost: its name stays taken meanwhile.
    virtual bool mayReturn() const { return false; }

signals:
    // A protocol text from the player (its join name, an answer message).
    void messageReceived(const QString &text);
    // The peer left, vanished, broke the rules or stopped reading.
    void closed();
};
