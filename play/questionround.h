#pragma once

#include <QObject>
#include <QString>

#include <array>

class RandomSource;

// The answering part of one question: the answers on their strips, the point
// counter falling on its tick, wrong answers taken away in the first half of
// a game, and the player's choice with the points it is worth. Driven by
// tick() every 100 ms; the network game and the practice game both use it.
class QuestionRound : public QObject
{
    Q_OBJECT

public:
    enum class Counter {
        Falling,         // start - n × Int(start / 5) every period
        SuperCountdown,  // start - n × Int(start / 75) every tick
    };

    struct Setup {
        std::array<QString, 5> answers;
        int correctPosition = 2;  // 1..5
        qint64 startPoints = 1000;
        Counter counter = Counter::Falling;
        int periodTicks = 20;       // 100 ms ticks a counter step: 20 in a network game, 15 in practice
        bool removeWrong = false;   // the first half of a game
        bool endOnAnswer = false;   // practice: the first step after a choice ends the question
        bool markEmptyShown = false;  // practice: empty positions count as shown for the removal draw
    };

    static constexpr int none = 0;

    explicit QuestionRound(RandomSource &random, QObject *parent = nullptr);

    // Shows the answers and starts the counter; answering is open.
    void start(const Setup &setup);
    void tick();

    // A different choice takes the counter's value now.
    // Returns true when the choice changed.
    bool choose(int position);
    // A digit key: 1 up to the number of answers shown.
    bool chooseByDigit(int digit);
    // Chosen answer := none, once the answer has been reported.
    void clearChoice() { m_chosen = none; }

    bool isOpen() const { return m_open; }
    bool isRunning() const { return m_running; }
    int shownCount() const { return m_shownCount; }
    bool isVisible(int position) const { return m_visible[std::size_t(position - 1)]; }
    // "p  answer" as printed on strip p - 1.
    QString stripText(int position) const;
    // The answer at position 1..5 as the question file gives it.
    // The answer at position 1..5; empty for any other position (a play list
    // may name a correct position that no answer has).
    QString answer(int position) const;
    int correctPosition() const { return m_setup.correctPosition; }
    int chosen() const { return m_chosen; }
    qint64 questionPoints() const { return m_questionPoints; }
    qint64 pointsNow() const { return m_pointsNow; }
    // What the point counter shows: never a value below 0; empty once the
    // Super Countdown has run out.
    QString counterText() const { return m_counterText; }
    int tickCount() const { return m_tickCount; }

    // An answer that ends with "**" is a placeholder and never shown.
    static bool isPlaceholder(const QString &answer);

signals:
    void changed();
    // The counter reached 0 (or, in practice, an answer was taken).
    void finished();

private:
    void counterStep();
    void removeOneWrong();
    void finish();
    void show(qint64 points);

    RandomSource &m_random;
    Setup m_setup;
    std::array<bool, 5> m_visible{};
    std::array<bool, 5> m_flagged{};
    int m_shownCount = 0;
    bool m_open = false;
    bool m_running = false;
    int m_subTicks = 0;
    int m_tickCount = -2;
    qint64 m_pointsNow = 0;
    QString m_counterText;
    int m_chosen = none;
    qint64 m_questionPoints = 0;
};
