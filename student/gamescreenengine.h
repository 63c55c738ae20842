#pragma once

#include "drawop.h"
#include "gameview.h"
#include "questionround.h"

#include <QObject>

class RandomSource;
class TextMeasure;

// The engine behind the game screen student: what it shows (view()), what
// is drawn into the announcement box go1 and the standings box standbox, and
// what the player's clicks and keys do. The network game and the practice
// game are the two kinds; the window drives either with tick() every 100 ms.
class GameScreenEngine : public QObject
{
    Q_OBJECT

public:
    // A click on a strip shows its press for this many ticks.
    static constexpr int pressTicks = 2;

    GameScreenEngine(RandomSource &random, const TextMeasure &measure, QObject *parent = nullptr);

    const GameView &view() const { return m_view; }
    QuestionRound &round() { return m_round; }
    bool answerHidden() const { return m_answerHidden; }

    // Every 100 ms.
    void tick();

    // A click on strip 0..4: every click plays the press; while answering is
    // open it chooses that answer.
    void stripClicked(int strip);
    // A digit key.
    void digitPressed(int digit);
    // "H": hides or shows "Your Answer"; the choice lasts across questions.
    void toggleHidden();

    // What a player who cannot see the screen asks to hear again.
    enum class Reading { QuestionAndAnswers, Counter, Points, Total };
    void readOut(Reading what);
    // The keys that play and read, said once when the player has joined.
    static QString keysHint();

signals:
    void viewChanged();
    void go1Drawn(const DrawOps &ops);
    void standboxDrawn(const DrawOps &ops);
    // The answer keys need the focus (Command2).
    void keysWanted();
    // Words a screen reader announces now, in the order a sighted player
    // sees them appear: the countdown, the question, the answers, the result,
    // a leader announcement, the standings summary, and what readOut() asks
    // for. Sent once per change, never on the counter's ticks.
    void spoken(const QString &words);

protected:
    // The game's own step of a tick.
    virtual void tickGame() = 0;

    // The chosen answer's points and number in the bottom band.
    void choose(int position);
    // The strips and the counter as the question round has them.
    void syncRound();
    // hide_boxes: the standings box, the question, the strips and go1.
    void hideBoxes();
    // Draws into go1; a HideBoxes step hides the screen's boxes first.
    void drawGo1(const DrawOps &ops);
    void changed() { emit viewChanged(); }
    // The status after a wrong answer: "Not this time", "Incorrect" or
    // "Ooops", with equal chance.
    QString wrongWord();
    // The question as shown, its text and the description of its picture;
    // returns the words.
    QString setSpokenQuestion(const QString &question, const QString &pictureDescription);
    // The answers shown, short: "1, Istanbul. 2, Bursa."
    QString answersWords() const;
    // "Correct answer: 2, Children. You got 400 points."
    QString resultWords(qint64 points) const;

    RandomSource &m_random;
    const TextMeasure &m_measure;
    GameView m_view;
    QuestionRound m_round;

private:
    QString m_spokenQuestion;
    bool m_answerHidden = false;
    int m_pressLeft = 0;
};
