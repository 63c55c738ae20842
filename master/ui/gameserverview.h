#pragma once

#include "gameserver.h"
#include "unfinishedgame.h"
#include "gameservertimer.h"
#include "networksettings.h"
#include "playlist.h"
#include "webgame.h"
#include "webserver.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class Master;
struct GameEnd;
class Playercomm;

// Connects the game server to the main screen: listens when the game is set
// up (before game.txt is written, so that it can name the port), runs the
// question clock when it is started and shows it on the clock panel and the
// "&Game Play" items, fills the player list, opens the player message window
// on a double click, and hands the end of the game to the main screen. The
// timers only call the engines' ticks.
class GameServerView : public QObject
{
    Q_OBJECT

public:
    GameServerView(Master &master, QObject *parent = nullptr);

    GameServer &server() { return m_server; }
    // Made when first needed (the game is set up): the HTTP and WebSocket
    // server costs the master's start-up its TLS set-up otherwise.
    WebServer &webServer();
    Playercomm *playerMessageWindow() const;

    // "E&xit": ends the game, asking first once a player has joined.
    void quitgame();
    // Tells the players and stops the clock; the main screen empties the
    // slot files and offers the results.
    void endofgame();
    // The player message window for the entry at this position of the player list.
    void openPlayercomm(int row);

    // "&Resume" of an unfinished game: the same port (and the browsers'
    // port), the slot taken again, the players away until they come back,
    // and the clock at the question that was running, played again from
    // its start. Nothing happens, after telling the teacher, when the port
    // or the slot cannot be had; the journal stays.
    void resumeGame(const UnfinishedGame &unfinished);

    // The system asks the master to stop (a logout, a shutdown): the game
    // ends as "E&xit" ends it, without asking; a running game is kept in its
    // journal as unfinished and its players are not told the end, so that
    // they wait for it to be resumed.
    void stopForSystem();
    // The running game's journal.
    const GameJournal &journal() const { return m_journal; }

    // The clock's and the connection check's ticks (the timers' slots).
    void sendquestion();
    void chktcpconnections();

    // Opens the listener for the set-up game on the first of ports that can
    // be had and starts the connection check. Returns the port; nothing, after
    // telling the teacher what to do, when every port was refused.
    std::optional<quint16> listen(const QList<quint16> &ports = NetworkSettings::listenPorts());

private:
    // The browser students' page and socket, beside the game's port.
    void listenForBrowsers();
    void startGame(const PlayList &playList, int cycleLength, int speedOffset);
    // Opens the game's journal and writes what the game has so far.
    void openJournal(const PlayList &playList);
    // Writes the results file of a game that had players into end; says
    // where, or why not.
    void saveResults(GameEnd &end);

    Master &m_master;
    GameServer m_server;
    WebGame m_webGame{m_server.players()};
    std::unique_ptr<WebServer> m_web;
    // Children of the view under their names, so a test may stop them and tick by hand.
    GameServerTimer m_sendquestion;
    GameServerTimer m_chktcpconnections;
    QPointer<Playercomm> m_playercomm;
    QString m_gameTitle;  // the running game's title with its slot digit
    GameJournal m_journal;
    quint16 m_webFirstPort = 0;  // a resumed game's browser port; 0: the usual
};
