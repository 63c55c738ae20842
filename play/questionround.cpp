/*
 * Plays one question's answering phase: start copies the setup, marks which answers are shown and
 * opens answering, then each tick() moves the counter, every tick for the Super Countdown or every
 * periodTicks ticks through counterStep for the falling counter. counterStep may also take away
 * one wrong answer drawn through the shared RandomSource, and finish closes answering and stops
 * the ticks. choose records the counter's value when the choice is made. tick() does nothing
 * before start or after finish.
 */
#include "questionround.h"

#include "numbers.h"
#include "randomsource.h"
#include "scoring.h"

QuestionRound::QuestionRound(RandomSource &random, QObject *parent)
    : QObject(parent)
    , m_random(random)
{
}

QString QuestionRound::answer(int position) const
{
    return position >= 1 && position <= int(m_setup.answers.size()) ? m_setup.answers[std::size_t(position - 1)]
                                                                      : QString();
}

bool QuestionRound::isPlaceholder(const QString &answer)
{
    return answer.endsWith(QStringLiteral("**"));
}

void QuestionRound::start(const Setup &setup)
{
    m_setup = setup;
    m_shownCount = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        // Placeholders stay hidden; markEmptyShown still lets them be drawn for removal, while
        // m_shownCount counts only the visible answers.
        m_visible[i] = !isPlaceholder(setup.answers[i]);
        m_flagged[i] = m_visible[i] || setup.markEmptyShown;
        m_shownCount += m_visible[i] ? 1 : 0;
    }
    m_open = true;
    m_running = true;
    m_subTicks = 0;
    // Two steps pass before the value falls: with periodTicks 20, counts -1 and 0 come at ticks 20
    // and 40, both showing startPoints, and the first drop comes at tick 60.
    m_tickCount = -2;
    m_chosen = none;
    m_questionPoints = 0;
    show(setup.startPoints);
    emit changed();
}

QString QuestionRound::stripText(int position) const
{
    return Numbers::blankSigned(position) + QStringLiteral("  ") + m_setup.answers[std::size_t(position - 1)];
}

void QuestionRound::show(qint64 points)
{
    m_pointsNow = points;
    m_counterText = QString::number(std::max<qint64>(points, 0));
}

void QuestionRound::tick()
{
    if (!m_running)
        return;
    if (m_setup.counter == Counter::SuperCountdown) {
        ++m_tickCount;
        if (m_tickCount <= 0)
            return;
        // Start 1000 gives a step of 13; count 77 yields -1, so the counter empties and the round
        // ends on the 79th tick.
        show(m_setup.startPoints - m_tickCount * (m_setup.startPoints / 75));
        if (m_pointsNow <= 0) {
            m_counterText.clear();
            finish();
            return;
        }
        emit changed();
        return;
    }
    if (++m_subTicks < m_setup.periodTicks)
        return;
    m_subTicks = 0;
    counterStep();
}

void QuestionRound::counterStep()
{
    ++m_tickCount;
    if (m_tickCount < 0)
        return;
    show(m_setup.startPoints - m_tickCount * Scoring::fallingStep(m_setup.startPoints));
    // With n answers shown the wrong ones go from tick 7 - n on, one a tick.
    if (m_setup.removeWrong && m_tickCount > 6 - m_shownCount)
        removeOneWrong();
    if (m_pointsNow <= 0 || (m_setup.endOnAnswer && m_chosen != none)) {
        finish();
        return;
    }
    emit changed();
}

void QuestionRound::removeOneWrong()
{
    QList<int> candidates;
    for (int p = 1; p <= 5; ++p)
        if (m_flagged[std::size_t(p - 1)] && p != m_setup.correctPosition)
            candidates << p;
    if (candidates.isEmpty())
        return;
    // pick's result is used as a 1-based index into the candidates.
    const int p = candidates[m_random.pick(int(candidates.size())) - 1];
    m_flagged[std::size_t(p - 1)] = false;
    m_visible[std::size_t(p - 1)] = false;
}

void QuestionRound::finish()
{
    m_running = false;
    m_open = false;
    emit changed();
    emit finished();
}

bool QuestionRound::choose(int position)
{
    if (!m_open || position < 1 || position > 5 || position == m_chosen)
        return false;
    // A counter below 0 is worth 0 points.
    m_questionPoints = std::max<qint64>(m_pointsNow, 0);
    m_chosen = position;
    emit changed();
    return true;
}

bool QuestionRound::chooseByDigit(int digit)
{
    return digit >= 1 && digit <= m_shownCount && choose(digit);
}
