#include "playerserver.h"

#include "gameclock.h"
#include "messagechannel.h"
#include "namefilter.h"
#include "numbers.h"
#include "playerlink.h"
#include "scoring.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

PlayerServer::PlayerServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_closeTimer(new QTimer(this))
{
    m_server->setListenBacklogSize(defaultMaxConnections);
    connect(m_server, &QTcpServer::newConnection, this, &PlayerServer::acceptConnections);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(closeGraceMs);
    connect(m_closeTimer, &QTimer::timeout, this, &PlayerServer::closeOverdue);
}

PlayerServer::~PlayerServer()
{
    // The program may end right after closetcp(): the bytes still on their
    // way ("End of game") leave first, for a moment at most. Nothing may
    // report into a half-destroyed server meanwhile.
    const QDeadlineTimer deadline(closeGraceMs);
    for (Peer &p : m_peers) {
        if (p.link)
            p.link->disconnect(this);
        if (!p.channel)
            continue;
        QTcpSocket *socket = p.channel->socket();
        p.channel->disconnect(this);
        if (!socket)
            continue;
        socket->disconnect(this);
        if (socket->state() == QAbstractSocket::ClosingState && socket->bytesToWrite() > 0 && !deadline.hasExpired())
            socket->waitForDisconnected(int(deadline.remainingTime()));
        socket->abort();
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

QString PlayerServer::nameKey(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

void PlayerServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Connections that hold on without joining never keep a student out:
        // the one that has waited longest makes room.
        const int number = admit();
        auto *channel = new MessageChannel(socket, MessageReassembler::Direction::ToMaster, socket);
        m_peers.back().channel = channel;
        wireChannel(number, channel);
        if (socket->state() != QAbstractSocket::ConnectedState)
            closeSocket(number);
    }
}

void PlayerServer::wireChannel(int number, MessageChannel *channel)
{
    QTcpSocket *socket = channel->socket();
    channel->disconnect(this);
    socket->disconnect(this);
    connect(channel, &MessageChannel::messageReceived, this,
            [this, number](const QString &text) { messageArrived(number, text); });
    // A peer that stops reading would make the unsent bytes grow without end.
    connect(channel, &MessageChannel::overloaded, this, [this, number] { closeSocket(number); });
    // A peer that closed, vanished (keep-alive or retransmission gave up) or failed.
    connect(socket, &QTcpSocket::disconnected, this, [this, number] { closeSocket(number); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, number] { closeSocket(number); });
}

void PlayerServer::addAway(int socket, const QString &name, const QString &key, bool browser, qint64 total)
{
    if (socket <= socketCount())
        return;
    m_peers.resize(std::size_t(socket));
    Peer &p = m_peers.back();
    p.joined = true;
    p.name = name;
    p.key = key;
    p.linked = browser;
    p.answer.total = total;
    p.sinceMs = GameClock::elapsedMs();
    ++m_joinCount;
    // Only a player with a code can prove it is itself: one without has
    // left, and its name is free for a new join.
    p.away = !key.isEmpty();
    p.left = !p.away;
    if (p.away)
        m_names.insert(nameKey(name));
}

QString PlayerServer::key(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->key : QString();
}

int PlayerServer::admit()
{
    // Connections that hold on without joining never keep a student out:
    // the one that has waited longest makes room.
    while (m_pending >= m_maxConnections && !m_pendingOrder.empty()) {
        const int oldest = m_pendingOrder.front();
        m_pendingOrder.pop_front();
        if (isPending(m_peers[oldest - 1]))
            closeSocket(oldest);
    }
    m_peers.push_back(Peer{});
    const int number = socketCount();
    m_peers.back().sinceMs = GameClock::elapsedMs();
    m_pendingOrder.push_back(number);
    ++m_pending;
    return number;
}

int PlayerServer::addLink(PlayerLink *link)
{
    const int number = admit();
    m_peers.back().link = link;
    m_peers.back().linked = true;
    connect(link, &PlayerLink::messageReceived, this, [this, number](const QString &text) { messageArrived(number, text); });
    connect(link, &PlayerLink::closed, this, [this, number] { closeSocket(number); });
    if (!link->isOpen())
        closeSocket(number);
    return number;
}

bool PlayerServer::takeOver(int from, int to)
{
    Peer *source = peer(from);
    Peer *target = peer(to);
    if (!source || !target || from == to || !source->link || !isPending(*source) || !target->linked
        || !target->joined || target->closing || target->removed || target->left)
        return false;
    // A player whose link ended without leave to return has ended.
    if (!target->link && !target->away)
        return false;
    const QString key = nameKey(target->name);
    if (!target->link && !target->away && m_names.contains(key))
        return false;
    if (target->link) {
        // The same player again (a second window): the old one is told and goes.
        target->link->disconnect(this);
        target->link->closeGracefully();
    }
    PlayerLink *link = source->link;
    link->disconnect(this);
    source->link = nullptr;
    --m_pending;
    target->link = link;
    target->away = false;
    m_names.insert(key);
    connect(link, &PlayerLink::messageReceived, this, [this, to](const QString &text) { messageArrived(to, text); });
    connect(link, &PlayerLink::closed, this, [this, to] { closeSocket(to); });
    return true;
}

void PlayerServer::markRemoved(int socket)
{
    Peer *p = peer(socket);
    if (!p || !p->joined)
        return;
    p->removed = true;
    if (p->linked)
        m_barred.insert(nameKey(p->name));
    if (p->away) {
        p->away = false;
        m_names.remove(nameKey(p->name));
    }
}

void PlayerServer::dropAway(int socket)
{
    Peer *p = peer(socket);
    if (!p || !p->away)
        return;
    p->away = false;
    p->left = true;
    m_names.remove(nameKey(p->name));
    emit left(socket);
}

bool PlayerServer::deliver(Peer &peer, const QByteArray &message)
{
    return peer.link ? peer.link->send(message) : peer.channel->send(message);
}

void PlayerServer::closeSocket(int socket)
{
    Peer *p = peer(socket);
    if (!p || !isOpen(*p))
        return;
    if (!p->closing) {
        // A browser player whose page was lost (a phone that slept, a
        // reload) keeps its name until it comes back: a newcomer must not
        // take it meanwhile and lock the player out.
        if (!p->joined) {
            --m_pending;
        } else {
            // A desktop student with a code may come back the same way.
            p->away = !p->removed
                   && (p->link ? p->link->mayReturn() : !p->linked && !p->key.isEmpty() && !joinsClosed());
            if (!p->away)
                m_names.remove(nameKey(p->name));
        }
    }
    if (PlayerLink *link = p->link) {
        const bool gone = p->joined && !p->away && !p->closing;
        p->link = nullptr;
        link->disconnect(this);
        link->abort();
        emit socketClosed(socket);
        if (gone)
            emit left(socket);
        return;
    }
    QTcpSocket *tcp = p->channel->socket();
    p->channel = nullptr;
    if (tcp) {
        tcp->disconnect(this);
        tcp->abort();
        tcp->deleteLater();
    }
    emit socketClosed(socket);
}

void PlayerServer::closeGracefully(int socket)
{
    Peer *p = peer(socket);
    if (!p || !isOpen(*p) || p->closing)
        return;
    if (p->joined)
        m_names.remove(nameKey(p->name));
    else
        --m_pending;
    p->closing = true;
    p->sinceMs = GameClock::elapsedMs();
    if (p->link) {
        p->link->closeGracefully();
        if (p->link && !m_closeTimer->isActive())
            m_closeTimer->start();
        return;
    }
    QTcpSocket *tcp = p->channel->socket();
    if (!tcp) {
        closeSocket(socket);
        return;
    }
    // Sends what is waiting, then ends the connection (disconnected follows,
    // at once when nothing is waiting).
    tcp->disconnectFromHost();
    if (isOpen(*p) && !m_closeTimer->isActive())
        m_closeTimer->start();
}

// Connections that did not join in time, and closing ones whose peer does not
// take the last bytes.
void PlayerServer::closeOverdue()
{
    const qint64 now = GameClock::elapsedMs();
    bool closing = false;
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (!isOpen(p) || (p.joined && !p.closing))
            continue;
        if (now >= p.sinceMs + (p.closing ? closeGraceMs : m_joinLimitMs))
            closeSocket(s);
        else
            closing = closing || p.closing;
    }
    if (closing && !m_closeTimer->isActive())
        m_closeTimer->start();
}

bool PlayerServer::isConnected(int socket) const
{
    const Peer *p = peer(socket);
    if (!p || p->closing)
        return false;
    if (p->link)
        return p->link->isOpen();
    return p->channel && p->channel->isConnected();
}

qint64 PlayerServer::heldTotal(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->answer.total : 0;
}

QString PlayerServer::joinedName(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->name : QString();
}

AnswerRecord PlayerServer::answer(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->answer : AnswerRecord{};
}

bool PlayerServer::isLinkPlayer(int socket) const
{
    const Peer *p = peer(socket);
    return p && p->linked;
}

int PlayerServer::questionSent(int socket) const
{
    const Peer *p = peer(socket);
    return p ? p->questionSent : 0;
}

QString PlayerServer::answerRecord(int socket) const
{
    const Peer *p = peer(socket);
    return p && p->answer.question > 0 ? p->answer.wireText() : QString();
}

bool PlayerServer::hasAnswered(int socket) const
{
    const Peer *p = peer(socket);
    return p && p->answer.inTime;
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
    if (!p || !isOpen(*p) || p->closing)
        return;
    const Protocol::Message message = Protocol::fromStudent(text);
    if (message.kind == Protocol::Kind::Key || message.kind == Protocol::Kind::Rejoin) {
        if (!message.wellFormed)
            return;
        if (message.kind == Protocol::Kind::Key)
            takeKey(socket, *p, message.code);
        else if (!p->joined && !p->link)
            takeRejoin(socket, message);
        return;
    }
    if (message.kind == Protocol::Kind::Answer && message.wellFormed) {
        // Before the join there is nobody to credit: the socket has not said who it is.
        if (p->joined)
            takeAnswer(socket, *p, message.total, message.points, std::nullopt);
        return;
    }
    // A first message that is no answer is the join, also for a name that
    // merely begins with "Ans" (such a player could never join otherwise).
    takeJoin(socket, *p, text);
}

namespace {

// Why a name was refused, told to the teacher (the player's own text asks
// for another name).
QString teacherReason(NameFilter::Refusal why)
{
    switch (why) {
    case NameFilter::Refusal::Length:
        return PlayerServer::tr("a name has 3 to 15 characters");
    case NameFilter::Refusal::Separator:
        return PlayerServer::tr("a name cannot hold * or /");
    case NameFilter::Refusal::Character:
        return PlayerServer::tr("the name holds a character that cannot be used");
    case NameFilter::Refusal::Word:
    case NameFilter::Refusal::None:
        break;
    }
    return PlayerServer::tr("the name cannot be used");
}

}  // namespace

void PlayerServer::takeJoin(int socket, Peer &peer, const QString &name)
{
    if (peer.joined || !isPlainName(name))
        return;
    if (joinsClosed()) {
        turnAway(socket, QStringLiteral("Sorry, this game is over"), name, tr("the game is over"));
        return;
    }
    if (joinedOpenCount() >= m_maxConnections) {
        turnAway(socket, QStringLiteral("Sorry, this game is full"), name, tr("the game is full"));
        return;
    }
    // The student's name rule, also for a player that did not apply it.
    if (const NameFilter::Refusal why = NameFilter::check(name); why != NameFilter::Refusal::None) {
        turnAway(socket, QString::fromLatin1(NameFilter::refusalSource(why)), name, teacherReason(why));
        return;
    }
    const QString key = nameKey(name);
    if (m_names.contains(key) || m_barred.contains(key)) {
        turnAway(socket, QStringLiteral("The name ") + name.trimmed() + QStringLiteral(" is taken in this game"), name,
                 tr("the name is taken in this game"));
        return;
    }
    peer.joined = true;
    peer.name = name;
    --m_pending;
    m_names.insert(key);
    ++m_joinCount;
    emit listLineAdded(name + tr(" has joined the game"));
    emit joined(socket, name);
}

void PlayerServer::takeKey(int socket, Peer &peer, const QString &code)
{
    if (!peer.joined || peer.linked || !peer.key.isEmpty())
        return;
    peer.key = code;
    emit keyed(socket, code);
}

// The same student again: the name it joined with and the code it gave then.
// The new connection takes the player's number, name, records and total; an
// old connection still open (the network has not noticed yet) goes.
void PlayerServer::takeRejoin(int socket, const Protocol::Message &message)
{
    const QString key = nameKey(message.name);
    int target = 0;
    for (int s = 1; s <= socketCount() && target == 0; ++s) {
        const Peer &p = m_peers[s - 1];
        if (s != socket && p.joined && !p.linked && !p.closing && !p.left && nameKey(p.name) == key
            && p.key == message.code)
            target = s;
    }
    Peer *t = peer(target);
    if (joinsClosed()) {
        turnAway(socket, QStringLiteral("Sorry, this game is over"), message.name, tr("the game is over"));
        return;
    }
    if (!t || t->removed) {
        turnAway(socket, QStringLiteral("The name ") + message.name.trimmed() + QStringLiteral(" is taken in this game"),
                 message.name, tr("the name is taken in this game"));
        return;
    }
    if (t->channel) {
        MessageChannel *old = t->channel;
        t->channel = nullptr;
        old->disconnect(this);
        if (QTcpSocket *tcp = old->socket()) {
            tcp->disconnect(this);
            tcp->abort();
            tcp->deleteLater();
        }
    }
    Peer &source = m_peers[socket - 1];
    MessageChannel *channel = std::exchange(source.channel, nullptr);
    --m_pending;
    t = peer(target);
    t->channel = channel;
    t->away = false;
    // The question running now was not played by this connection.
    t->awaited = false;
    m_names.insert(key);
    wireChannel(target, channel);
    emit statusChanged(tr("Socket ") + Numbers::blankSigned(target) + tr(" is back: ") + t->name);
    emit listLineAdded(t->name + tr(" is back in the game"));
    deliver(*t, Protocol::rejoinedMessage(t->answer.total));
    emit returned(target);
}

void PlayerServer::turnAway(int socket, const QString &text, const QString &name, const QString &why)
{
    Peer *p = peer(socket);
    deliver(*p, Protocol::playerMessage(text, true));
    emit statusChanged(tr("%1 was turned away: %2").arg(name.trimmed(), why));
    closeGracefully(socket);
}

void PlayerServer::takeLinkAnswer(int socket, qint64 total, qint64 points, int choice)
{
    Peer *p = peer(socket);
    if (p && p->link && p->joined && !p->closing)
        takeAnswer(socket, *p, total, points, choice);
}

void PlayerServer::takeAnswer(int socket, Peer &peer, qint64 total, qint64 points, std::optional<int> choice)
{
    const QString problem = answerProblem(peer, total, points);
    if (!problem.isEmpty()) {
        // One note a question, so a flood of answers cannot flood the list.
        if (peer.questionNoted != peer.questionSent) {
            peer.questionNoted = peer.questionSent;
            emit listLineAdded(tr("Answer from ") + peer.name + tr(" ignored: ") + problem);
        }
        return;
    }
    peer.answer = AnswerRecord{socket, peer.name, peer.questionSent, points, total, choice, true};
    emit statusChanged(tr("Received answer from ") + Numbers::blankSigned(socket));
    emit listLineAdded(tr("Answer received from ") + Numbers::blankSigned(socket));
    emit answerArrived(socket);
}

QString PlayerServer::answerProblem(const Peer &peer, qint64 total, qint64 points) const
{
    const int question = peer.questionSent;
    if (question == 0)
        return tr("no question was sent yet");
    if (peer.answer.question == question)
        return tr("question %1 was answered already").arg(question);
    const qint64 held = peer.answer.total;
    const Scoring::PointsRange range = Scoring::pointsRange(Scoring::kindOf(question, m_questionCount), held);
    if (!range.contains(points))
        return tr("%1 points are not within %2 to %3").arg(points).arg(range.low).arg(range.high);
    if (total != held + points)
        return tr("the total %1 is not %2 + %3").arg(total).arg(held).arg(points);
    return {};
}

QList<AnswerRecord> PlayerServer::connectedAnswers() const
{
    QList<AnswerRecord> records;
    for (int s = 1; s <= socketCount(); ++s)
        if (isConnected(s) && m_peers[s - 1].answer.question > 0)
            records.append(m_peers[s - 1].answer);
    return records;
}

QList<PlayerEntry> PlayerServer::waitingPlayers() const
{
    QList<PlayerEntry> waiting;
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (p.joined && p.answer.question == 0 && isConnected(s))
            waiting.append(PlayerEntry{p.name, 0, 0, s});
    }
    return waiting;
}

QList<PlayerEntry> PlayerServer::awayPlayers() const
{
    QList<PlayerEntry> away;
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (p.away)
            away.append(PlayerEntry{p.name, p.answer.total, p.answer.inTime ? p.answer.points : 0, s});
    }
    return away;
}

bool PlayerServer::allAnswered() const
{
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (p.awaited && !p.answer.inTime && isConnected(s))
            return false;
    }
    return true;
}

void PlayerServer::clearAnswered()
{
    for (Peer &p : m_peers) {
        p.answer.inTime = false;
        p.awaited = false;
    }
}

void PlayerServer::sendQuestion(int question)
{
    const QByteArray message = Protocol::questionMessage(question);
    for (int s = 1; s <= socketCount(); ++s) {
        Peer &p = m_peers[s - 1];
        if (!isOpen(p) || p.closing)
            continue;
        if (!isConnected(s)) {
            closeSocket(s);
            continue;
        }
        if (!p.joined)
            continue;
        p.awaited = true;
        p.questionSent = question;
        deliver(p, message);
    }
}

void PlayerServer::sendToAll(const QByteArray &message)
{
    for (int s = 1; s <= socketCount(); ++s)
        if (m_peers[s - 1].joined && isConnected(s))
            deliver(m_peers[s - 1], message);
}

bool PlayerServer::sendTo(int socket, const QByteArray &message)
{
    return isConnected(socket) && deliver(m_peers[socket - 1], message);
}

void PlayerServer::closetcp()
{
    sendToAll(Protocol::endMessage());
    for (int s = 1; s <= socketCount(); ++s)
        closeGracefully(s);
}

void PlayerServer::checkConnections()
{
    closeOverdue();
    if (!m_connectionCheck || socketCount() == 0)
        return;
    int connected = 0;
    for (int s = 1; s <= socketCount(); ++s) {
        const Peer &p = m_peers[s - 1];
        if (!isOpen(p) || p.closing)
            continue;
        if (!isConnected(s))
            closeSocket(s);
        else if (p.joined)
            ++connected;
    }
    m_connectedCount = connected;
    // The blank before the count is the old screen's; %n lets a language say
    // "1 player" and "5 players" each in its own form.
    emit connectedCountChanged(connected, QLatin1Char(' ') + tr("%n Players connected", nullptr, connected));
}
