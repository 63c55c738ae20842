#pragma once

#include "gamestate.h"
#include "playlist.h"
#include "protocol.h"
#include "questionround.h"
#include "randomsource.h"
#include "scoring.h"
#include "wager.h"
#include "webmessage.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <unordered_map>

class PlayerServer;
class WebLink;

// The browser players of one game. A browser player is a player of the game
// server like a desktop student; this is where its page's messages become the
// game server's and back. A page never scores itself: the master runs the
// player's question round (the student's own QuestionRound and scoring
// rules), takes each choice at the moment it arrives, reveals the right
// answer only when the counter has run out, and reports the player's answer
// to the game server as a student would. A page learns nothing before its
// player may see it.
//
// A joined page gets a token; with it, and only with it, a new page (a reload,
// a phone that slept) takes the player's place again with its socket number,
// list line and total. Before the game starts, a page that went away and is
// not back within lobbyGraceMs leaves the game and frees its name, and one
// address holds at most maxAwayPerAddress such players (a flood of pages
// that join and close leaves no crowd of names behind). Once the game runs,
// a player who went away may come back at any time.
//
// The last question's wager is taken as the page sends it while it is typed;
// the latest that arrived before the answers appear is the player's wager.
class WebGame : public QObject
{
    Q_OBJECT

public:
    // Long enough for a phone that locks its screen for a moment, or a page
    // reloaded, to come back under its name. A network interval, not a game
    // one: it does not follow the time scale.
    static constexpr int lobbyGraceMs = 45000;
    static constexpr int maxAwayPerAddress = 10;

    WebGame(PlayerServer &players, QObject *parent = nullptr);
    ~WebGame() override;

    // The game started: the questions in play order, the answer time
    // (speed.txt's value) and where the pictures are.
    void start(const PlayList &playList, int speedValue);
    // The game's state as the game server reports it: once the game has
    // ended no round runs any more and the timer stops.
    void followState(GameState state);
    bool isTicking() const { return m_timer.isActive(); }

    // A new page: a player of the game server from now on. The game reads
    // what the page says and makes the page's messages of what the game
    // server sends it.
    void attach(WebLink &link);

    // The 100 ms step of every running question round (the timer's slot).
    void tick();

    // Tests use a short grace.
    void setLobbyGraceMs(int ms) { m_lobbyGraceMs = ms; }

private:
    struct Player {
        QString token;
        QString name;
        QPointer<WebLink> link;
        int question = 0;  // the latest question it was sent
        std::unique_ptr<QuestionRound> round;
        Scoring::Counter counter;  // of the running round
        qint64 ticks = 0;       // 100 ms ticks the round has had
        std::array<bool, 5> shown{};  // answers the page shows
        qint64 wager = 0;
        bool wagerTaken = false;
        bool revealed = false;
        qint64 points = 0;
        qint64 total = 0;      // after the reveal
        int chosen = 0;        // the position chosen, 0 for none
        qint64 reportAtMs = -1;  // when its answer goes to the game server
        QHostAddress address;    // where its page joined from
        qint64 awaySinceMs = -1;  // went away before the game started
    };

    void pageSaid(WebLink &link, const WebMessage::Incoming &message);
    // The page's message for a protocol text the game server sends this
    // player; empty when the page needs none.
    QByteArray toPage(WebLink &link, const QByteArray &protocolMessage);
    void joined(int socket, const QString &name);
    void linkClosed(int socket);
    void dropFromLobby(int socket);
    void rejoin(WebLink &link, const QString &token);
    void choose(WebLink &link, int position);
    void takeWager(WebLink &link, qint64 entry);
    void beginQuestion(int question);
    void openRound(int socket, Player &player);
    void sendRemovals(Player &player);
    // The player's token is spent: it cannot come back as itself.
    void spendToken(Player &player);
    void reveal(int socket, Player &player);
    void report(int socket, Player &player);
    Player *playerOf(const WebLink &link);
    // Past the lobby: the game runs, is paused or has ended.
    bool started() const { return isInPlay(m_state) || m_state == GameState::Ended; }
    Scoring::Kind kind() const;
    // The page's view of the running question for a player who gets it now.
    QByteArray questionJson(int socket) const;
    // The question's message without the per-page numbers.
    QByteArray questionBase() const;
    QByteArray joinedJson(int socket, const Player &player) const;
    QByteArray openJson(const Player &player) const;
    static QString newToken();

    PlayerServer &m_players;
    PlayList m_playList;
    int m_speed = 2000;
    int m_lobbyGraceMs = lobbyGraceMs;
    GameState m_state = GameState::Waiting;
    RandomSource m_random;
    QTimer m_timer;
    std::unordered_map<int, Player> m_web;  // by socket number
    QHash<QString, int> m_tokens;                // token to socket number
    QHash<int, QPointer<WebLink>> m_attached;    // pages that have not joined yet
    int m_question = 0;
    qint64 m_questionStartMs = 0;
    // The latest message of the game server to the pages, and what it says.
    std::pair<QByteArray, Protocol::Message> m_lastProtocol;
    // The question number and its message without the per-page numbers.
    mutable std::pair<int, QByteArray> m_questionText{-1, {}};
    qint64 m_appearMs = 0;  // answers appear at this moment (monotonic ms)
    bool m_open = false;
    // The totals of every player in the latest standings (not only the
    // records sent): a page's rank and class size.
    QList<qint64> m_classTotals;
};
