#pragma once

#include "gamescreenengine.h"
#include "playlist.h"

#include <QString>
#include <QStringList>

class RandomSource;
class TextMeasure;

// A practice game on the game screen: the questions one after another, each
// read for 7 seconds, then answered against a counter that falls by 200
// every 1.5 seconds from 1000 (wrong answers go in the first half), then
// revealed for 3 seconds in the green answer box. The first answer ends the
// question at the next counter step. Scoring is local; wrong and unanswered
// questions are kept for the summary. There is no countdown, Super
// Countdown, wager, standings or announcement. Driven by tick() every 100 ms.
class PracticeSession : public GameScreenEngine
{
    Q_OBJECT

public:
    enum class State { Idle, Reading, Answering, Revealing, Over };

    static constexpr int ticksPerSecond = 10;
    static constexpr int counterTicks = 15;  // the practice Timer1: 1.5 s
    static constexpr int readingTicks = 7 * ticksPerSecond;
    static constexpr int revealTicks = 3 * ticksPerSecond;

    // questions in play order (already shuffled), of which numQuestions are
    // played; pictures are looked up in pictureFolder.
    PracticeSession(const PlayList &questions, int numQuestions, const QString &pictureFolder,
                    const QString &playerName, RandomSource &random, const TextMeasure &measure,
                    QObject *parent = nullptr);

    // The screen is ready: the first question.
    void start();

    State state() const { return m_state; }
    QString topic() const { return m_questions.title; }
    int numQuestions() const { return m_numQuestions; }
    int questionNumber() const { return m_index; }
    qint64 totalPoints() const { return m_totalPoints; }
    const QStringList &wrongList() const { return m_wrong; }

signals:
    // The last question has been revealed: the summary follows.
    void over();

protected:
    void tickGame() override;

private:
    void enter(State state);
    const PlayListQuestion &current() const { return m_questions.questions.at(m_index - 1); }
    bool isFirstHalf() const { return m_index <= m_numQuestions / 2; }
    void practicegame();
    void showAnswers();
    void practicegamesecondhalf();
    void endReveal();

    PlayList m_questions;
    int m_numQuestions;
    QString m_pictureFolder;
    State m_state = State::Idle;
    int m_wait = 0;  // ticks left of the reading time or the reveal
    int m_index = 0;
    qint64 m_totalPoints = 0;
    QStringList m_wrong;
};
