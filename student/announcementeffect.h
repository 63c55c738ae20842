#pragma once

#include "drawop.h"

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;
class TextMeasure;

// The animations of the announcement box go1: the countdown words before a
// question, the "DO OR DIE!" banner and the seven leader announcements. Each
// is a frame table: its random numbers are drawn when it is made, and then
// frame(tick) is a pure function that gives the drawing steps of one 100 ms
// tick (1, 2, ... lastTick()). The last frame hides the box.
class AnnouncementEffect
{
public:
    enum class Kind {
        NewLeaderA,   // a new leader: one of three effects
        NewLeaderB,
        NewLeaderC,
        SameLeaderA,  // the leader stays: one of three effects
        SameLeaderB,
        SameLeaderC,
        Winner,       // the winner at the end of the game
        Countdown,    // the words before a question
        DoOrDie,      // the banner before the last question
    };

    // Size and place of go1 between effects, in design twips.
    static constexpr double normalTop = 2040;
    static constexpr double normalWidth = 5415;
    static constexpr double normalHeight = 1455;
    // Used when the standings give no leader name.
    static const QString placeholderLeader;    // "Oswin Hale"
    static const QString placeholderPrevious;  // "Quentin Marsh"
    static const QString placeholderOther;     // "Tamsin Reed"
    static constexpr int maxLetters = 15;

    // A leader announcement. leader is the first name of the ranked
    // standings, previous the leader before it, winner the winner text.
    static AnnouncementEffect leader(Kind kind, const QString &leader, const QString &previous,
                                     const QString &winner, RandomSource &random);
    // The three countdown words; an empty word shows an empty box.
    static AnnouncementEffect countdown(const QStringList &words);
    static AnnouncementEffect doOrDie();

    Kind kind() const { return m_kind; }
    int lastTick() const { return m_lastTick; }
    // The names after the placeholder rules.
    QString leaderName() const { return m_leader; }
    QString previousName() const { return m_previous; }
    QString winnerName() const { return m_winner; }

    DrawOps frame(int tick, const TextMeasure &measure) const;
    // The announcement's words as a whole, in the order the frames draw them,
    // for a screen reader that cannot follow moving letters and fades.
    QString words() const;

    // The new-leader effect for a pick of 1..3, the same-leader one likewise.
    static Kind newLeaderKind(int pick);
    static Kind sameLeaderKind(int pick);

private:
    explicit AnnouncementEffect(Kind kind);

    DrawOps kindFrame(int tick, const TextMeasure &measure) const;
    DrawOps newLeaderA(int tick, const TextMeasure &measure) const;
    DrawOps newLeaderB(int tick, const TextMeasure &measure) const;
    DrawOps newLeaderC(int tick, const TextMeasure &measure) const;
    DrawOps sameLeaderA(int tick, const TextMeasure &measure) const;
    DrawOps sameLeaderB(int tick, const TextMeasure &measure) const;
    DrawOps sameLeaderC(int tick, const TextMeasure &measure) const;
    DrawOps winner(int tick, const TextMeasure &measure) const;
    DrawOps countdownWords(int tick, const TextMeasure &measure) const;
    DrawOps banner(int tick, const TextMeasure &measure) const;

    // The unscrambling name of same-leader effect B after a number of passes.
    QString unscrambled(int passes) const;

    Kind m_kind;
    int m_lastTick = 0;
    double m_width = normalWidth;
    double m_height = normalHeight;
    QString m_leader;
    QString m_previous;
    QString m_winner;
    QStringList m_words;
    // New-leader A: the random steps of the moving name.
    QList<int> m_steps;
    // New-leader B: where each letter lands.
    QList<std::pair<int, int>> m_letterPlaces;
    // Same-leader B: the letters after the shuffle with their home positions.
    QList<std::pair<QChar, int>> m_shuffled;
};
