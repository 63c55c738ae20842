#pragma once

#include "gameresults.h"
#include "gamejournal.h"
#include "gamestate.h"
#include "playerserver.h"
#include "questionclock.h"
#include "standings.h"

#include <QObject>
#include <QStringList>

#include <optional>

// The master's game server: the player connections, the question clock and
// the standings, wired into one game. Windows drive it with the clock's and
// the connection check's ticks and the teacher's controls, and show what it
// reports; everything runs on the one event thread.
class GameServer : public QObject
{
    Q_OBJECT

public:
    explicit GameServer(QObject *parent = nullptr);

    PlayerServer &players() { return m_players; }
    QuestionClock &clock() { return m_clock; }
    const Standings &standings() const { return m_standings; }
    // What every player did with every question, kept at each standings step.
    const GameResults &results() const { return m_results; }

    // Set-up: listening for players (a listener already open stays open).
    bool listen(const QHostAddress &address, quint16 port);
    // Set-up on the first of ports that can be had, so a port the system
    // refuses (1001 to a user who is not root) never stops the game. Returns
    // the port listened on (an open listener keeps its own), or nothing with
    // one line per refused port in refusals ("port 1001: <reason>").
    std::optional<quint16> listenOnFirst(const QHostAddress &address, const QList<quint16> &ports,
                                         QStringList *refusals = nullptr);

    // Game start: the questions in play order, the cycle length and the
    // refresh second's offset. The connection check goes on.
    void start(const QList<PlayListQuestion> &questions, int cycleLength, int speedOffset);
    // A game resumed from its journal: its players away until they come
    // back (the removed ones never), its results and standings as counted,
    // and the clock at the question after the last one counted; the one
    // that was running is played again from its start.
    void resume(const GameJournal::Game &game, int cycleLength, int speedOffset);
    // Where the game stands; stateChanged() reports each change.
    GameState state() const { return m_state; }
    // Started and not yet ended.
    bool isRunning() const { return isInPlay(m_state); }

    // The server's part of the end of game: the connection check off, no
    // more joins, "End of game" to every player, the clock stopped. Returns
    // whether the game was running.
    bool endGame();

    // The standings step of second 29: the long line of every player's
    // answer and the ranking; one standings message of the top records to
    // every player; then the results and the player list (every player); then
    // nobody has answered the next question.
    void standingsStep();

    // A player message (sendthemessage): with remove, the player of this
    // socket leaves the table, wherever the standings have put it meanwhile,
    // and the list shows the rest in the removal layout. False when the
    // socket is no longer connected (the message could not be sent).
    bool sendthemessage(int socket, const QString &text, bool remove);

    // Where each standings step, join and removal is written as it happens
    // (nullptr: nowhere). The caller owns it and keeps it open for the game.
    void setJournal(GameJournal *journal) { m_journal = journal; }

signals:
    void statusChanged(const QString &status);
    // The player list: one line added, or all lines replaced.
    void listLineAdded(const QString &line);
    void listReplaced(const QStringList &lines);
    // The standings step of this question has counted its answers in
    // results(): how the class answered it can be shown.
    void questionCounted(int question);
    void gameOver();
    void stateChanged(GameState state);

private:
    void playerLeft(int socket);
    void journalStep(int question, const QList<PlayerEntry> &away);
    void setState(GameState state);

    PlayerServer m_players;
    QuestionClock m_clock;
    Standings m_standings;
    GameResults m_results;
    GameJournal *m_journal = nullptr;
    GameState m_state = GameState::SetUp;
};
