/*
 * Runs one network game on the game screen as a chain of phases. load() reads the question list
 * and answer time, begin() waits for the first question, and each tick moves the current phase on
 * until standings are shown and the next question is awaited. Reception's arrival signals re-enter
 * a waiting phase so that a message which came earlier is still picked up, and the round's
 * finished signal turns answering into the reveal. Every phase change goes through enter(), which
 * starts the new phase's work; go1 effects advance in playEffect() until effectEnded() picks what
 * follows. The total, wager and previous leader carry from question to question.
 */
#include "networkgame.h"

#include "ansitext.h"
#include "networkround.h"
#include "numbers.h"
#include "paths.h"
#include "picturedescription.h"
#include "randomsource.h"
#include "reception.h"
#include "standingsbox.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QStringList countdownWords(int pick)
{
    // Picks 1 and 2 give a two-word set with an empty middle word; any other value gives Ready,
    // Set, Go.
    switch (pick) {
    case 1:
        return {QCoreApplication::translate("NetworkGame", "Next"), QString(), QCoreApplication::translate("NetworkGame", "Question")};
    case 2:
        return {QCoreApplication::translate("NetworkGame", "Get"), QString(), QCoreApplication::translate("NetworkGame", "Ready", "Get Ready")};
    default:
        return {QCoreApplication::translate("NetworkGame", "Ready"), QCoreApplication::translate("NetworkGame", "Set"), QCoreApplication::translate("NetworkGame", "Go")};
    }
}

}  // namespace

NetworkGame::NetworkGame(Reception &reception, RandomSource &random, const TextMeasure &measure, QObject *parent)
    : GameScreenEngine(random, measure, parent)
    , m_reception(reception)
{
    connect(&m_round, &QuestionRound::finished, this, [this] { enter(Phase::Reveal); });
    // Both arrivals share one handler that acts only in a waiting phase; an arrival during any
    // other phase is found when the game next enters a waiting phase and checks again.
    connect(&m_reception, &Reception::questionArrived, this, &NetworkGame::arrivalsChanged);
    connect(&m_reception, &Reception::standingsArrived, this, &NetworkGame::arrivalsChanged);
}

// error is written on every failure path, so it must point to a string; the view is only touched
// once both files have been read.
bool NetworkGame::load(const QString &appFolder, const QString &gameFolder, const QString &playerName,
                       QString *error)
{
    const QString generalPath = Paths::resolve(gameFolder, {QStringLiteral("general.txt")});
    const AnsiText::ReadResult general = AnsiText::readLines(generalPath);
    if (!general.ok) {
        *error = tr("The question list %1 cannot be read (%2).")
                     .arg(QDir::toNativeSeparators(generalPath), general.error);
        return false;
    }
    m_playList = PlayList::fromLines(general.lines);
    if (m_playList.questions.isEmpty()) {
        *error = tr("The question list %1 holds no questions.").arg(QDir::toNativeSeparators(generalPath));
        return false;
    }
    const QString speedPath = Paths::resolve(gameFolder, {QStringLiteral("speed.txt")});
    const AnsiText::ReadResult speed = AnsiText::readLines(speedPath);
    // An empty speed.txt fails with its own reason, because the answer time is taken from its
    // first line.
    if (!speed.ok || speed.lines.isEmpty()) {
        *error = tr("The answer time %1 cannot be read (%2).")
                     .arg(QDir::toNativeSeparators(speedPath), speed.ok ? tr("empty file") : speed.error);
        return false;
    }
    m_speed = Numbers::integerValue(speed.lines.first());
    // Pictures are looked up only when the list names a bare file name; otherwise the picture
    // folder stays empty.
    m_pictureFolder = Paths::isBareFileName(m_playList.fileName)
                          ? Paths::pictureFolder(Paths::questionsFolder(appFolder), m_playList.fileName)
                          : QString();
    m_playerName = playerName;

    hideBoxes();
    m_view.topic = m_playList.title;
    // A title of 19 characters or more gets the smaller topic font; one of exactly 18 keeps the
    // normal size.
    m_view.topicSmall = m_playList.title.size() > 18;
    m_view.playerLabel = QStringLiteral("   ") + playerName + QStringLiteral("   ");
    m_view.totalPoints.clear();
    m_view.yourAnswer.clear();
    m_totalPoints = 0;
    // With no previous leader, the first standings that have a named leader count as a change of
    // leader.
    m_previousLeader.clear();
    changed();
    return true;
}

void NetworkGame::begin()
{
    // Entering the waiting phase checks at once whether a question has already arrived.
    enter(Phase::WaitingForQuestion);
}

void NetworkGame::arrivalsChanged()
{
    // Re-entering the same phase reruns its arrival checks.
    if (m_phase == Phase::WaitingForStandings || m_phase == Phase::WaitingForQuestion)
        enter(m_phase);
}

void NetworkGame::tickGame()
{
    // m_now counts every tick in every phase; elapsed() measures the reading time from it.
    ++m_now;
    switch (m_phase) {
    case Phase::Countdown:
    case Phase::Banner:
    case Phase::Announcing:
        playEffect();
        break;
    case Phase::Reading:
        // 1000 / ticksPerSecond is one tick in milliseconds, computed with integer division. For
        // example, at 10 ticks per second, 25 elapsed ticks count as 2500 ms.
        if (qint64(elapsed()) * (1000 / ticksPerSecond) >= Scoring::answersAppearMs(kindOf(m_question), m_speed))
            enter(Phase::Answering);
        break;
    case Phase::Answering:
        // The round runs its own counter; its finished signal, not this switch, is what leaves the
        // phase.
        m_round.tick();
        break;
    case Phase::Reveal:
        // m_wait is set when the phase is entered and counts down one per tick.
        if (--m_wait <= 0)
            enter(Phase::Sending);
        break;
    case Phase::Sending:
        if (--m_wait <= 0)
            sendAnswer();
        break;
    case Phase::Rows:
        // Each tick in this phase adds one standings row.
        drawNextRow();
        break;
    default:
        break;
    }
}

// The one place where the phase changes; each phase starts what it needs here.
// Entering a waiting phase again re-checks what has arrived.
void NetworkGame::enter(Phase phase)
{
    m_phase = phase;
    switch (phase) {
    case Phase::Idle:
    case Phase::Wager:
    case Phase::Countdown:
    case Phase::Banner:
    case Phase::Rows:
        break;
    case Phase::Reading:
        showQuestion();
        break;
    case Phase::Answering:
        startAnswering();
        break;
    case Phase::Reveal:
        reveal();
        break;
    case Phase::Sending: {
        m_view.questionVisible = false;
        m_view.picture = GameView::Picture::None;
        changed();
        // A pause of 0 to 0.99 s spreads the players' answers over time.
        m_wait = int(100 * m_random.next()) / 10;
        if (m_wait == 0)
            sendAnswer();
        break;
    }
    case Phase::WaitingForStandings:
        // Standings count only if they are newer than the last ones used and belong to the
        // question in play.
        if (m_reception.standingsSequence() > m_standingsUsed &&
            m_reception.standingsAfterQuestion() == m_questionSequence) {
            m_standingsUsed = m_reception.standingsSequence();
            announce();
        } else if (m_reception.questionSequence() > m_questionSequence) {
            // The standings of this question will not come any more.
            enter(Phase::WaitingForQuestion);
        }
        break;
    case Phase::Announcing:
        break;
    case Phase::WaitingForQuestion:
        // A higher sequence number means a question not yet played. The sequence is taken even
        // when the number is out of range, so that message is not looked at again.
        if (m_reception.questionSequence() > m_questionSequence) {
            m_questionSequence = m_reception.questionSequence();
            const int question = m_reception.questionNumber();
            // A number outside the play list names no question of this game.
            if (question >= 1 && question <= numQuestions())
                startquestion(question);
        }
        break;
    }
}

void NetworkGame::startquestion(int question)
{
    m_question = question;
    m_view.status = tr("Question # ") + Numbers::blankSigned(question);
    m_view.yourAnswer.clear();
    m_view.standingsVisible = false;
    m_questionStart = m_now;
    // go1 is cleared before the new announcement plays in it.
    emit go1Drawn({DrawOp::hide()});
    m_view.topic = m_playList.title + QStringLiteral("  ") + QString::number(question) + tr(" of ") +
                   Numbers::blankSigned(numQuestions());
    changed();

    // The announcement before the question: the banner before the last one,
    // otherwise the countdown words (one of three sets, by chance).
    const int pick = m_random.pick(3);
    m_animTick = 0;
    const Scoring::Kind kind = kindOf(question);
    // The last question plays the banner and then the wager form. The super countdown question has
    // fixed words.
    if (kind == Scoring::Kind::Last) {
        m_effect = AnnouncementEffect::doOrDie();
        enter(Phase::Banner);
    } else {
        m_effect = AnnouncementEffect::countdown(
            kind == Scoring::Kind::SuperCountdown
                ? QStringList{tr("Super"), tr("Countdown"), tr("Round")}
                : countdownWords(pick));
        enter(Phase::Countdown);
    }
    // The whole words go to the view and the screen reader at once, while the effect draws its
    // letters tick by tick.
    m_view.announcement = m_effect->words();
    changed();
    emit spoken(tr("Question %1 of %2.").arg(question).arg(numQuestions()) + QLatin1Char(' ') +
                m_view.announcement);
}

void NetworkGame::playEffect()
{
    // m_animTick was reset to 0 before the phase began, so frames start at 1. When the frame
    // reaches the effect's last tick, the effect ends on that same tick.
    ++m_animTick;
    drawGo1(m_effect->frame(m_animTick, m_measure));
    if (m_animTick >= m_effect->lastTick())
        effectEnded();
}

void NetworkGame::effectEnded()
{
    m_animTick = 0;
    switch (m_phase) {
    case Phase::Countdown:
        enter(Phase::Reading);
        break;
    case Phase::Banner:
        // The screen stays hidden while the wager form is open; wagerDone() shows it again.
        m_view.screenVisible = false;
        changed();
        enter(Phase::Wager);
        emit wagerRequested(m_totalPoints);
        break;
    case Phase::Announcing: {
        m_view.status = tr("Standings");
        m_view.standingsVisible = true;
        changed();
        // The heading is drawn now and the first row follows in this same tick; each later tick in
        // Rows adds one more row.
        emit standboxDrawn(StandingsBox::heading(int(m_ranked.size()), m_measure));
        emit spoken(standingsWords());
        m_rowsDrawn = 0;
        enter(Phase::Rows);
        drawNextRow();
        break;
    }
    default:
        break;
    }
}

void NetworkGame::wagerDone(qint64 wager)
{
    // A wager outside the wager phase is ignored, so it cannot restart the reading.
    if (m_phase != Phase::Wager)
        return;
    m_wager = wager;
    m_view.screenVisible = true;
    changed();
    enter(Phase::Reading);
}

void NetworkGame::masterAway(int secondsWaited)
{
    m_view.status = tr("Game paused: waiting for the teacher (%1 s)").arg(secondsWaited);
    changed();
}

void NetworkGame::rejoined(qint64 total)
{
    // The master's total replaces the local one, and later reveals add to it.
    m_totalPoints = total;
    m_view.totalPoints = QString::number(total);
    m_view.status = tr("Back in the game");
    changed();
    emit spoken(m_view.status + QStringLiteral(". ") + GameScreenEngine::tr("Total Points: %1").arg(total));
}

void NetworkGame::showQuestion()
{
    const PlayListQuestion &q = current();
    m_view.questionVisible = true;
    m_view.questionText = q.question;
    m_view.picturePath = Paths::picturePath(m_pictureFolder, q.picture);
    // Without a picture path no picture is shown. Otherwise the large picture shows until
    // answering shrinks it.
    m_view.picture = m_view.picturePath.isEmpty() ? GameView::Picture::None : GameView::Picture::Large;
    m_view.stripVisible.fill(false);
    m_view.answerBoxVisible.fill(false);
    m_view.standingsVisible = false;
    m_view.status = tr("Question # ") + Numbers::blankSigned(m_question);
    changed();
    // Heard as it is shown, well before the answers appear.
    emit spoken(setSpokenQuestion(q.question, PictureDescription::read(m_view.picturePath)));
}

void NetworkGame::startAnswering()
{
    const PlayListQuestion &q = current();
    const Scoring::Kind kind = kindOf(m_question);
    // The counter depends on the kind of question, the total so far and the wager.
    const Scoring::Counter counter = Scoring::counterFor(kind, m_totalPoints, m_wager);
    if (!m_view.picturePath.isEmpty())
        m_view.picture = GameView::Picture::Small;
    m_round.start(NetworkRound::setup(q, kind, counter));
    emit keysWanted();
    emit spoken(answersWords());
}

void NetworkGame::reveal()
{
    const int correct = m_round.correctPosition();
    // Only the strip of the correct answer stays visible. Answer positions run 1..5 and strip
    // indexes 0..4.
    for (int p = 1; p <= 5; ++p)
        m_view.stripVisible[std::size_t(p - 1)] = p == correct;
    const int chosen = m_round.chosen();
    Scoring::Choice choice = Scoring::Choice::None;
    // With no answer the status is left as it was and "Your Answer" reads 0 unless hidden. The
    // points still go through questionPoints with Choice::None.
    if (chosen == QuestionRound::none) {
        if (!answerHidden())
            m_view.yourAnswer = QStringLiteral("0");
    } else if (chosen == correct) {
        m_view.status = tr("You were correct");
        choice = Scoring::Choice::Right;
    } else {
        m_view.status = wrongWord();
        choice = Scoring::Choice::Wrong;
    }
    m_questionPoints = Scoring::questionPoints(kindOf(m_question), choice, m_round.questionPoints(), m_wager);
    m_totalPoints += m_questionPoints;
    m_view.totalPoints = QString::number(m_totalPoints);
    changed();
    emit spoken((chosen == QuestionRound::none ? GameScreenEngine::tr("No answer") : m_view.status) +
                QStringLiteral(". ") + resultWords(m_questionPoints) + QLatin1Char(' ') +
                GameScreenEngine::tr("Total Points: %1").arg(m_view.totalPoints));
    // The reveal lasts revealMs plus up to one second. For example, at 10 ticks per second a
    // revealMs of 2000 gives 20 ticks, and a next() of 0.4 adds int(10 × 0.4) = 4, for 24 ticks.
    m_wait = Scoring::revealMs * ticksPerSecond / 1000 + int(ticksPerSecond * m_random.next());
}

void NetworkGame::sendAnswer()
{
    // The message carries the new total and this question's points.
    emit answerReady(Protocol::answerMessage(m_playerName, m_totalPoints, m_questionPoints));
    // "Your Answer" shown again with "H" reads 0 until a new answer is chosen.
    m_round.clearChoice();
    m_view.stripVisible.fill(false);
    changed();
    enter(Phase::WaitingForStandings);
}

void NetworkGame::announce()
{
    m_ranked = m_reception.standings();
    // m_ranked is a copy of the received standings, put in order by StandingsBox::rank.
    StandingsBox::rank(m_ranked);
    const QString first = m_ranked.isEmpty() ? QString() : m_ranked.first().name;
    AnnouncementEffect::Kind kind;
    QString winner;
    if (kindOf(m_question) == Scoring::Kind::Last) {
        kind = AnnouncementEffect::Kind::Winner;
        // The player hears "YOU" when they lead. With an empty list the winner's name is empty.
        winner = first == m_playerName && !first.isEmpty() ? tr("YOU") : first;
    } else if (first != m_previousLeader) {
        kind = AnnouncementEffect::newLeaderKind(m_random.pick(3));
    } else {
        kind = AnnouncementEffect::sameLeaderKind(m_random.pick(3));
    }
    m_effect = AnnouncementEffect::leader(kind, first, m_previousLeader, winner, m_random);
    m_view.announcement = m_effect->words();
    changed();
    emit spoken(m_view.announcement);
    m_animTick = 0;
    enter(Phase::Announcing);
}

void NetworkGame::drawNextRow()
{
    const int rows = StandingsBox::rowCount(int(m_ranked.size()));
    if (m_rowsDrawn < rows) {
        ++m_rowsDrawn;
        // After the increment m_rowsDrawn is 1-based, so row n draws m_ranked[n - 1].
        emit standboxDrawn(StandingsBox::row(m_rowsDrawn, m_ranked[m_rowsDrawn - 1], m_playerName, m_measure));
        return;
    }
    // The leader is remembered only after the whole box is drawn, so the next announcement
    // compares against it.
    if (!m_ranked.isEmpty())
        m_previousLeader = m_ranked.first().name;
    // An end of game that came during the announcement or the rows is finished here, after the
    // last row.
    if (m_ending)
        finish();
    else
        enter(Phase::WaitingForQuestion);
}

void NetworkGame::endOfGame()
{
    // Later end notices do nothing.
    if (m_ending)
        return;
    m_ending = true;
    // The standings being drawn are shown whole before the end is said.
    if (m_phase != Phase::Announcing && m_phase != Phase::Rows)
        finish();
}

void NetworkGame::finish()
{
    // Idle makes later ticks do nothing.
    m_phase = Phase::Idle;
    emit spoken(tr("The game is over.") + QLatin1Char(' ') + rankWords() + QLatin1Char(' ') +
                tr("Press any key to close the game."));
    emit gameOver();
}

QString NetworkGame::standingsWords() const
{
    return StandingsBox::title(int(m_ranked.size())).simplified() + QStringLiteral(". ") + rankWords();
}

QString NetworkGame::rankWords() const
{
    const int count = int(m_ranked.size());
    // The player is found by exact name. When the name is not in the list, only the total is said.
    for (int i = 0; i < count; ++i)
        if (m_ranked[i].name == m_playerName)
            return GameScreenEngine::tr("You are number %1 of %2 with %3 points.")
                .arg(i + 1)
                .arg(count)
                .arg(m_totalPoints);
    return GameScreenEngine::tr("Your total: %1 points.").arg(m_totalPoints);
}
