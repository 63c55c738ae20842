#pragma once

#include "scripteddialogs.h"
#include "protocol.h"
#include "scriptedstudent.h"
#include "standings.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class GameServerView;
class Master;
class PlayersEngine;
class QListWidget;

// One lesson's game on loopback, from the teacher's first click to the freed
// slot, at the "Slow" answer time: a temporary installation holding a sample
// question file of the distribution, the real master console with its game
// server (its windows driven in this process), simulated players in this
// process and in the players program, and a person at a real student window.
// During question 2 the teacher sends a message to the student and to one
// simulated player, and a players program with one player is killed; during
// question 3 the teacher removes another simulated player. What every side
// saw is kept for the tests.
class LabGame : public QObject
{
    Q_OBJECT

public:
    static constexpr int questionCount = 6;
    static constexpr int superCountdown = questionCount / 2 + 1;
    static constexpr int simulatedInProcess = 4;
    static constexpr int messagedPlayer = 1;  // index of the simulated player who gets a message
    static constexpr int removedPlayer = 2;   // index of the one removed
    static constexpr int messageQuestion = 2; // also the question during which one player drops
    static constexpr int removalQuestion = 3;
    static const QString studentName;
    static const QString dropperName;
    static const QStringList programNames;  // the players program that plays the whole game
    static const QString studentMessage;
    static const QString playerMessage;
    static const QString removalMessage;

    // The master at one standings step, right after it.
    struct Step {
        int question = 0;
        QMap<int, int> answersArrived;  // socket -> answer messages the master had received
        QSet<int> connected;            // sockets connected at the step
        QList<PlayerEntry> entries;     // the master's ranking
        QStringList list;               // its player list
    };

    struct Reported {
        qint64 total = 0;
        qint64 points = 0;
    };

    LabGame();
    ~LabGame() override;

    // Plays the whole game; false, with what did not come, when it got stuck.
    bool play(QString *why);

    QString folder() const { return m_dir.path(); }
    // Where the master keeps the game's results.
    QString resultsFolder() const { return m_dir.filePath(QStringLiteral("results")); }
    GameServerView &view() { return *m_view; }
    PlayersEngine &players() { return *m_players; }
    ScriptedStudent &student() { return *m_student; }
    ScriptedDialogs &dialogs() { return m_dialogs; }

    // The answers a player is known to have sent, in order; none for the
    // players of the program, whose sending the test does not see.
    std::optional<QList<Reported>> reported(const QString &name) const;
    // Names of the simulated players in this process.
    QStringList simulatedNames() const;

    // What was kept.
    QByteArray speedFile;                                // speed.txt as the setup wrote it
    int cycleLength = 0;                                 // of the started game, in seconds
    QMap<QString, int> sockets;                          // joined name -> socket number
    QList<int> questionsSent;                            // by the master's clock
    QStringList statuses;                                // the master's status line, every text
    QList<Step> steps;
    QMap<QString, QMap<int, QString>> standingsReceived; // simulated player -> question -> long line
    QStringList listAfterRemoval;
    QString resultsTitle;
    QStringList results;                                 // the results window's lines
    QMap<int, QString> spreads;                          // question -> what the spread panel said after its step
    QList<QStringList> byQuestion;                       // the results window's view by question, row by row
    bool programEnded = false;
    QMap<QString, QByteArray> slotFiles;                 // after the run: file name -> bytes
    int programExitCode = -1;
    QString programOutput;
    QProcess::ExitStatus dropperExit = QProcess::NormalExit;

private:
    bool setUpMaster(QString *why);
    QListWidget *playerList() const;
    bool startPlayers(QString *why);
    void recordStep();
    bool sendMessage(const QString &name, const QString &text, bool remove, QString *why);
    bool waitFor(const std::function<bool()> &condition, int timeoutMs, const QString &what, QString *why);
    QProcess *startProgram(const QStringList &names, const QString &delayMax);

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Master> m_master;
    GameServerView *m_view = nullptr;
    std::unique_ptr<PlayersEngine> m_players;
    QTimer m_playersTimer;
    std::unique_ptr<ScriptedStudent> m_student;
    std::unique_ptr<QProcess> m_program;
    std::unique_ptr<QProcess> m_dropper;
    QMap<int, int> m_answersArrived;
};
