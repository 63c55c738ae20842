#pragma once

#include "protocol.h"
#include "scoring.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class GameFiles;
class MessageChannel;
class QTcpSocket;

// One simulated student on the wire: joins with its name, plays every
// question message as the student program would (the same waits, the same
// scoring, the answer message at the same moment), keeps its total, and
// checks what the master sends: question numbers once each and in order,
// one standings message after each question, and in it its own record equal
// to what it reported or, when the master sent only the top records and it
// is below them, records in rank order that all rank at least as high. Driven by tick(); all waits are
// deadlines in GameClock milliseconds, scaled by the game's time scale.
class SimulatedPlayer : public QObject
{
    Q_OBJECT

public:
    struct Behaviour {
        double delayMinSeconds = 2;   // after the answers appear
        double delayMaxSeconds = 10;
        double rightProbability = 0.7;
        double wagerShare = 1.0;      // of the total, typed in the wager form
    };

    enum class State { Idle, Connecting, Joined, Ended, Removed, Failed };

    // A refused connection is tried again: the slot files may announce the
    // game a moment before the master listens.
    static constexpr int connectAttempts = 10;
    static constexpr int retryMs = 500;  // network time, not game time
    // The master sends at most this many standings records, the best first.
    static constexpr int sentRecords = 50;

    struct SentAnswer {
        int question = 0;
        Scoring::Choice choice = Scoring::Choice::None;
        qint64 points = 0;
        qint64 total = 0;
    };

    SimulatedPlayer(const QString &name, const Behaviour &behaviour, GameFiles *files, QObject *parent = nullptr);
    ~SimulatedPlayer() override;

    void connectTo(const QString &host, quint16 port);
    // Does what is due by nowMs (GameClock::elapsedMs()).
    void tick(qint64 nowMs);

    QString name() const { return m_name; }
    State state() const { return m_state; }
    bool isDone() const { return m_state == State::Ended || m_state == State::Removed || m_state == State::Failed; }
    qint64 total() const { return m_total; }
    qint64 joinedAtMs() const { return m_joinedAtMs; }
    const QList<SentAnswer> &answers() const { return m_answers; }
    // Question numbers in the order they arrived.
    const QList<int> &questions() const { return m_questions; }
    int standingsCount() const { return m_standingsCount; }
    const QStringList &messages() const { return m_messages; }
    // Faults seen on the wire; notes are remarks that are no fault.
    const QStringList &problems() const { return m_problems; }
    const QStringList &notes() const { return m_notes; }
    void addProblem(const QString &problem) { m_problems.append(problem); }

    // What it sent and received, in one line.
    QString summary() const;

signals:
    void questionReceived(int number);
    void answered(int question, Scoring::Choice choice);
    void standingsReceived(int afterQuestion, const QString &longLine);
    void done();

private:
    // The question being played, planned when its message arrives.
    struct Round {
        int question = 0;
        qint64 points = 0;
        Scoring::Choice choice = Scoring::Choice::None;
        qint64 sendAtMs = 0;
    };

    void joinGame();
    void messageArrived(const QString &text);
    void questionArrived(int number);
    void standingsArrived(const QString &longLine);
    void checkStandingsAfterQuestion();
    void checkOwnRecord(const QString &longLine);
    // What a player below the top records checks of a long line.
    struct TopRecords {
        QString longLine;
        int count = 0;
        bool ordered = true;      // highest total first
        qint64 lowestTotal = 0;   // of the last record
    };
    static const TopRecords &topRecords(const QString &longLine);
    // The records of the long line that carry this player's name.
    QList<Protocol::StandingRecord> ownRecords(const QString &longLine) const;
    void sendAnswer();
    void connectionLost();
    void socketError(QAbstractSocket::SocketError error);
    void finish(State state);
    Round plan(int question);
    qint64 scaledMs(double designMs) const;

    QString m_name;
    Behaviour m_behaviour;
    GameFiles *m_files;
    QTcpSocket *m_socket = nullptr;
    MessageChannel *m_channel = nullptr;
    State m_state = State::Idle;
    QString m_host;
    quint16 m_port = 0;
    int m_attempts = 0;
    qint64 m_retryAtMs = -1;
    qint64 m_joinedAtMs = -1;
    qint64 m_total = 0;
    bool m_playing = false;  // a question is under way, its answer not yet sent
    Round m_round;
    QList<SentAnswer> m_answers;
    QList<int> m_questions;
    int m_standingsCount = 0;
    int m_standingsSinceQuestion = 0;
    QStringList m_messages;
    QStringList m_problems;
    QStringList m_notes;
};
