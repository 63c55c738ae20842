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
    m_returnTimer.setInterval(1000);
    connect(&m_returnTimer, &QTimer::timeout, this, &GameConnection::returnTick);
    connect(&m_reception, &Reception::rejoined, this, [this](qint64 total) {
        m_returnTimer.stop();
        m_returnClock.invalidate();
        emit back(total);
    });
}

void GameConnection::setReturnTimes(int retryMs, int limitMs)
{
    m_retryMs = retryMs;
    m_returnLimitMs = limitMs;
    m_returnTimer.setInterval(std::min(1000, retryMs));
}

void GameConnection::returnToGame()
{
    if (m_name.isEmpty() || m_code.isEmpty())
        return;
    m_returnClock.start();
    m_lastAttemptMs = 0;
    m_returnTimer.start();
    attempt();
}

void GameConnection::returnTick()
{
    const qint64 waited = m_returnClock.elapsed();
    if (waited >= m_returnLimitMs) {
        m_returnTimer.stop();
        m_returnClock.invalidate();
        close();
        emit gaveUp();
        return;
    }
    emit returning(int(waited / 1000));
    if (!m_open && waited - m_lastAttemptMs >= m_retryMs)
        attempt();
}

void GameConnection::attempt()
{
    m_lastAttemptMs = m_returnClock.elapsed();
    open(m_addressLine);
    rejoin(m_name, m_code);
}

void GameConnection::open(const QString &addressLine)
{
    // Aborting an earlier connection is not a loss to report.
    m_socket->abort();
    m_open = true;
    m_addressLine = addressLine;
    if (!isReturning())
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
    for (const QByteArray &message : std::exchange(m_pendingJoin, {}))
        m_channel.send(message);
}

void GameConnection::sendOnConnect(const QList<QByteArray> &messages)
{
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        for (const QByteArray &message : messages)
            m_channel.send(message);
    } else {
        m_pendingJoin = messages;
    }
}

void GameConnection::join(const QString &playerName, const QString &code)
{
    m_name = playerName;
    m_code = code;
    sendOnConnect(QList<QByteArray>{Protocol::joinMessage(playerName), Protocol::keyMessage(code)});
}

void GameConnection::rejoin(const QString &playerName, const QString &code)
{
    m_name = playerName;
    m_code = code;
    sendOnConnect(QList<QByteArray>{Protocol::rejoinMessage(playerName, code)});
}

bool GameConnection::send(const QByteArray &message)
{
    return m_channel.send(message);
}

void GameConnection::close()
{
    m_open = false;
    m_returnTimer.stop();
    m_returnClock.invalidate();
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
    // While returning, a failed attempt is followed by the next one.
    if (!isReturning())
        emit lost(reason);
}
