#pragma once

#include "gamefinder.h"
#include "networksettings.h"
#include "playersoptions.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class GameFiles;
class SimulatedPlayer;

// Runs a group of simulated players through one game: waits for a game in
// the slot files, connects the players (a batch a tick, so that a thousand
// do not all knock at once), prints a progress line per question and, when
// every player is done, a report per player and the cross checks: every
// player got every question sent after it joined, once and in order, and
// the same standings as the others. Driven by tick() from a timer.
class PlayersEngine : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Searching, Playing, Finished };

    // Exit codes of the program.
    static constexpr int exitOk = 0;
    static constexpr int exitProblems = 1;  // the game ran, but something was lost or wrong
    static constexpr int exitNoGame = 2;    // no game to join, or its files could not be read

    static constexpr int connectBatch = 50;
    static constexpr int tickMs = 50;  // design interval of the driving timer
    // The driving timer's shortest real interval, whatever the time scale.
    // Every turn of the event loop looks at every player's socket, so at a
    // fast scale a 2.5 ms tick made the program scan thousands of sockets 400
    // times a second; 10 ms still times each answer within a few hundredths
    // of the answer window.
    static constexpr int shortestTickMs = 10;

    explicit PlayersEngine(const PlayersOptions &options, QObject *parent = nullptr);
    ~PlayersEngine() override;

    void start();
    void tick();

    State state() const { return m_state; }
    int exitCode() const { return m_exitCode; }
    const GameFinder::Game &game() const { return m_game; }
    const QList<SimulatedPlayer *> &players() const { return m_players; }
    // One line per player and a closing line; complete once finished.
    const QStringList &report() const { return m_report; }

signals:
    void progress(const QString &line);
    void finished(int exitCode);

private:
    struct Tally {
        int received = 0;
        int right = 0;
        int wrong = 0;
        int none = 0;
        int standings = 0;
        qint64 firstNs = 0;     // first and last receipt, monotonic clock
        qint64 lastNs = 0;
        QString longLine;       // the first standings seen after the question
        QString standingsDiffer;
        bool printed = false;
    };

    void search();
    void startPlaying();
    void questionReceived(int number);
    void answered(int question, Scoring::Choice choice);
    void standingsReceived(SimulatedPlayer *player, int afterQuestion, const QString &longLine);
    void playerDone();
    void printUpTo(int question);
    QString progressLine(int question, const Tally &tally) const;
    void crossCheck();
    void finish(int exitCode, const QString &closing);
    void setState(State state);

    PlayersOptions m_options;
    State m_state = State::Idle;
    GameFinder::Game m_game;
    NetworkSettings::Endpoint m_master;  // where the game's master listens
    std::unique_ptr<GameFiles> m_files;
    QList<SimulatedPlayer *> m_players;
    int m_connected = 0;
    qint64 m_searchDeadlineMs = 0;
    qint64 m_nextSearchMs = 0;
    qint64 m_firstQuestionMs = -1;
    QMap<int, Tally> m_tallies;
    int m_exitCode = exitOk;
    QStringList m_report;
};
