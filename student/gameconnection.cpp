#include "gameconnection.h"

#include "gameclock.h"
#include "networksettings.h"

#include <QTcpSocket>

GameConnection::GameConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_channel(socket, MessageReassembler::Direction::ToStudent)
{
    connect(&m_channel, &MessageChannel::messageReceived, &m_reception, &Reception::messageArrived);
    connect(m_socket, &QTcpSocket::connected, this, &GameConnection::connected);
    // The master closing its side is reported as an error before the last
    // bytes it sent are read ("End of game", or the message that turns a
    // player away): it counts only once the socket reports disconnected,
    // after the channel has delivered them.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            failed(m_socket->errorString());
    });
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { failed(tr("the master closed the connection")); });
    // A network limit, not a game interval: it does not follow the time scale.
    m_connectLimit.setSingleShot(true);
    m_connectLimit.setInterval(connectLimitMs);
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        failed(tr("the master did not answer within %1 seconds").arg(connectLimitMs / 1000));
    });
}

void GameConnection::open(const QString &addressLine)
{
    // Aborting an earlier connection is not a loss to report.
    m_socket->abort();
    m_open = true;
    m_wasConnected = false;
    m_pendingJoin.clear();
    const std::optional<NetworkSettings::Endpoint> master = NetworkSettings::endpoint(addressLine);
    if (!master) {
        // Reported from the event loop, as a network failure would be.
        QTimer::singleShot(0, this, [this] { failed(tr("the game file names no valid address")); });
        return;
    }
    m_connectLimit.start();
    m_socket->connectToHost(master->host, master->port);
}

void GameConnection::connected()
{
    m_connectLimit.stop();
    m_wasConnected = true;
    if (!m_pendingJoin.isEmpty())
        m_channel.send(std::exchange(m_pendingJoin, {}));
}

void GameConnection::join(const QString &playerName)
{
    const QByteArray message = Protocol::joinMessage(playerName);
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_channel.send(message);
    else
        m_pendingJoin = message;
}

bool GameConnection::send(const QByteArray &message)
{
    return m_channel.send(message);
}

void GameConnection::close()
{
    m_open = false;
    m_connectLimit.stop();
    m_socket->abort();
}

void GameConnection::failed(const QString &reason)
{
    if (!m_open)
        return;
    m_open = false;
    m_connectLimit.stop();
    m_socket->abort();
    emit lost(reason);
}
