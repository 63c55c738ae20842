#pragma once

#include "playlist.h"
#include "standings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The results of one game as the teacher keeps them: at every standings step
// each listed player's points for that question and total, then per question
// how many got it right, wrong or did not answer, and the spreadsheet file
// (CSV) of the final standings with the points of every question.
//
// What a player did is read from the answer messages: a player whose answer
// message for the question did not arrive before the standings step did not
// answer (0 points); otherwise positive points are a right answer, negative
// points a wrong one and 0 no answer. One exception, on the wager question:
// a player whose total was 0 or less before it wagers that total, so a wrong
// answer there brings the total to exactly 0 with points of 0 or more; such
// an answer (total 0 after it, points above 0) counts as wrong. With a total
// of exactly 0 before the wager question, a wrong answer and no answer both
// report 0 points and cannot be told apart: they count as no answer.
//
// A browser player's page tells the master which answer it chose, which a
// desktop student's answer message does not: for browser players the count
// of a question also says how many chose each answer.
class GameResults
{
public:
    enum class Outcome { Right, Wrong, NoAnswer };

    struct Answer {
        qint64 points = 0;  // 0 when no answer arrived
        qint64 total = 0;
        Outcome outcome = Outcome::NoAnswer;
        bool browser = false;  // a browser player, whose choice is known
        int choice = 0;        // its answer's position (1 to 5) when it arrived; 0 for none
        bool arrived = false;  // its answer message came in time
        // Away at the step without an answer: counted as no answer once it
        // has come back, and not at all while it has not.
        bool away = false;
    };

    // A player who answered at least once and is not in the final
    // standings: its entry as the last question it was in play for left it.
    struct LeftPlayer {
        PlayerEntry entry;
        int afterQuestion = 0;
        bool operator==(const LeftPlayer &other) const = default;
    };

    struct QuestionCount {
        int question = 0;  // its number in the game
        QString text;
        int right = 0;
        int wrong = 0;
        int noAnswer = 0;
        // The browser players among them, and how many of those chose each
        // answer (by its position, 1 to 5); the others chose none in time.
        int browserPlayers = 0;
        std::array<int, 5> chose{};

        int players() const { return right + wrong + noAnswer; }
        // The share right in whole percent, rounded; 0 when nobody was listed.
        int percentRight() const { return players() > 0 ? (200 * right + players()) / (2 * players()) : 0; }
        bool operator==(const QuestionCount &other) const = default;
    };

    // A new game: the questions in play order (question n is questions[n - 1]).
    void start(const QList<PlayListQuestion> &questions);

    // The standings step of a question: the players as ranked, and whether
    // the answer message of each socket arrived since the last step. A second
    // step of the same question replaces the first. The away sockets are
    // listed players whose connection is gone for the moment.
    void record(int question, const QList<PlayerEntry> &entries, const std::function<bool(int socket)> &answered,
                const QSet<int> &away = {});

    // A browser player's choice for a question (position 1 to 5, 0 for
    // none), known when its answer is revealed. It counts at the standings
    // step when the player is listed and its answer arrived in time.
    void noteChoice(int question, int socket, int position);

    static Outcome outcome(qint64 points, qint64 total, bool wagerQuestion);

    // The questions that had a standings step, in the order played.
    QList<int> questionsPlayed() const;
    // The player on this socket at the step of this question, if listed then.
    const Answer *answer(int question, int socket) const;
    // Question n of the game as played (its answers in their positions), or
    // nullptr.
    const PlayListQuestion *question(int n) const;
    // How the players in the game at this question answered it: those
    // listed at its step, less those away then without an answer that have
    // not come back since; a question without a step counts nobody. The view by question, the
    // printout and the live spread on the game screen all count by it.
    QuestionCount count(int question) const;
    // One count a question played, hardest first: the smallest share of
    // right answers first; equal shares, more wrong answers first; then in
    // the order of play.
    QList<QuestionCount> hardestFirst() const;
    // The players who left, highest total first.
    QList<LeftPlayer> leftPlayers(const QList<PlayerEntry> &finalStandings) const;

    // The spreadsheet: a header row (rank, name, total, each question by
    // number and text), then one row a player in final rank order, with the
    // points of each question (empty where the player was not in the game
    // yet). Players with equal totals share a rank. Below them the players
    // who left, without a rank; when there are any, a last column
    // "Left after question" holds the question each left after.
    QList<QStringList> table(const QList<PlayerEntry> &finalStandings) const;
    bool writeCsv(const QString &path, const QList<PlayerEntry> &finalStandings, QString *error = nullptr) const;

    // Where the master keeps results: "Tessarin results" in the user's
    // documents folder, or the folder TESSARIN_RESULTS_DIR names (tests).
    static QString resultsFolder();
    // Date, time and game title: "2026-12-13 14-05-09 WORLD GEOGRAPHY- 1.csv";
    // characters no file name may hold become "_".
    static QString fileName(const QDateTime &when, const QString &title);
    // Writes the CSV into folder (created when missing) under fileName(), or
    // with " (2)", " (3)", ... when that name is taken. Returns its path, or
    // an empty string and the reason in error.
    QString saveIn(const QString &folder, const QString &title, const QDateTime &when,
                   const QList<PlayerEntry> &finalStandings, QString *error = nullptr) const;

private:
    struct Step {
        int question = 0;
        QHash<int, Answer> bySocket;
    };

    QList<PlayListQuestion> m_questions;
    QList<Step> m_steps;  // one a question, in the order played
    QHash<int, QHash<int, int>> m_choices;  // question -> browser socket -> position
    QHash<int, QString> m_names;             // socket -> the name it was last listed with
};
