/*
 * Plays one student over TCP for a load test. connectTo opens the socket and a MessageChannel,
 * joinGame sends the join once connected, and messageArrived hands each master message to
 * questionArrived, standingsArrived or finish. plan() fixes a question's choice, points and send
 * deadline when it arrives, and tick() must be called repeatedly to retry refused connections and
 * to send the answer once that deadline passes. Faults go into m_problems and remarks into
 * m_notes, and summary() folds both into one line. Once finish() has set a done state, later
 * messages, errors and disconnects are ignored.
 */
#include "simulatedplayer.h"

#include "gameclock.h"
#include "gamefiles.h"
#include "messagechannel.h"
#include "protocol.h"
#include "randomsource.h"

#include <QTcpSocket>

#include <algorithm>
#include <cmath>

namespace {

// An answer ending in two asterisks marks a slot that cannot be chosen, so hasWrongAnswer passes
// over it.
bool isPlaceholder(const QString &answer)
{
    return answer.endsWith(QStringLiteral("**"));
}

// True when the question has an answer that can be chosen and is wrong.
bool hasWrongAnswer(const PlayListQuestion &question)
{
    // Positions are 1-based like correctPosition, and answers is indexed from 0, hence position -
    // 1. If all four other slots are placeholders there is no wrong choice, and plan() then always
    // picks right.
    for (int position = 1; position <= 5; ++position) {
        if (position != question.correctPosition && !isPlaceholder(question.answers[std::size_t(position - 1)]))
            return true;
    }
    return false;
}

// "1..10" for a run of numbers, else the numbers joined by commas.
QString numberList(const QList<int> &numbers)
{
    // An empty list reads "none" in the summary.
    if (numbers.isEmpty())
        return QStringLiteral("none");
    // run stays true only while each number is one more than the one before. For example, 3,4,5
    // gives "3..5". The lists 3,5 and the two-number run 3,4 are joined with commas, because the
    // range form needs three or more numbers.
    bool run = true;
    for (qsizetype i = 1; i < numbers.size(); ++i)
        run = run && numbers[i] == numbers[i - 1] + 1;
    if (run && numbers.size() > 2)
        return QStringLiteral("%1..%2").arg(numbers.first()).arg(numbers.last());
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QLatin1Char(','));
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(const QString &name, const Behaviour &behaviour, GameFiles *files, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_behaviour(behaviour)
    , m_files(files)
{
}

SimulatedPlayer::~SimulatedPlayer() = default;

void SimulatedPlayer::connectTo(const QString &host, quint16 port)
{
    // Socket and channel are children of this player and go with it. Messages reach the player
    // through the channel's messageReceived, not straight from the socket.
    m_socket = new QTcpSocket(this);
    m_channel = new MessageChannel(m_socket, MessageReassembler::Direction::ToStudent, this);
    connect(m_channel, &MessageChannel::messageReceived, this, &SimulatedPlayer::messageArrived);
    connect(m_socket, &QTcpSocket::connected, this, &SimulatedPlayer::joinGame);
    connect(m_socket, &QTcpSocket::disconnected, this, &SimulatedPlayer::connectionLost);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SimulatedPlayer::socketError);
    m_host = host;
    m_port = port;
    // Connecting is the only state in which joinGame acts and a refused connection is retried.
    // m_attempts counts this first try.
    m_state = State::Connecting;
    m_attempts = 1;
    m_socket->connectToHost(host, port);
}

void SimulatedPlayer::socketError(QAbstractSocket::SocketError error)
{
    // Once the player is done, later errors change nothing.
    if (isDone())
        return;
    // The master closing the connection is judged by the state we are in.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    // A refusal is retried only while connecting and under connectAttempts tries. With 10, that is
    // the first try plus nine retries: each is armed here and carried out by tick() retryMs later.
    // After the tenth refusal, m_attempts is 10 and the player fails.
    if (error == QAbstractSocket::ConnectionRefusedError && m_state == State::Connecting
        && m_attempts < connectAttempts) {
        m_retryAtMs = GameClock::elapsedMs() + retryMs;
        return;
    }
    // Any other error, or the last refusal, ends the player as Failed with the socket's own error
    // text.
    m_problems.append(QStringLiteral("connection: %1").arg(m_socket->errorString()));
    finish(State::Failed);
}

void SimulatedPlayer::joinGame()
{
    // The join is sent only from Connecting, so it goes out at most once.
    if (m_state != State::Connecting)
        return;
    if (!m_channel->send(Protocol::joinMessage(m_name))) {
        m_problems.append(QStringLiteral("the join message could not be sent"));
        finish(State::Failed);
        return;
    }
    // m_joinedAtMs stays -1 until the join is sent; summary() reports 1 or 0 joins from it.
    m_joinedAtMs = GameClock::elapsedMs();
    m_state = State::Joined;
}

void SimulatedPlayer::tick(qint64 nowMs)
{
    // m_retryAtMs of -1 means no retry is pending. abort() drops the refused attempt, and the same
    // socket and channel are reused for the next try.
    if (m_retryAtMs >= 0 && nowMs >= m_retryAtMs) {
        m_retryAtMs = -1;
        ++m_attempts;
        m_socket->abort();
        m_socket->connectToHost(m_host, m_port);
    }
    // The answer leaves at the first tick at or after its deadline, so it is late by at most the
    // gap between tick calls.
    if (m_playing && nowMs >= m_round.sendAtMs)
        sendAnswer();
}

void SimulatedPlayer::messageArrived(const QString &text)
{
    if (isDone())
        return;
    const Protocol::Message message = Protocol::fromMaster(text);
    switch (message.kind) {
    case Protocol::Kind::End:
        // End closes the last question, so a missing standings message after it is still reported.
        if (!m_questions.isEmpty())
            checkStandingsAfterQuestion();
        // A pending answer is not sent at the end of the game; it is only noted.
        if (m_playing)
            m_notes.append(QStringLiteral("the game ended before the answer to question %1 was due").arg(m_round.question));
        finish(State::Ended);
        break;
    case Protocol::Kind::Question:
        questionArrived(message.question);
        break;
    case Protocol::Kind::Standings:
        standingsArrived(message.longLine);
        break;
    case Protocol::Kind::PlayerMessage:
        // Each player message is kept. One that removes the player finishes it as Removed.
        m_messages.append(message.body);
        if (message.removed)
            finish(State::Removed);
        break;
    default:
        // Only the first 40 characters of an unknown message are kept in the problem.
        m_problems.append(QStringLiteral("unknown message: %1").arg(text.left(40)));
        break;
    }
}

void SimulatedPlayer::questionArrived(int number)
{
    // Each new question first closes the previous one's standings check. A number not above the
    // last one is out of order (for example 3 after 3, or 2 after 5), but it is still recorded.
    if (!m_questions.isEmpty()) {
        checkStandingsAfterQuestion();
        if (number <= m_questions.last())
            m_problems.append(QStringLiteral("question %1 arrived after question %2").arg(number).arg(m_questions.last()));
    }
    m_questions.append(number);
    m_standingsSinceQuestion = 0;
    emit questionReceived(number);
    // The play list is read on every question, before any planning; if it cannot be read, the
    // player fails.
    if (!m_files->load()) {
        m_problems.append(QStringLiteral("the play list cannot be read: %1").arg(m_files->error()));
        finish(State::Failed);
        return;
    }
    m_channel->setMaxQuestionNumber(m_files->questionCount());
    // A number outside 1..questionCount is recorded but not played: no round is planned and no
    // answer is sent.
    if (number < 1 || number > m_files->questionCount()) {
        m_problems.append(QStringLiteral("question %1 is not in the play list of %2 questions")
                              .arg(number)
                              .arg(m_files->questionCount()));
        return;
    }
    if (m_playing) {
        // The student would have sent this answer long ago; send it now so
        // that the total stays right, and say so.
        m_notes.append(QStringLiteral("question %1 arrived before the answer to question %2 was due")
                           .arg(number)
                           .arg(m_round.question));
        sendAnswer();
    }
    // plan() reads m_total, so any earlier answer sent just above must be counted first, or the
    // last question's wager would be worked from a stale total.
    m_round = plan(number);
    m_playing = true;
}

// Everything about the question is fixed at arrival. The points reach m_total only when sendAnswer
// runs.
SimulatedPlayer::Round SimulatedPlayer::plan(int question)
{
    RandomSource &random = RandomSource::shared();
    const PlayListQuestion &text = m_files->playList().questions[question - 1];
    const Scoring::Kind kind = Scoring::kindOf(question, m_files->questionCount());
    // Only the last question carries a wager: wagerShare of the total, rounded, and then passed to
    // Scoring::wager with the total. For example, a total of 1200 and a share of 0.5 type 600.
    const qint64 wager =
        kind == Scoring::Kind::Last ? Scoring::wager(m_total, std::llround(m_total * m_behaviour.wagerShare)) : 0;
    const Scoring::Counter counter = Scoring::counterFor(kind, m_total, wager);

    // The delay lies between delayMinSeconds and delayMaxSeconds. For example, with 2 and 10 and a
    // draw of 0.25, it is 2 + 0.25 × 8 = 4 s, which is 4000 ms.
    const double delayMs = 1000.0 *
        (m_behaviour.delayMinSeconds + random.next() * (m_behaviour.delayMaxSeconds - m_behaviour.delayMinSeconds));
    // The random draw comes first in the condition, so it is made even when there is no wrong
    // answer. The sequence of draws therefore does not depend on the question.
    const bool right = random.next() < m_behaviour.rightProbability || !hasWrongAnswer(text);
    Round round;
    round.question = question;
    // A delay at or past the counter's end means no answer in time: choice stays None and points
    // stay 0.
    if (delayMs < counter.endMs()) {
        round.choice = right ? Scoring::Choice::Right : Scoring::Choice::Wrong;
        // Points come from the counter value shown at the moment of the delay, with the wager for
        // the last question.
        round.points = Scoring::questionPoints(kind, round.choice, counter.shownAt(qint64(delayMs)), wager);
    }
    // Reveal, then 2 s and a random 0 to 1 s, then a random 0 to 0.99 s in
    // hundredths before the answer message goes out.
    const double revealWaitMs = Scoring::revealMs + random.next() * 1000.0;
    const double sendWaitMs = 10.0 * (random.pick(100) - 1);
    // The send time does not depend on the delay. It adds when the answers appear, the counter's
    // full length, the reveal wait and the send wait. scaledMs then multiplies by the time scale
    // and rounds, so 30,000 design ms at scale 0.1 become 3,000 ms.
    const double designMs = double(Scoring::answersAppearMs(kind, m_files->speed()) + counter.endMs()) + revealWaitMs
                          + sendWaitMs;
    round.sendAtMs = GameClock::elapsedMs() + scaledMs(designMs);
    return round;
}

void SimulatedPlayer::sendAnswer()
{
    // The round is closed and its points counted before the send. A failed send is therefore
    // recorded as a problem, not tried again, and left out of m_answers.
    m_playing = false;
    m_total += m_round.points;
    // The answer message carries the running total and this round's points.
    if (!m_channel->send(Protocol::answerMessage(m_name, m_total, m_round.points))) {
        m_problems.append(QStringLiteral("the answer to question %1 could not be sent").arg(m_round.question));
        return;
    }
    m_answers.append({m_round.question, m_round.choice, m_round.points, m_total});
    emit answered(m_round.question, m_round.choice);
}

void SimulatedPlayer::standingsArrived(const QString &longLine)
{
    // Each question resets m_standingsSinceQuestion. A second standings message before the next
    // question is reported, for example "2 standings after question 4". Before any question,
    // "after" is 0.
    ++m_standingsCount;
    ++m_standingsSinceQuestion;
    const int after = m_questions.isEmpty() ? 0 : m_questions.last();
    if (m_standingsSinceQuestion > 1)
        m_problems.append(QStringLiteral("%1 standings after question %2").arg(m_standingsSinceQuestion).arg(after));
    checkOwnRecord(longLine);
    emit standingsReceived(after, longLine);
}

void SimulatedPlayer::checkStandingsAfterQuestion()
{
    if (m_standingsSinceQuestion == 0)
        m_problems.append(QStringLiteral("no standings after question %1").arg(m_questions.last()));
}

void SimulatedPlayer::checkOwnRecord(const QString &longLine)
{
    // The master keeps the latest answer each player sent; the one sent last
    // may still be on its way, so the record holds the latest or the one before.
    const qsizetype sent = m_answers.size();
    if (sent == 0)
        return;
    // from picks the earlier of the last two answers. With 5 sent, indices 3 and 4 are accepted.
    const qsizetype from = std::max<qsizetype>(0, sent - 2);
    const int after = m_questions.isEmpty() ? 0 : m_questions.last();
    const QList<Protocol::StandingRecord> own = ownRecords(longLine);
    // When the name appears, any of its records matching either of the last two sent answers
    // passes.
    if (!own.isEmpty()) {
        for (const Protocol::StandingRecord &record : own) {
            // Its first answer still on its way: listed with nothing yet.
            if (sent == 1 && record.total == 0 && record.points == 0)
                return;
            for (qsizetype i = from; i < sent; ++i) {
                if (record.total == m_answers[i].total && record.points == m_answers[i].points)
                    return;
            }
        }
        // No record matched, so the problem quotes the latest total sent.
        m_problems.append(QStringLiteral("the standings after question %1 do not show the total %2 that was sent")
                              .arg(after)
                              .arg(m_answers.last().total));
        return;
    }
    // The master sends the top records only: a player below them is left out,
    // and then every record sent must rank at least as high as its total.
    const TopRecords &top = topRecords(longLine);
    // Rank order is checked as soon as one answer has been sent.
    if (!top.ordered)
        m_problems.append(QStringLiteral("the standings after question %1 are not in rank order").arg(after));
    if (sent < 2)
        return;  // its first answer may still be on its way
    // Leaving a player out is acceptable only when the line is full at sentRecords records; a
    // shorter line should have listed everyone.
    if (top.count < sentRecords) {
        m_problems.append(QStringLiteral("the standings after question %1 do not list this player").arg(after));
        return;
    }
    // The lower of the last two totals must not exceed the last listed record. Totals 800 and 900
    // against a last record of 850 pass, because 800 could rank below it; 900 and 950 against 850
    // are reported.
    qint64 lowest = m_answers[from].total;
    for (qsizetype i = from; i < sent; ++i)
        lowest = std::min(lowest, m_answers[i].total);
    if (lowest > top.lowestTotal)
        m_problems.append(QStringLiteral("the standings after question %1 leave out the total %2, above the last "
                                         "record's %3")
                              .arg(after)
                              .arg(lowest)
                              .arg(top.lowestTotal));
}

const SimulatedPlayer::TopRecords &SimulatedPlayer::topRecords(const QString &longLine)
{
    // Every player gets the same long line: it is read once for all of them.
    static TopRecords last;
    // A static caches the parse of the last long line, and all players share it. A different line
    // replaces it, so the returned reference is read at once. ordered allows ties: totals
    // 900,900,500 are in order, 500,900 are not. An empty line gives count 0 and lowestTotal 0.
    if (last.longLine.isNull() || last.longLine != longLine) {
        const QList<Protocol::StandingRecord> records = Protocol::chopLongLine(longLine);
        last.longLine = longLine;
        last.count = int(records.size());
        last.ordered = std::is_sorted(records.begin(), records.end(),
                                      [](const auto &a, const auto &b) { return a.total > b.total; });
        last.lowestTotal = records.isEmpty() ? 0 : records.last().total;
    }
    return last;
}

QList<Protocol::StandingRecord> SimulatedPlayer::ownRecords(const QString &longLine) const
{
    // Every player gets the same long line: parsing all of it in each of a
    // thousand players would cost the players program more than the master.
    // A record starts the line or follows a "*", and names hold no "*" or "/".
    QList<Protocol::StandingRecord> records;
    const QString key = m_name + u'/';
    // The line is searched for the name followed by "/" instead of being parsed. A hit counts only
    // at the start of the line or right after "*", so "SimBC/" inside "ASimBC/" is skipped. Each
    // hit is parsed up to and including its next "*". A hit with no "*" after it ends the search.
    for (qsizetype at = longLine.indexOf(key); at >= 0; at = longLine.indexOf(key, at + key.size())) {
        if (at > 0 && longLine[at - 1] != u'*')
            continue;
        const qsizetype end = longLine.indexOf(u'*', at);
        if (end < 0)
            break;
        records += Protocol::chopLongLine(longLine.mid(at, end - at + 1));
    }
    return records;
}

void SimulatedPlayer::connectionLost()
{
    // Unless the player is already done, a disconnect is a failure; the message says whether the
    // connection was ever made.
    if (isDone())
        return;
    m_problems.append(m_state == State::Connecting
                          ? QStringLiteral("the master closed the connection before it was made")
                          : QStringLiteral("the master closed the connection before the end of the game"));
    finish(State::Failed);
}

void SimulatedPlayer::finish(State state)
{
    // Only the first call takes effect. Clearing m_playing stops tick from sending a pending
    // answer. The disconnect started here comes back through connectionLost, which returns at once
    // because the state is already done.
    if (isDone())
        return;
    m_state = state;
    m_playing = false;
    if (m_socket)
        m_socket->disconnectFromHost();
    emit done();
}

qint64 SimulatedPlayer::scaledMs(double designMs) const
{
    return std::llround(designMs * GameClock::timeScale());
}

QString SimulatedPlayer::summary() const
{
    // none counts answers sent with choice None, that is, those whose delay ran past the counter.
    int right = 0;
    int wrong = 0;
    for (const SentAnswer &answer : m_answers) {
        right += answer.choice == Scoring::Choice::Right;
        wrong += answer.choice == Scoring::Choice::Wrong;
    }
    const int none = int(m_answers.size()) - right - wrong;
    QString ending;
    switch (m_state) {
    case State::Ended:
        ending = QStringLiteral("end of game");
        break;
    case State::Removed:
        ending = QStringLiteral("removed");
        break;
    case State::Failed:
        ending = QStringLiteral("failed");
        break;
    // Idle, Connecting and Joined all read as "no end of game".
    default:
        ending = QStringLiteral("no end of game");
        break;
    }
    QString line = QStringLiteral("%1: sent %2 join + %3 answers (right %4, wrong %5, none %6), total %7; "
                                  "received %8 questions (%9), %10 standings, %11 messages, %12")
                       .arg(m_name, m_joinedAtMs >= 0 ? QStringLiteral("1") : QStringLiteral("0"))
                       .arg(m_answers.size())
                       .arg(right)
                       .arg(wrong)
                       .arg(none)
                       .arg(m_total)
                       .arg(m_questions.size())
                       .arg(numberList(m_questions))
                       .arg(m_standingsCount)
                       .arg(m_messages.size())
                       .arg(ending);
    line += m_problems.isEmpty() ? QStringLiteral("; nothing lost or out of order")
                                 : QStringLiteral("; PROBLEMS: ") + m_problems.join(QStringLiteral("; "));
    if (!m_notes.isEmpty())
        line += QStringLiteral("; notes: ") + m_notes.join(QStringLiteral("; "));
    return line;
}
