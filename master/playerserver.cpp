#include "playerserver.h"

#include "ansitext.h"
#include "messagechannel.h"
#include "numbers.h"
#include "protocol.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

PlayerServer::PlayerServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    m_server->setListenBacklogSize(defaultMaxConnections);
    connect(m_server, &QTcpServer::newConnection, this, &PlayerServer::acceptConnections);
}

PlayerServer::~PlayerServer()
{
    // The channels go with their sockets; nothing may report into a half-destroyed server.
    for (Peer &p : m_peers) {
        if (p.channel) {
            QTcpSocket *socket = p.channel->socket();
            p.channel->disconnect(this);
            if (socket) {
                socket->disconnect(this);
                socket->abort();
            }
        }
    }
}

bool PlayerServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->isListening() || m_server->listen(address, port);
}

bool PlayerServer::isListening() const
{
    return m_server->isListening();
}

quint16 PlayerServer::serverPort() const
{
    return m_server->serverPort();
}

QString PlayerServer::errorString() const
{
    return m_server->errorString();
}

PlayerServer::Peer *PlayerServer::peer(int socket)
{
    return socket >= 1 && socket <= socketCount() ? &m_peers[socket - 1] : nullptr;
}

const PlayerServer::Peer *PlayerServer::peer(int socket) const
{
    return socket >= 1 && socket <= socketCount() ? &m_peers[socket - 1] : nullptr;
}

void PlayerServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_open >= m_maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_peers.push_back(Peer{});
        const int number = socketCount();
        auto *channel = new MessageChannel(socket, MessageReassembler::Direction::ToMaster, socket);
        m_peers.back().channel = channel;
        ++m_open;
        connect(channel, &MessageChannel::messageReceived, this,
                [this, number](const QString &text) { messageArrived(number, text); });
        // A peer that stops reading would make the unsent bytes grow without end.
        connect(channel, &MessageChannel::overloaded, this, [this, number] { closeSocket(number); });
        // A peer that closed, vanished (keep-alive or retransmission gave up) or failed.
        connect(socket, &QTcpSocket::disconnected, this, [this, number] { closeSocket(number); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, number] { closeSocket(number); });
        if (socket->state() != QAbstractSocket::ConnectedState)
            closeSocket(number);
    }
}

void PlayerServer::closeSocket(int socket)
{
    Peer *p = peer(socket);
    if (!p || !p->channel)
        return;
    QTcpSocket *tcp = p->channel->socket();
    p->channel = nullptr;
    --m_open;
    if (tcp) {
        tcp->disconnect(this);
        tcp->abort();
        tcp->deleteLater();
    }
    emit socketClosed(socket);
}

bool PlayerServer::isConnected(int socket) const
{
    const Peer *p = peer(socket);
    return p && p->channel && p->channel->socket()
        && p->channel->socket()->state() == QAbstractSocket::ConnectedState;
}

QString PlayerServer::joinedName(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->name : QString();
}

QString PlayerServer::answerRecord(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->answerRecord : QString();
}

bool PlayerServer::hasAnswered(int socket) const
{
    const Peer *p = peer(socket);
    return p && p->answered;
}

// Names are shown to the teacher and every player: printable text only.
bool PlayerServer::isPlainName(const QString &name)
{
    if (!Protocol::isWireName(name))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void PlayerServer::messageArrived(int socket, const QString &text)
{
    Peer *p = peer(socket);
    if (!p || !p->channel)
        return;
    const Protocol::Message message = Protocol::fromStudent(text);
    if (message.kind == Protocol::Kind::Answer && message.wellFormed) {
        if (!p->joined)
            return;  // nobody to credit: the socket has not said who it is
        const QString own = AnsiText::decode(Protocol::answerMessage(p->name, message.total, message.points));
        p->answerRecord = Protocol::answerRecord(own, socket);
        p->answered = true;
        emit statusChanged(QStringLiteral("Received answer from ") + Numbers::blankSigned(socket));
        emit listLineAdded(QStringLiteral("Answer received from ") + Numbers::blankSigned(socket));
        emit answerArrived(socket);
        return;
    }
    // A first message that is no answer is the join, also for a name that
    // merely begins with "Ans" (such a player could never join otherwise).
    takeJoin(socket, *p, text);
}

void PlayerServer::takeJoin(int socket, Peer &peer, const QString &name)
{
    if (peer.joined || !isPlainName(name))
        return;
    peer.joined = true;
    peer.name = name;
    ++m_joinCount;
    emit listLineAdded(name + QStringLiteral(" has joined the game"));
    emit joined(socket, name);
}

QList<QString> PlayerServer::connectedAnswerRecords() const
{
    QList<QString> records;
    for (int s = 1; s <= socketCount(); ++s)
        if (isConnected(s) && !m_peers[s - 1].answerRecord.isEmpty())
            records.append(m_peers[s - 1].answerRecord);
    return records;
}

QList<PlayerEntry> PlayerServer::waitingPlayers() const
{
    QList<PlayerEntry> waiting;
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (p.joined && p.answerRecord.isEmpty() && isConnected(s))
            waiting.append(PlayerEntry{p.name, 0, 0, s});
    }
    return waiting;
}

bool PlayerServer::allAnswered() const
{
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (p.awaited && !p.answered && isConnected(s))
            return false;
    }
    return true;
}

void PlayerServer::clearAnswered()
{
    for (Peer &p : m_peers) {
        p.answered = false;
        p.awaited = false;
    }
}

void PlayerServer::sendQuestion(int question)
{
    const QByteArray message = Protocol::questionMessage(question);
    for (int s = 1; s <= socketCount(); ++s) {
        Peer &p = m_peers[s - 1];
        if (!p.channel)
            continue;
        if (!isConnected(s)) {
            closeSocket(s);
            continue;
        }
        p.awaited = p.joined;
        p.channel->send(message);
    }
}

void PlayerServer::sendToAll(const QByteArray &message)
{
    for (int s = 1; s <= socketCount(); ++s)
        if (isConnected(s))
            m_peers[s - 1].channel->send(message);
}

bool PlayerServer::sendTo(int socket, const QByteArray &message)
{
    return isConnected(socket) && m_peers[socket - 1].channel->send(message);
}

void PlayerServer::closetcp()
{
    sendToAll(Protocol::endMessage());
}

void PlayerServer::checkConnections()
{
    if (!m_connectionCheck || socketCount() == 0)
        return;
    int connected = 0;
    for (int s = 1; s <= socketCount(); ++s) {
        if (isConnected(s))
            ++connected;
        else
            closeSocket(s);
    }
    m_connectedCount = connected;
    emit connectedCountChanged(connected, Numbers::blankSigned(connected) + QStringLiteral(" Players connected"));
}
