/*
 * Runs the game's timeline from one tick() call per second: a counter within each cycle decides
 * when a question is sent, when the next one is announced and when standings are due, and the
 * controller hears of each through signals. A small state (Ticking, Holding, Waiting) lets the
 * hold after the last question and the wait for missing answers use up whole ticks without moving
 * the counters. start() resets all counters and sizes the skip marks before any tick matters. The
 * teacher controls and the preview edit the same next-question and skip state that the ticks read.
 */
#include "questionclock.h"

#include "numbers.h"

#include <algorithm>

using Numbers::blankSigned;

// Without a check set, every player counts as answered, so the standings step never waits.
QuestionClock::QuestionClock(QObject *parent)
    : QObject(parent)
    , m_allAnswered([] { return true; })
{
}

void QuestionClock::setAnswerCheck(std::function<bool()> allAnswered)
{
    m_allAnswered = std::move(allAnswered);
}

void QuestionClock::start(const QList<PlayListQuestion> &questions, int cycleLength, int speedOffset,
                          int firstQuestion)
{
    m_questions = questions;
    // Two more than the question count, so question numbers index it directly, from 1 up to one
    // past the last.
    m_skip = QList<bool>(m_questions.size() + 2, false);
    m_cycleLength = cycleLength;
    m_speedOffset = speedOffset;
    m_step = Step::Ticking;
    m_running = true;
    m_paused = false;
    m_lastQuestionDone = false;
    m_tick = 0;
    m_progressTick = 0;
    m_gameSeconds = 0;
    // The first tick moves m_next into m_current, so a game started at question 5 sends question 5
    // first.
    m_current = firstQuestion - 1;
    m_next = firstQuestion;
    m_previewMinimum = firstQuestion;
    m_preview = Preview{};
    m_preview.position = firstQuestion;
    m_menus = Menus{true, false, true, true};
    emit changed();
}

void QuestionClock::stop()
{
    m_running = false;
    m_step = Step::Ticking;
    emit changed();
}

void QuestionClock::tick()
{
    if (m_step == Step::Holding) {
        // With six hold ticks the wait status shows on five ticks and the sixth finishes the held
        // second; game seconds do not advance while holding.
        if (--m_waitLeft > 0) {
            setStatus(tr("Waiting for DO or Die"));
            return;
        }
        m_step = Step::Ticking;
        finishTick();
        return;
    }
    if (m_step == Step::Waiting) {
        // At most four ticks, unless answersChanged ends the wait sooner; m_tick stays on the
        // standings second meanwhile.
        if (--m_waitLeft > 0)
            return;
        finishStandings();
        return;
    }
    if (!m_running || m_paused)
        return;

    // The time shown is from before this second is counted in finishTick.
    m_gameTimeText = minutesAndSeconds(m_gameSeconds);
    ++m_tick;
    if (m_tick == 1) {
        m_progressTick = 0;
        m_current = m_next;
        // Redrawn because m_current just changed, which changes the preview's colour and skip box.
        questionbox(m_preview.position);
        showpicture();
        m_questionNumberText = tr("Question ") + blankSigned(m_current);
        setStatus(tr("Question Number ") + blankSigned(m_current) + tr(" has been sent"));
        // After the last question firstUnskippedAfter gives count + 1, so this cycle ends the
        // game.
        if (m_current == questionCount() + 1) {
            setStatus(tr("Game Over"));
            // Stopped before the end of game runs, so nothing ticks again meanwhile.
            m_running = false;
            emit changed();
            emit gameOver();
            return;
        }
        // Only the first time the last question comes up is it held.
        if (!m_lastQuestionDone && m_current == questionCount()) {
            sendquestiontcp(m_current);
            m_lastQuestionDone = true;
            setStatus(tr("Delaying for last question"));
            setStatus(tr("Waiting for DO or Die"));
            m_step = Step::Holding;
            m_waitLeft = lastQuestionHoldTicks;
            emit changed();
            return;
        }
        setStatus(tr("Sending Question") + blankSigned(m_current));
        sendquestiontcp(m_current);
    }
    finishTick();
}

// The rest of a tick after second 1 (and after the last question's hold).
void QuestionClock::finishTick()
{
    ++m_gameSeconds;
    m_progressTick = m_tick;
    m_timeLeftText = blankSigned(m_cycleLength - m_tick) + tr(" seconds left");
    // The refresh second, e.g. second 14 with an offset of 12.
    if (m_tick == m_speedOffset + 2) {
        if (m_current != questionCount())
            m_nextQuestionText = nextQuestionIs(m_next);
        else
            setStatus(tr("Waiting for the game to end"));
    }
    if (m_tick == standingsSecond) {
        setStatus(tr("Gathering TCP standings"));
        // Missing answers put the standings off; returning here also leaves the end-of-cycle reset
        // to finishStandings.
        if (!m_allAnswered()) {
            m_step = Step::Waiting;
            m_waitLeft = answerWaitTicks;
            emit changed();
            return;
        }
        emit standingsDue();
    }
    // Back to 0 so the next tick is second 1 of a new cycle.
    if (m_tick == m_cycleLength)
        m_tick = 0;
    emit changed();
}

void QuestionClock::finishStandings()
{
    m_step = Step::Ticking;
    emit standingsDue();
    // Does the cycle reset that finishTick skipped when the wait began.
    if (m_tick == m_cycleLength)
        m_tick = 0;
    emit changed();
}

void QuestionClock::answersChanged()
{
    // Only ends a wait in progress; an answer at any other time changes nothing here.
    if (m_step == Step::Waiting && m_allAnswered())
        finishStandings();
}

void QuestionClock::sendquestiontcp(int n)
{
    emit questionDue(n);
    // The preview cannot go back before the question now played.
    m_previewMinimum = n;
    // Brings the preview forward to the question just sent if it was showing an earlier one.
    if (m_preview.position < n) {
        questionbox(n);
        showpicture();
    }
    m_next = firstUnskippedAfter(n);
    m_nextQuestionText = nextQuestionIs(m_next);
}

void QuestionClock::questionbox(int p)
{
    m_preview.skipTicked = isSkipped(p);
    // Outside 1..count only the text is cleared; the position keeps its old value.
    if (p >= 1 && p <= questionCount()) {
        m_preview.position = p;
        const PlayListQuestion &q = m_questions[p - 1];
        QString text = blankSigned(p) + QStringLiteral(") ") + q.question;
        for (int i = 1; i <= 5; ++i)
            text += u'\n' + QString(9, u' ') + blankSigned(i) + QStringLiteral(")  ") + q.answers[i - 1];
        m_preview.text = text;
        if (isSkipped(p)) {
            m_preview.colour = PreviewColour::Grey;
            m_preview.skipVisible = true;
        } else {
            // The question now playing is yellow and has no skip box, so it cannot be skipped.
            m_preview.colour = p == m_current ? PreviewColour::Yellow : PreviewColour::White;
            m_preview.skipVisible = p != m_current;
        }
    } else {
        m_preview.text.clear();
    }
    if (p == 1)
        m_preview.shown = true;
}

void QuestionClock::showpicture()
{
    const int p = m_preview.position;
    m_preview.picture = p >= 1 && p <= questionCount() ? m_questions[p - 1].picture : QString();
    emit previewPictureChanged(m_preview.picture);
}

void QuestionClock::setPreviewPosition(int position)
{
    if (questionCount() == 0)
        return;
    // E.g. with question 4 played and 10 questions, scrolling to 2 shows 4 and to 12 shows 10.
    const int p = std::clamp(position, m_previewMinimum, questionCount());
    const bool moved = p != m_preview.position;
    questionbox(p);
    // The picture is reloaded only when the position really changed.
    if (moved)
        showpicture();
    emit changed();
}

void QuestionClock::setSkip(bool ticked)
{
    if (questionCount() == 0)
        return;
    // The last question can never be skipped.
    if (m_preview.position != questionCount()) {
        m_skip[m_preview.position] = ticked;
        questionbox(m_preview.position);
        showpicture();
    }
    // The next question is worked out again from the one playing, so a change to any skip mark
    // takes effect at once.
    m_next = firstUnskippedAfter(m_current);
    m_nextQuestionText = nextQuestionIs(m_next);
    emit changed();
}

bool QuestionClock::isSkipped(int question) const
{
    // Numbers outside the list count as not skipped, which is what ends the loop in
    // firstUnskippedAfter.
    return question >= 0 && question < m_skip.size() && m_skip[question];
}

int QuestionClock::firstUnskippedAfter(int n) const
{
    int next = n + 1;
    while (isSkipped(next))
        ++next;
    return next;
}

QString QuestionClock::nextQuestionIs(int n) const
{
    return tr("Next queston will be #") + blankSigned(n);
}

void QuestionClock::pause()
{
    m_paused = true;
    setStatus(tr("Game Paused"));
    m_menus = Menus{false, true, false, false};
    emit changed();
}

void QuestionClock::continueGame()
{
    m_paused = false;
    // Continuing also passes one second, within the limits of oneSecondStep.
    oneSecondStep();
    m_menus = Menus{true, false, true, true};
    emit changed();
}

void QuestionClock::advanceOneSecond()
{
    m_menus.pause = true;
    m_paused = false;
    oneSecondStep();
    emit changed();
}

// Moves the counters by one second; what a real tick does at second 1, 29 or
// the refresh second is not done for a second passed this way.
void QuestionClock::oneSecondStep()
{
    // E.g. with a 30-second cycle the counter stops at 28, so the next real tick is 29 and the
    // standings still run.
    if (m_tick >= m_cycleLength - 2)
        return;
    ++m_gameSeconds;
    m_progressTick = m_tick;
    ++m_tick;
    m_timeLeftText = blankSigned(m_cycleLength - m_tick) + tr(" seconds left");
}

void QuestionClock::advanceQuestion()
{
    // Below the last question, step to the next unskipped one; at or past it nothing moves and the
    // connection check is stopped.
    if (m_next < questionCount()) {
        m_next = firstUnskippedAfter(m_next);
        m_nextQuestionText = nextQuestionIs(m_next);
    } else {
        emit connectionCheckStopped();
        setStatus(tr("Waiting for the last question"));
    }
    emit changed();
}

void QuestionClock::advanceOneQuestion()
{
    // Ignores skip marks and goes no further than the last question, e.g. playing 8 of 10 sets
    // next to 9, while playing 9 changes nothing.
    if (m_current < questionCount() - 1) {
        m_next = m_current + 1;
        m_nextQuestionText = nextQuestionIs(m_next);
    }
    emit changed();
}

void QuestionClock::jumpToLast()
{
    // tick() then holds on the last question as usual when it is sent.
    m_next = questionCount();
    setStatus(tr("Waiting for the last question"));
    m_nextQuestionText = tr("Waiting for game to end");
    emit changed();
}

double QuestionClock::cycleProgress() const
{
    // E.g. tick 15 of a 30-second cycle gives 0.5.
    return m_cycleLength > 0 ? std::clamp(double(m_progressTick) / m_cycleLength, 0.0, 1.0) : 0.0;
}

double QuestionClock::gameProgress() const
{
    // After game over m_current is count + 1, which the clamp shows as 1.
    return questionCount() > 0 ? std::clamp(double(m_current) / questionCount(), 0.0, 1.0) : 0.0;
}

QString QuestionClock::minutesAndSeconds(int seconds)
{
    // E.g. 125 seconds gives 02:05; more than 99 minutes take more digits.
    const int m = seconds / 60;
    const int s = seconds - 60 * m;
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

void QuestionClock::setStatus(const QString &status)
{
    emit statusChanged(status);
}
