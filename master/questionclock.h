#pragma once

#include "playlist.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The master's question clock: one call of tick() a second drives the game.
// Every question takes one cycle: second 1 sends the question, the refresh
// second announces the next one, second 29 gathers the answers and sends the
// standings. The last question's second 1 holds the clock for six ticks (the
// students' wager), and the cycle after the last question ends the game.
// Waits are states: while the clock holds or waits for answers, tick() only
// counts the wait down, so the clock stands still for that time.
class QuestionClock : public QObject
{
    Q_OBJECT

public:
    // The second of the cycle that runs the standings step.
    static constexpr int standingsSecond = 29;
    // Ticks the clock stands still after sending the last question.
    static constexpr int lastQuestionHoldTicks = 6;
    // Ticks the standings step waits at most for answers still missing. At
    // "Slow" a student answers 27 to 31 seconds after the question message
    // (13 s of reading and countdown, 12 to 14 s of point counter on its free
    // running 2-second tick, a 2 to 3 s reveal and a send delay below 1 s),
    // while second 29 comes 28 s after it: the last answers come 3 s late,
    // and one second more covers a loaded network and lab machine.
    static constexpr int answerWaitTicks = 4;

    enum class PreviewColour { White, Yellow, Grey };

    // What the preview of the upcoming questions shows.
    struct Preview {
        int position = 1;
        QString text;  // empty past the last question
        PreviewColour colour = PreviewColour::White;
        bool skipTicked = false;
        bool skipVisible = false;
        QString picture;             // picture name, or "blank_picture"
        bool shown = false;          // shown from the first preview of question 1 on
    };

    // Which "&Game Play" items are enabled.
    struct Menus {
        bool pause = false;
        bool continueGame = false;
        bool advance = false;
        bool gotoLast = false;
    };

    explicit QuestionClock(QObject *parent = nullptr);

    // Asked at the standings step and by answersChanged(): true when every
    // player who was sent this question has answered it.
    void setAnswerCheck(std::function<bool()> allAnswered);

    // Game start: the questions in play order, the cycle length and the
    // refresh second's offset (already raised by 12).
    // A resumed game starts at firstQuestion.
    void start(const QList<PlayListQuestion> &questions, int cycleLength, int speedOffset, int firstQuestion = 1);
    // The clock stops for good (end of game).
    void stop();

    // One second of the clock.
    void tick();
    // An answer arrived or a player left: a waiting standings step may go on.
    void answersChanged();

    // Teacher controls.
    void pause();
    void continueGame();
    void advanceOneSecond();
    void advanceQuestion();     // "Advance Question -->"
    void advanceOneQuestion();  // "&Advance One Question"
    void jumpToLast();

    // The preview: the scroll position moved, the skip box was clicked.
    void setPreviewPosition(int position);
    void setSkip(bool ticked);

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    // The hold after the last question has been done.
    bool lastQuestionDone() const { return m_lastQuestionDone; }
    bool isHolding() const { return m_step == Step::Holding; }
    bool isWaitingForAnswers() const { return m_step == Step::Waiting; }
    int tickInCycle() const { return m_tick; }
    int gameSeconds() const { return m_gameSeconds; }
    int currentQuestion() const { return m_current; }
    int nextQuestion() const { return m_next; }
    int questionCount() const { return int(m_questions.size()); }
    int cycleLength() const { return m_cycleLength; }
    bool isSkipped(int question) const;

    // Texts and bars as the main screen shows them.
    QString gameTimeText() const { return m_gameTimeText; }
    QString questionNumberText() const { return m_questionNumberText; }
    QString timeLeftText() const { return m_timeLeftText; }
    QString nextQuestionText() const { return m_nextQuestionText; }
    double cycleProgress() const;  // progressbar
    double gameProgress() const;   // gameprogressbar
    int previewMinimum() const { return m_previewMinimum; }
    const Preview &preview() const { return m_preview; }
    Menus menus() const { return m_menus; }

    // "mm:ss" of a number of seconds.
    static QString minutesAndSeconds(int seconds);

signals:
    void questionDue(int question);
    void standingsDue();
    void gameOver();
    // "Advance Question -->" past the last question stops the connection check.
    void connectionCheckStopped();
    void statusChanged(const QString &status);
    // Any text, bar, menu or the preview changed.
    void changed();
    void previewPictureChanged(const QString &picture);

private:
    enum class Step { Ticking, Holding, Waiting };

    void finishTick();
    void finishStandings();
    void sendquestiontcp(int n);
    void questionbox(int p);
    void showpicture();
    void oneSecondStep();
    int firstUnskippedAfter(int n) const;
    QString nextQuestionIs(int n) const;
    void setStatus(const QString &status);

    QList<PlayListQuestion> m_questions;
    QList<bool> m_skip;  // by question number, one past the last as a guard
    std::function<bool()> m_allAnswered;

    Step m_step = Step::Ticking;
    int m_waitLeft = 0;
    bool m_running = false;
    bool m_paused = false;
    bool m_lastQuestionDone = false;
    int m_cycleLength = 20;
    int m_speedOffset = 0;
    int m_tick = 0;
    int m_progressTick = 0;
    int m_gameSeconds = 0;
    int m_current = 0;
    int m_next = 1;
    int m_previewMinimum = 1;
    Preview m_preview;
    Menus m_menus;

    QString m_gameTimeText;
    QString m_questionNumberText;
    QString m_timeLeftText;
    QString m_nextQuestionText;
};
