#pragma once

#include "gameserver.h"
#include "gameservertimer.h"
#include "playlist.h"

#include <QObject>
#include <QPointer>

class Master;
class Playercomm;
class ResultsPrintForm;

// Binds the game server to the main screen: listens when the game is set up,
// runs the question clock when it is started, drives the clock's labels,
// bars, preview and "&Game Play" items, fills the player list, opens the
// player message window on a double click, and ends the game with the
// results window. The window's timers only call the engines' ticks.
class GameServerView : public QObject
{
    Q_OBJECT

public:
    explicit GameServerView(Master &master);

    GameServer &server() { return m_server; }
    ResultsPrintForm *resultsWindow() const;
    Playercomm *playerMessageWindow() const;

    // "E&xit": ends the game, asking first once a player has joined.
    void quitgame();
    // Tells the players, empties the slot files, offers the results; frees
    // the slot and ends the run unless the results window stays open.
    void endofgame();
    // The player message window for the entry at this position of the player list.
    void openPlayercomm(int row);

    // The clock's and the connection check's ticks (the timers' slots).
    void sendquestion();
    void chktcpconnections();

private:
    void listen(quint16 port);
    void startGame(const PlayList &playList, int cycleLength, int speedOffset);
    void showClock();
    void showPreviewPicture(const QString &picture);
    void myloadpicture(const QString &path);
    void showResults();
    // Writes the results file of a game that had players; says where, or why not.
    void saveResults();

    Master &m_master;
    GameServer m_server;
    GameServerTimer m_sendquestion;
    GameServerTimer m_chktcpconnections;
    QString m_pictureFolder;
    QPointer<ResultsPrintForm> m_results;
    QPointer<Playercomm> m_playercomm;
    QString m_resultsFile;   // where the results were written
    QString m_resultsError;  // why they were not
};
