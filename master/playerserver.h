#pragma once

#include "answerrecord.h"
#include "gamestate.h"
#include "playerlink.h"
#include "protocol.h"
#include "standings.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <deque>
#include <vector>

class MessageChannel;
class QTcpServer;
class QTimer;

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
//
// The master believes no number it is sent: an answer counts once per
// question, only after that question was sent to the player (a late one still
// counts until the next question is sent), its points must lie within what
// the question allows and its total must be the total held for the player
// plus those points. Anything else is ignored and noted in the player list.
//
// Only joined players are in the game: a connection that has not joined
// within joinLimitMs is closed, and until it joins it receives no game
// message and is not counted. The limit counts joined players; a join past
// it, under a name already in the game, or after the game has ended, is
// turned away with a player message carrying the removal flag, which the
// student shows before it ends.
class PlayerServer : public QObject
{
    Q_OBJECT

public:
    // Joined players at most, unless set otherwise. As many connections
    // may wait for their join; past that the one that waited longest goes.
    static constexpr int defaultMaxConnections = 2000;
    // A student sends its join the moment its connection stands, so a few
    // seconds cover a slow lab network. A network limit, not a game
    // interval: it does not follow the time scale.
    static constexpr int joinLimitMs = 5000;
    // How long the last bytes to a player ("End of game", a turned-away
    // player's message) may take to leave before the socket is dropped.
    static constexpr int closeGraceMs = 1000;

    explicit PlayerServer(QObject *parent = nullptr);
    ~PlayerServer() override;

    // Starts listening. A listener already open stays as it is, with its
    // players (a second setup in the same run keeps the joined students).
    bool listen(const QHostAddress &address, quint16 port);
    // A player on a link of its own (a browser): numbered, limited and
    // counted like an accepted connection. The caller keeps the link alive
    // until it is closed; returns its socket number.
    int addLink(PlayerLink *link);
    // A returning player: the pending link of socket from becomes the link of
    // the joined link player of socket to, which keeps its number, name,
    // records and total. The caller has checked that it may. False, and
    // nothing changes, when to is no such player, has ended or its name was
    // taken meanwhile.
    bool takeOver(int from, int to);
    // A player of an earlier run of this game (a resumed game), away until
    // it comes back with its code; without a code it has left. It takes the
    // given socket number, which must be above every number given out so far.
    void addAway(int socket, const QString &name, const QString &key, bool browser, qint64 total);
    // The code a desktop player joined with (empty: none).
    QString key(int socket) const;

    // The teacher removed the player: it does not return on another link.
    // A link player's name stays taken for the rest of the game (a removed
    // browser player could otherwise come straight back under it); a
    // desktop player's name is free again.
    void markRemoved(int socket);
    // A link player away before the game started, that did not come back
    // in time: it leaves the game for good (left() follows) and its name is
    // free again. Nothing happens to a player who is not away.
    void dropAway(int socket);
    void setMaxConnections(int count) { m_maxConnections = count; }
    void setJoinLimitMs(int ms) { m_joinLimitMs = ms; }
    // The number of questions in play: the last one is the wager question.
    void setQuestionCount(int count) { m_questionCount = count; }
    bool isListening() const;
    quint16 serverPort() const;
    QString errorString() const;

    // The highest socket number given out so far.
    int socketCount() const { return int(m_peers.size()); }
    int joinCount() const { return m_joinCount; }
    // Joined players whose connection is open.
    int joinedOpenCount() const { return int(m_names.size()); }
    // Established and not yet closed (or closing).
    bool isConnected(int socket) const;
    // The running total the master holds for the player: the one of its
    // latest answer that counted.
    qint64 heldTotal(int socket) const;
    // The name the socket joined with; empty before its join.
    QString joinedName(int socket) const;
    // The player's latest answer that counted; question 0 before the first.
    AnswerRecord answer(int socket) const;
    // A browser's player, whose link tells the position it chose, and the
    // latest question it was sent.
    bool isLinkPlayer(int socket) const;
    int questionSent(int socket) const;
    // Its wire text; empty before the first answer.
    QString answerRecord(int socket) const;
    bool hasAnswered(int socket) const;
    // A link player's answer as its link took it, with the position chosen:
    // checked and counted as an answer message from a desktop student is.
    void takeLinkAnswer(int socket, qint64 total, qint64 points, int choice);

    // The answers of the connected sockets in socket order (the standings' input).
    QList<AnswerRecord> connectedAnswers() const;
    // Connected players who joined and have not answered any question yet.
    QList<PlayerEntry> waitingPlayers() const;
    // Link players away at the moment, who may still come back: their
    // held total, and the points of their answer since the last standings
    // step (0 when none came).
    QList<PlayerEntry> awayPlayers() const;
    // True when every connected player who was sent the present question has
    // answered since the last standings step.
    bool allAnswered() const;
    // After the standings step: nobody has answered the next question yet.
    void clearAnswered();

    // The question message to every joined player; a socket that is no
    // longer connected is closed.
    void sendQuestion(int question);
    // To every connected joined player.
    void sendToAll(const QByteArray &message);
    // To one socket; false when it is not connected.
    bool sendTo(int socket, const QByteArray &message);
    // "End of game" to every joined player, then every socket is closed
    // gracefully: the bytes leave before the connection ends. A peer that
    // does not take them within closeGraceMs is dropped.
    void closetcp();
    // The game's state, as the game server reports it. Once the game has
    // ended every join is turned away with "Sorry, this game is over",
    // desktop and browser alike, while the master still shows its results.
    void followState(GameState state) { m_gameState = state; }
    bool joinsClosed() const { return m_gameState == GameState::Ended; }

    // The once-a-second connection check (chktcpconnections). Connections
    // that have not joined in time are closed whenever it runs; the count of
    // players connected is made only while the check is on.
    void setConnectionCheck(bool on) { m_connectionCheck = on; }
    bool connectionCheck() const { return m_connectionCheck; }
    void checkConnections();
    // Joined players connected at the last connection check.
    int connectedCount() const { return m_connectedCount; }

signals:
    void joined(int socket, const QString &name);
    // A desktop student gave the code it can come back with.
    void keyed(int socket, const QString &code);
    // A player came back on a new connection under its number (rejoin).
    void returned(int socket);
    void answerArrived(int socket);
    // A socket was closed: the peer left, vanished or stopped reading.
    void socketClosed(int socket);
    // A joined link player left and cannot come back (it broke the rules,
    // was removed, or was dropped while away before the game).
    void left(int socket);
    void statusChanged(const QString &status);
    // A line for the player list ("... has joined the game", "Answer received from ...").
    void listLineAdded(const QString &line);
    // " 3 Players connected"
    void connectedCountChanged(int count, const QString &text);

private:
    struct Peer {
        MessageChannel *channel = nullptr;  // null once closed
        QPointer<PlayerLink> link;          // instead of a channel; null once closed
        bool linked = false;                // a link player, now or before
        bool away = false;                  // lost its link, may return: its name stays taken
        bool removed = false;               // removed by the teacher: never returns
        bool left = false;                  // dropped while away: never returns
        QString name;                       // the joined name
        QString key;                        // a desktop student's code: it may come back with it
        AnswerRecord answer;                // its latest that counted
        bool joined = false;
        bool awaited = false;  // was sent the present question after joining
        bool closing = false;  // turned away or told the end: only its last bytes still go
        qint64 sinceMs = 0;    // connected, or, closing, told to close
        int questionSent = 0;  // the latest question sent to the player
        int questionNoted = -1;    // the question of its latest ignored answer noted in the list
    };

    void acceptConnections();
    void messageArrived(int socket, const QString &text);
    void takeJoin(int socket, Peer &peer, const QString &name);
    void takeKey(int socket, Peer &peer, const QString &code);
    void takeRejoin(int socket, const Protocol::Message &message);
    // The channel's messages and closing reach this server as socket's.
    void wireChannel(int socket, MessageChannel *channel);
    void takeAnswer(int socket, Peer &peer, qint64 total, qint64 points, std::optional<int> choice);
    // Why an answer cannot count, or empty when it can.
    QString answerProblem(const Peer &peer, qint64 total, qint64 points) const;
    // Sends the player text (English on the wire) and tells the teacher,
    // in the master's language, whom the master turned away and why.
    void turnAway(int socket, const QString &text, const QString &name, const QString &why);
    void closeGracefully(int socket);
    void closeSocket(int socket);
    void closeOverdue();
    bool isPending(const Peer &peer) const { return isOpen(peer) && !peer.joined && !peer.closing; }
    static bool isOpen(const Peer &peer) { return peer.channel || peer.link; }
    static bool deliver(Peer &peer, const QByteArray &message);
    // Counts a new connection in, making room among the waiting ones; returns its number.
    int admit();
    Peer *peer(int socket);
    const Peer *peer(int socket) const;
    static bool isPlainName(const QString &name);
    // Names are compared without regard to case or surrounding blanks.
    static QString nameKey(const QString &name);

    QTcpServer *m_server;
    std::vector<Peer> m_peers;  // socket s at index s - 1
    std::deque<int> m_pendingOrder;  // sockets in the order they connected, joined or not
    QSet<QString> m_names;           // keys of the joined players whose connection is open
    QSet<QString> m_barred;          // keys of link players the teacher removed
    QTimer *m_closeTimer;
    int m_pending = 0;
    int m_maxConnections = defaultMaxConnections;
    int m_joinLimitMs = joinLimitMs;
    int m_questionCount = 0;
    int m_joinCount = 0;
    int m_connectedCount = 0;
    bool m_connectionCheck = false;
    GameState m_gameState = GameState::SetUp;
};
