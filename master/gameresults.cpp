/*
 * Keeps what each player did with each question of one game and turns it into counts, a ranking of
 * questions and a CSV file. start() sets the question list and clears all state. noteChoice()
 * stores browser choices by question, and record() runs at each standings step, building one Step
 * per question from the listed players and any choices already noted for that question. count(),
 * hardestFirst() and leftPlayers() read those steps. table() puts them into rows, which writeCsv()
 * and saveIn() write to disk.
 */
#include "gameresults.h"

#include "csvwriter.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

void GameResults::start(const QList<PlayListQuestion> &questions)
{
    m_questions = questions;
    m_steps.clear();
    m_choices.clear();
    m_names.clear();
}

void GameResults::record(int question, const QList<PlayerEntry> &entries, const std::function<bool(int)> &answered,
                         const QSet<int> &away)
{
    // The wager question is the last one: with 10 questions, question 10 gets the wager rule in
    // outcome().
    const bool wager = question == m_questions.size();
    const QHash<int, int> choices = m_choices.value(question);
    Step step{question, {}};
    for (const PlayerEntry &entry : entries) {
        Answer answer;
        answer.total = entry.total;
        const auto choice = choices.constFind(entry.socket);
        answer.browser = choice != choices.cend();
        m_names.insert(entry.socket, entry.name);
        answer.arrived = answered(entry.socket);
        // A player counts as away only without an arrived answer; an away player whose answer did
        // arrive is counted like anyone else.
        answer.away = !answer.arrived && away.contains(entry.socket);
        // Without an arrived answer, points stay 0 and outcome NoAnswer, whatever entry.points
        // holds.
        if (answer.arrived) {
            answer.points = entry.points;
            answer.outcome = outcome(entry.points, entry.total, wager);
            if (answer.browser)
                answer.choice = choice.value();
        }
        step.bySocket.insert(entry.socket, answer);
    }
    // A second step for the same question overwrites the first in place, so the step keeps its
    // position in play order.
    const auto same = std::find_if(m_steps.begin(), m_steps.end(), [question](const Step &s) { return s.question == question; });
    if (same != m_steps.end())
        *same = step;
    else
        m_steps.append(step);
}

void GameResults::noteChoice(int question, int socket, int position)
{
    // Any position outside 1 to 5 is stored as 0, meaning no choice; a later note for the same
    // socket and question overwrites the earlier one.
    m_choices[question].insert(socket, position >= 1 && position <= 5 ? position : 0);
}

GameResults::Outcome GameResults::outcome(qint64 points, qint64 total, bool wagerQuestion)
{
    // Traced: on the wager question, points 50 with total 0 is Wrong, while points 50 with total
    // 120 is Right; points 0 is NoAnswer anywhere.
    if (wagerQuestion && total == 0 && points > 0)
        return Outcome::Wrong;
    if (points > 0)
        return Outcome::Right;
    return points < 0 ? Outcome::Wrong : Outcome::NoAnswer;
}

QList<int> GameResults::questionsPlayed() const
{
    QList<int> numbers;
    numbers.reserve(m_steps.size());
    for (const Step &step : m_steps)
        numbers.append(step.question);
    return numbers;
}

const GameResults::Answer *GameResults::answer(int question, int socket) const
{
    for (const Step &step : m_steps) {
        if (step.question != question)
            continue;
        const auto it = step.bySocket.constFind(socket);
        return it == step.bySocket.cend() ? nullptr : &it.value();
    }
    return nullptr;
}

const PlayListQuestion *GameResults::question(int n) const
{
    // Question numbers are 1-based, so n of 0 or above the list size gives nullptr.
    return n >= 1 && n <= m_questions.size() ? &m_questions[n - 1] : nullptr;
}

GameResults::QuestionCount GameResults::count(int question) const
{
    QuestionCount count;
    count.question = question;
    if (const PlayListQuestion *played = this->question(question))
        count.text = played->question;
    const auto step = std::find_if(m_steps.cbegin(), m_steps.cend(),
                                   [question](const Step &s) { return s.question == question; });
    if (step == m_steps.cend())
        return count;
    for (auto it = step->bySocket.cbegin(); it != step->bySocket.cend(); ++it) {
        const Answer &answer = it.value();
        // Away without an answer: still in the game if it came back later,
        // gone (not counted) if it never did, or not yet.
        const int socket = it.key();
        // An away entry is skipped unless some later step lists the same socket as not away; then
        // it counts with its stored NoAnswer outcome.
        if (answer.away && std::none_of(step + 1, m_steps.cend(), [socket](const Step &later) {
                const auto at = later.bySocket.constFind(socket);
                return at != later.bySocket.cend() && !at->away;
            }))
            continue;
        switch (answer.outcome) {
        case Outcome::Right:
            ++count.right;
            break;
        case Outcome::Wrong:
            ++count.wrong;
            break;
        case Outcome::NoAnswer:
            ++count.noAnswer;
            break;
        }
        if (answer.browser) {
            ++count.browserPlayers;
            // A browser player with choice 0 still counts in browserPlayers but adds to no
            // position.
            if (answer.choice >= 1 && answer.choice <= 5)
                ++count.chose[std::size_t(answer.choice - 1)];
        }
    }
    return count;
}

QList<GameResults::QuestionCount> GameResults::hardestFirst() const
{
    QList<QuestionCount> counts;
    counts.reserve(m_steps.size());
    for (const Step &step : m_steps)
        counts.append(count(step.question));
    // right / players compared without division; a question nobody was listed for counts as share 0.
    std::stable_sort(counts.begin(), counts.end(), [](const QuestionCount &a, const QuestionCount &b) {
        // Cross-multiplying compares right shares without division: a with 3 of 4 right and b with
        // 5 of 10 gives 30 against 20, so b, the lower share, sorts first.
        const qint64 left = qint64(a.right) * std::max(1, b.players());
        const qint64 right = qint64(b.right) * std::max(1, a.players());
        if (left != right)
            return left < right;
        // Equal right shares fall back to wrong shares, larger first; stable_sort keeps play order
        // when both are equal.
        return qint64(a.wrong) * std::max(1, b.players()) > qint64(b.wrong) * std::max(1, a.players());
    });
    return counts;
}

QList<GameResults::LeftPlayer> GameResults::leftPlayers(const QList<PlayerEntry> &finalStandings) const
{
    QSet<int> staying;
    for (const PlayerEntry &entry : finalStandings)
        staying.insert(entry.socket);
    QSet<int> answeredOnce;
    QHash<int, LeftPlayer> last;
    for (const Step &step : m_steps) {
        for (auto it = step.bySocket.cbegin(); it != step.bySocket.cend(); ++it) {
            // Away entries never update a leaving player, so its record is from the last step
            // where it was present.
            if (staying.contains(it.key()) || it->away)
                continue;
            if (it->arrived)
                answeredOnce.insert(it.key());
            // Each later step overwrites the entry, so last ends with the newest one, under the
            // name the socket was last listed with.
            last.insert(it.key(), {{m_names.value(it.key()), it->total, it->points, it.key()}, step.question});
        }
    }
    QList<LeftPlayer> left;
    // Sockets that never had an arrived answer are dropped, even though last holds them.
    for (const int socket : answeredOnce)
        left.append(last.value(socket));
    std::sort(left.begin(), left.end(), [](const LeftPlayer &a, const LeftPlayer &b) {
        // Iterating a QSet gives no set order, so equal totals fall back to socket order to make
        // the result repeatable.
        return a.entry.total != b.entry.total ? a.entry.total > b.entry.total : a.entry.socket < b.entry.socket;
    });
    return left;
}

QList<QStringList> GameResults::table(const QList<PlayerEntry> &finalStandings) const
{
    const QList<LeftPlayer> left = leftPlayers(finalStandings);
    QList<QStringList> rows;
    QStringList header{QStringLiteral("Rank"), QStringLiteral("Name"), QStringLiteral("Total")};
    for (const Step &step : m_steps) {
        // A step number outside the question list gets a header with empty text.
        const QString text = step.question >= 1 && step.question <= m_questions.size()
            ? m_questions[step.question - 1].question
            : QString();
        header.append(CsvWriter::text(QStringLiteral("Question %1: %2").arg(step.question).arg(text)));
    }
    if (!left.isEmpty())
        header.append(QStringLiteral("Left after question"));
    rows.append(header);
    // Empty where the player was not in the game, and after the question it left after.
    const auto cells = [this](const PlayerEntry &entry, QStringList &row, int leftAfter) {
        bool gone = false;
        for (const Step &step : m_steps) {
            const auto it = step.bySocket.constFind(entry.socket);
            row.append(gone || it == step.bySocket.cend() ? QString() : QString::number(it->points));
            // gone is set after the cell is appended, so the question a player left after still
            // shows its points and only later ones are empty.
            gone = gone || step.question == leftAfter;
        }
    };
    int rank = 0;
    for (qsizetype i = 0; i < finalStandings.size(); ++i) {
        const PlayerEntry &entry = finalStandings[i];
        // Equal totals share the first index's rank: totals 50, 50, 40 give ranks 1, 1, 3.
        if (i == 0 || entry.total != finalStandings[i - 1].total)
            rank = int(i) + 1;
        QStringList row{QString::number(rank), CsvWriter::text(entry.name), QString::number(entry.total)};
        cells(entry, row, 0);
        // The empty cell keeps ranked rows as wide as the header once the "Left after question"
        // column exists.
        if (!left.isEmpty())
            row.append(QString());
        rows.append(row);
    }
    for (const LeftPlayer &player : left) {
        QStringList row{QString(), CsvWriter::text(player.entry.name), QString::number(player.entry.total)};
        cells(player.entry, row, player.afterQuestion);
        row.append(QString::number(player.afterQuestion));
        rows.append(row);
    }
    return rows;
}

bool GameResults::writeCsv(const QString &path, const QList<PlayerEntry> &finalStandings, QString *error) const
{
    return CsvWriter::write(path, table(finalStandings), error);
}

QString GameResults::resultsFolder()
{
    // A non-empty environment value wins over the documents folder and is used after path cleaning
    // only.
    const QString chosen = qEnvironmentVariable("TESSARIN_RESULTS_DIR");
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    return Paths::resolve(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                          {QStringLiteral("Tessarin results")});
}

QString GameResults::fileName(const QDateTime &when, const QString &title)
{
    QString name;
    for (const QChar c : title.simplified())
        name += c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c) ? QChar(u'_') : c;
    // Windows drops dots and blanks at the end of a name; the date keeps the name from being a device name.
    name = name.left(80);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    // An empty or fully trimmed title leaves only the date, time and ".csv".
    return when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + (name.isEmpty() ? QString() : u' ' + name)
        + QStringLiteral(".csv");
}

QString GameResults::saveIn(const QString &folder, const QString &title, const QDateTime &when,
                            const QList<PlayerEntry> &finalStandings, QString *error) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("GameResults", "the folder cannot be created");
        return {};
    }
    const QString name = fileName(when, title);
    QString path = Paths::resolve(folder, {name});
    // If "X.csv" exists this tries "X (2).csv", then "X (3).csv", until a free name is found.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = Paths::resolve(folder, {QFileInfo(name).completeBaseName() + QStringLiteral(" (%1).csv").arg(n)});
    // A failed write returns an empty path.
    return writeCsv(path, finalStandings, error) ? path : QString();
}
