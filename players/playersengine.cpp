/*
 * Drives one run through the states Idle, Searching, Playing and Finished. start() and tick() call
 * search() until GameFinder finds a game or the wait runs out. startPlaying() then creates one
 * SimulatedPlayer per name, and each tick connects a further batch and ticks every player. Player
 * signals feed a Tally per question, kept in a map ordered by question number, and drive the
 * progress lines. When the last player is done, playerDone() cross checks for lost questions,
 * builds the report and calls finish(), which emits finished with the exit code.
 */
#include "playersengine.h"

#include "gameclock.h"
#include "gamefiles.h"
#include "protocol.h"
#include "simulatedplayer.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <chrono>

namespace {

// A player that joined this long before the first question reached anybody
// must have been sent that question too (the wait covers the connection
// being accepted on the master while it sends).
constexpr qint64 joinMarginMs = 1000;

// The system's monotonic clock, which a benchmark in another process reads too.
qint64 monotonicNs()
{
    // Only differences, and comparisons with another reader of the same steady clock, carry
    // meaning; the clock's epoch is unspecified.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PlayersEngine::PlayersEngine(const PlayersOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
}

PlayersEngine::~PlayersEngine() = default;

void PlayersEngine::setState(State state)
{
    m_state = state;
}

void PlayersEngine::start()
{
    // Only the first call acts; any later call, while searching or after finishing, does nothing.
    if (m_state != State::Idle)
        return;
    setState(State::Searching);
    // With waitSeconds 0 the deadline is the current time, so a first search that finds no game
    // finishes the run at once.
    m_searchDeadlineMs = GameClock::elapsedMs() + m_options.waitSeconds * 1000LL;
    search();
    // search() may already have moved to Playing or Finished. The waiting line is printed only
    // when the first look found nothing and time remains.
    if (m_state == State::Searching)
        emit progress(QStringLiteral("Waiting up to %1 s for a game in %2")
                          .arg(m_options.waitSeconds)
                          .arg(QDir::toNativeSeparators(m_options.folder)));
}

void PlayersEngine::search()
{
    QString message;
    const GameFinder::Outcome outcome = GameFinder::find(m_options.folder, m_options.slot, &m_game, &message);
    if (outcome == GameFinder::Outcome::Found) {
        // A master that could not have port 1001 names its port in game.txt.
        const std::optional<NetworkSettings::Endpoint> master =
            NetworkSettings::endpoint(m_game.address, m_options.port);
        // A null endpoint ends the run with exitNoGame before any player is created.
        if (!master) {
            finish(exitNoGame, QStringLiteral("Line 2 of game.txt names no valid address: %1").arg(m_game.address));
            return;
        }
        m_master = *master;
        startPlaying();
        return;
    }
    const qint64 now = GameClock::elapsedMs();
    // Only NoGame is retried. TwoGames, Unreadable and BadTitle end the run at once with the
    // finder's message, as does NoGame once the deadline has passed.
    if (outcome == GameFinder::Outcome::NoGame && now < m_searchDeadlineMs) {
        // The join form looks at the slots once a second; so do we.
        m_nextSearchMs = now + GameClock::scaled(1000);
        return;
    }
    finish(exitNoGame, message);
}

void PlayersEngine::startPlaying()
{
    setState(State::Playing);
    emit progress(QStringLiteral("Joining %1 players to \"%2\" (slot %3) at %4 port %5")
                      .arg(m_options.names.size())
                      .arg(m_game.name)
                      .arg(m_game.slot)
                      .arg(m_master.host)
                      .arg(m_master.port));
    // One GameFiles object is shared by every player. Players are only created here; tick()
    // connects them in batches.
    m_files = std::make_unique<GameFiles>(m_game.folder);
    for (const QString &name : std::as_const(m_options.names)) {
        auto *player = new SimulatedPlayer(name, m_options.behaviour, m_files.get(), this);
        connect(player, &SimulatedPlayer::questionReceived, this, &PlayersEngine::questionReceived);
        connect(player, &SimulatedPlayer::answered, this, &PlayersEngine::answered);
        connect(player, &SimulatedPlayer::standingsReceived, this,
                [this, player](int after, const QString &longLine) { standingsReceived(player, after, longLine); });
        connect(player, &SimulatedPlayer::done, this, &PlayersEngine::playerDone);
        m_players.append(player);
    }
}

void PlayersEngine::tick()
{
    const qint64 now = GameClock::elapsedMs();
    switch (m_state) {
    case State::Searching:
        if (now >= m_nextSearchMs)
            search();
        break;
    case State::Playing: {
        // With 120 players and connectBatch 50, successive ticks connect 50, 50 and 20. After that
        // m_connected stays at 120 and no more connections are made.
        const int until = std::min<int>(int(m_players.size()), m_connected + connectBatch);
        for (; m_connected < until; ++m_connected)
            m_players[m_connected]->connectTo(m_master.host, m_master.port);
        // Every player is ticked each time, including those not yet connected.
        for (SimulatedPlayer *player : std::as_const(m_players))
            player->tick(now);
        break;
    }
    default:
        break;
    }
}

void PlayersEngine::questionReceived(int number)
{
    // This records the engine clock time of the first question any player received. crossCheck()
    // compares join times against it.
    if (m_firstQuestionMs < 0)
        m_firstQuestionMs = GameClock::elapsedMs();
    // operator[] creates an empty tally the first time a question number is seen.
    Tally &tally = m_tallies[number];
    if (m_options.timing) {
        const qint64 now = monotonicNs();
        if (tally.received == 0)
            tally.firstNs = now;
        tally.lastNs = now;
    }
    ++tally.received;
    // Printing stops before number, so a question's own line waits until some player receives a
    // later question, or until playerDone().
    printUpTo(number - 1);
}

void PlayersEngine::answered(int question, Scoring::Choice choice)
{
    // An answer for a question that has no tally yet creates one.
    Tally &tally = m_tallies[question];
    switch (choice) {
    case Scoring::Choice::Right:
        ++tally.right;
        break;
    case Scoring::Choice::Wrong:
        ++tally.wrong;
        break;
    case Scoring::Choice::None:
        ++tally.none;
        break;
    }
}

void PlayersEngine::standingsReceived(SimulatedPlayer *player, int afterQuestion, const QString &longLine)
{
    // Standings that follow no question (after 0 or less) are not tallied.
    if (afterQuestion <= 0)
        return;
    Tally &tally = m_tallies[afterQuestion];
    ++tally.standings;
    // The first standings received become the reference. Each later player whose line differs gets
    // a problem; the first player never does.
    if (tally.standings == 1)
        tally.longLine = longLine;
    else if (longLine != tally.longLine)
        player->addProblem(
            QStringLiteral("the standings after question %1 differ from those other players got").arg(afterQuestion));
}

void PlayersEngine::printUpTo(int question)
{
    // QMap iterates in ascending key order, so the loop stops at the first key above question. The
    // printed flag keeps each line from being emitted twice.
    for (auto it = m_tallies.begin(); it != m_tallies.end() && it.key() <= question; ++it) {
        if (it->printed)
            continue;
        it->printed = true;
        emit progress(progressLine(it.key(), it.value()));
    }
}

QString PlayersEngine::progressLine(int question, const Tally &tally) const
{
    // The count stays 0 until files exist. The kind label is added only for a question number
    // inside 1 to count.
    const int count = m_files ? m_files->questionCount() : 0;
    QString kind;
    if (count > 0 && question >= 1 && question <= count) {
        switch (Scoring::kindOf(question, count)) {
        case Scoring::Kind::SuperCountdown:
            kind = QStringLiteral(" (Super Countdown)");
            break;
        case Scoring::Kind::Last:
            kind = QStringLiteral(" (DO OR DIE!)");
            break;
        default:
            break;
        }
    }
    QString leader = QStringLiteral("no standings");
    if (!tally.longLine.isNull()) {
        QList<Protocol::StandingRecord> records = Protocol::chopLongLine(tally.longLine);
        // A stable sort by descending total keeps the received order among equal totals, so the
        // leader is the earliest of them in the line.
        std::stable_sort(records.begin(), records.end(),
                         [](const auto &a, const auto &b) { return a.total > b.total; });
        leader = records.isEmpty() ? QStringLiteral("no records")
                                   : QStringLiteral("leader %1 %2").arg(records.first().name).arg(records.first().total);
    }
    const int players = int(m_players.size());
    return QStringLiteral("Question %1 of %2%3: received by %4/%5, answered right %6, wrong %7, none %8, "
                          "standings %9/%10, %11")
        .arg(question)
        .arg(count)
        .arg(kind)
        .arg(tally.received)
        .arg(players)
        .arg(tally.right)
        .arg(tally.wrong)
        .arg(tally.none)
        .arg(tally.standings)
        .arg(players)
        .arg(leader);
}

void PlayersEngine::playerDone()
{
    // Each done signal lands here, but only the call that finds every player done runs the rest.
    for (const SimulatedPlayer *player : std::as_const(m_players)) {
        if (!player->isDone())
            return;
    }
    crossCheck();
    // This prints every line not yet printed, including the last question's.
    printUpTo(m_tallies.isEmpty() ? 0 : m_tallies.lastKey());
    int ended = 0;
    int removed = 0;
    int failed = 0;
    int withProblems = 0;
    for (const SimulatedPlayer *player : std::as_const(m_players)) {
        // Each comparison adds 1 when true.
        ended += player->state() == SimulatedPlayer::State::Ended;
        removed += player->state() == SimulatedPlayer::State::Removed;
        failed += player->state() == SimulatedPlayer::State::Failed;
        withProblems += !player->problems().isEmpty();
        m_report.append(player->summary());
    }
    if (m_options.timing) {
        for (auto it = m_tallies.cbegin(); it != m_tallies.cend(); ++it)
            m_report.append(QStringLiteral("timing: question %1 reached %2 players, the first at %3 ns, the last at %4 ns")
                                .arg(it.key())
                                .arg(it->received)
                                .arg(it->firstNs)
                                .arg(it->lastNs));
    }
    const QString closing = QStringLiteral("%1 players: %2 saw the end of the game, %3 removed, %4 failed; %5")
                                .arg(m_players.size())
                                .arg(ended)
                                .arg(removed)
                                .arg(failed)
                                .arg(withProblems == 0 ? QStringLiteral("nothing lost or out of order")
                                                       : QStringLiteral("%1 with problems").arg(withProblems));
    // Problems added by crossCheck() and by standings mismatches both count toward exitProblems.
    finish(withProblems == 0 ? exitOk : exitProblems, closing);
}

void PlayersEngine::crossCheck()
{
    // What the master sent is what any player received; each player must have
    // every one of those sent while it was in the game.
    QSet<int> sentSet;
    for (const SimulatedPlayer *player : std::as_const(m_players))
        for (int number : player->questions())
            sentSet.insert(number);
    // sent is the sorted union of every number any player received. A question that no player
    // received cannot be reported as lost.
    QList<int> sent(sentSet.cbegin(), sentSet.cend());
    std::sort(sent.begin(), sent.end());
    if (sent.isEmpty())
        return;
    for (SimulatedPlayer *player : std::as_const(m_players)) {
        const QList<int> &got = player->questions();
        // A player counts as early when it joined more than joinMarginMs before the first
        // question. For example, a join at 4000 ms with the first question at 5200 ms is early
        // (5000 < 5200), so that player is expected to have every question from the first one
        // sent.
        const bool joinedEarly = player->joinedAtMs() >= 0 && m_firstQuestionMs >= 0
                              && player->joinedAtMs() + joinMarginMs < m_firstQuestionMs;
        // A player that received nothing and did not join early has no range to check.
        if (got.isEmpty() && !joinedEarly)
            continue;
        const int from = joinedEarly ? sent.first() : got.first();
        // For example, with sent 1 to 10, a player that got 3, 4 and 6 and did not end is checked
        // from 3 to 6 and reports lost question 5. If it had Ended, it would be checked up to 10.
        const int to = player->state() == SimulatedPlayer::State::Ended ? sent.last() : (got.isEmpty() ? 0 : got.last());
        const QSet<int> gotSet(got.cbegin(), got.cend());
        QStringList lost;
        for (int number : sent) {
            if (number >= from && number <= to && !gotSet.contains(number))
                lost.append(QString::number(number));
        }
        if (!lost.isEmpty())
            player->addProblem(QStringLiteral("lost question %1").arg(lost.join(QLatin1Char(','))));
    }
}

void PlayersEngine::finish(int exitCode, const QString &closing)
{
    // Both search() and playerDone() reach this. The closing line always goes last in the report.
    m_exitCode = exitCode;
    m_report.append(closing);
    setState(State::Finished);
    emit finished(exitCode);
}
