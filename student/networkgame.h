#pragma once

#include "announcementeffect.h"
#include "gamescreenengine.h"
#include "networkround.h"
#include "playlist.h"
#include "protocol.h"
#include "scoring.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class Reception;

// A network game on the game screen: each question the master announces is
// played from the countdown words to the answer message, followed by the
// leader announcement and the standings box. Every wait is a phase left by a
// tick or by an arrival; question and standings messages are never lost to
// the order in which they come: a question that arrives while the screen is
// busy starts as soon as the standings are shown.
class NetworkGame : public GameScreenEngine
{
    Q_OBJECT

public:
    enum class Phase {
        Idle,
        Countdown,            // the three countdown words
        Banner,               // "DO OR DIE!" before the wager
        Wager,                // the wager form is open
        Reading,              // the question is shown, answers not yet
        Answering,            // the counter runs
        Reveal,               // the correct answer alone, 2 to 3 s
        Sending,              // a short random pause before the answer message
        WaitingForStandings,
        Announcing,           // a leader announcement in go1
        Rows,                 // the standings rows, one each 0.1 s
        WaitingForQuestion,
    };

    static constexpr int ticksPerSecond = NetworkRound::ticksPerSecond;

    NetworkGame(Reception &reception, RandomSource &random, const TextMeasure &measure, QObject *parent = nullptr);

    // get_questions and the reading delay: general.txt and speed.txt of the
    // joined slot. False with a message for the player when either cannot be read.
    bool load(const QString &appFolder, const QString &gameFolder, const QString &playerName, QString *error);

    // The screen is ready: plays the question that has arrived.
    void begin();

    // The wager form has closed with this wager.
    void wagerDone(qint64 wager);

    // "End of game": once the standings on screen are drawn, the player
    // hears the end with their rank and total, and gameOver() follows.
    void endOfGame();
    // The connection to the master is lost: the game is paused until it
    // comes back; seconds waited so far.
    void masterAway(int secondsWaited);
    // The master took this player back: the total it holds counts from now on.
    void rejoined(qint64 total);

    Phase phase() const { return m_phase; }
    int numQuestions() const { return int(m_playList.questions.size()); }
    int currentQuestion() const { return m_question; }
    qint64 totalPoints() const { return m_totalPoints; }
    qint64 wager() const { return m_wager; }
    QString previousLeader() const { return m_previousLeader; }
    const QList<Protocol::StandingRecord> &ranked() const { return m_ranked; }
    const std::optional<AnnouncementEffect> &effect() const { return m_effect; }

signals:
    void answerReady(const QByteArray &message);
    void wagerRequested(qint64 totalPoints);
    // The game has ended and its end was said; the screen may close.
    void gameOver();

protected:
    void tickGame() override;

private:
    void enter(Phase phase);
    void arrivalsChanged();
    void startquestion(int question);
    void showQuestion();
    void startAnswering();
    void reveal();
    void sendAnswer();
    void announce();
    void drawNextRow();
    // The standings' summary for a screen reader: the player's rank and total.
    QString standingsWords() const;
    // "You are number 9 of 11 with 1100 points."
    QString rankWords() const;
    void finish();
    void playEffect();
    void effectEnded();
    const PlayListQuestion &current() const { return m_playList.questions[m_question - 1]; }
    Scoring::Kind kindOf(int question) const { return Scoring::kindOf(question, numQuestions()); }
    int elapsed() const { return m_now - m_questionStart; }

    Reception &m_reception;
    PlayList m_playList;
    QString m_pictureFolder;
    QString m_playerName;
    qint64 m_speed = 0;   // of speed.txt: how long questions are read
    Phase m_phase = Phase::Idle;
    int m_now = 0;
    int m_questionStart = 0;
    int m_wait = 0;
    int m_question = 0;
    quint64 m_questionSequence = 0;   // of the question in play
    quint64 m_standingsUsed = 0;
    qint64 m_totalPoints = 0;
    qint64 m_wager = 0;
    qint64 m_questionPoints = 0;
    QString m_previousLeader;
    QList<Protocol::StandingRecord> m_ranked;
    int m_rowsDrawn = 0;
    std::optional<AnnouncementEffect> m_effect;
    int m_animTick = 0;
    bool m_ending = false;
};
