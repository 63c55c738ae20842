/*
 * Holds the game screen's view state and turns input into changes to it. Strip clicks and digit
 * keys go through choose() into the QuestionRound, whose changed signal makes syncRound copy strip
 * visibility, texts and the counter into the view. tick() runs down the pressed-strip highlight
 * before tickGame(). drawGo1 splits announcement ops at each HideBoxes step, and readOut builds
 * the texts to be spoken.
 */
#include "gamescreenengine.h"

#include "announcementeffect.h"
#include "randomsource.h"

// The round shares the engine's random source.
GameScreenEngine::GameScreenEngine(RandomSource &random, const TextMeasure &measure, QObject *parent)
    : QObject(parent)
    , m_random(random)
    , m_measure(measure)
    , m_round(random)
{
    m_view.hideInfo = tr("(press 'H' to hide)");
    connect(&m_round, &QuestionRound::changed, this, &GameScreenEngine::syncRound);
}

void GameScreenEngine::tick()
{
    // The highlight lasts pressTicks ticks; the counter is only decremented while above zero, and
    // reaching zero clears the highlight.
    if (m_pressLeft > 0 && --m_pressLeft == 0) {
        m_view.pressedStrip = -1;
        changed();
    }
    tickGame();
}

void GameScreenEngine::stripClicked(int strip)
{
    // Only visible strips 0 to 4 react.
    if (strip < 0 || strip > 4 || !m_view.stripVisible[std::size_t(strip)])
        return;
    m_view.pressedStrip = strip;
    m_pressLeft = pressTicks;
    // The press is shown even when the round is closed; the round counts positions from 1.
    if (m_round.isOpen())
        choose(strip + 1);
    changed();
}

void GameScreenEngine::digitPressed(int digit)
{
    if (m_round.isOpen() && digit >= 1 && digit <= m_round.shownCount())
        choose(digit);
}

void GameScreenEngine::choose(int position)
{
    // The view changes only when the round accepts the choice, but keysWanted is emitted either
    // way.
    if (m_round.choose(position)) {
        m_view.possiblePoints = QString::number(m_round.questionPoints());
        if (!m_answerHidden)
            m_view.yourAnswer = QString::number(position);
        changed();
    }
    emit keysWanted();
}

void GameScreenEngine::toggleHidden()
{
    m_answerHidden = !m_answerHidden;
    if (m_answerHidden) {
        m_view.yourAnswer.clear();
        m_view.hideInfo.clear();
    } else {
        // Showing the answer again reads the choice back from the round.
        m_view.yourAnswer = QString::number(m_round.chosen());
        m_view.hideInfo = tr("(press 'H' to hide)");
    }
    changed();
}

void GameScreenEngine::syncRound()
{
    for (int p = 1; p <= 5; ++p) {
        m_view.stripVisible[std::size_t(p - 1)] = m_round.isVisible(p);
        m_view.stripText[std::size_t(p - 1)] = m_round.stripText(p);
        m_view.stripName[std::size_t(p - 1)] = QString::number(p) + QStringLiteral(", ") + m_round.answer(p);
    }
    m_view.counter = m_round.counterText();
    changed();
}

void GameScreenEngine::hideBoxes()
{
    m_view.standingsVisible = false;
    m_view.questionVisible = false;
    m_view.stripVisible.fill(false);
    m_view.answerBoxVisible.fill(false);
    // go1 is hidden and put back in its normal place, as the effects that move it also do on their
    // last tick.
    emit go1Drawn({DrawOp::hide(), DrawOp::place(AnnouncementEffect::normalTop, AnnouncementEffect::normalWidth,
                                                 AnnouncementEffect::normalHeight)});
    changed();
}

void GameScreenEngine::drawGo1(const DrawOps &ops)
{
    // Order is kept: ops before a HideBoxes go out first, then the boxes are hidden, then the ops
    // after it follow. NewLeaderB's first frame, HideBoxes, Place, Show, hides and resets go1
    // before placing it at 1500 and showing it.
    DrawOps rest;
    for (const DrawOp &op : ops) {
        if (op.kind == DrawOp::Kind::HideBoxes) {
            emit go1Drawn(rest);
            rest.clear();
            hideBoxes();
        } else {
            rest << op;
        }
    }
    if (!rest.isEmpty())
        emit go1Drawn(rest);
}

QString GameScreenEngine::wrongWord()
{
    const QString words[] = {tr("Not this time"), tr("Incorrect"),
                                    tr("Ooops")};
    // pick(3) counts from 1, hence the - 1.
    return words[m_random.pick(3) - 1];
}

QString GameScreenEngine::setSpokenQuestion(const QString &question, const QString &pictureDescription)
{
    m_spokenQuestion = pictureDescription.isEmpty()
                           ? question
                           : question + QLatin1Char(' ') + tr("Picture: %1").arg(pictureDescription);
    return m_spokenQuestion;
}

QString GameScreenEngine::answersWords() const
{
    QStringList words;
    for (int p = 1; p <= 5; ++p) {
        const QString answer = m_round.answer(p);
        // Hidden, empty and placeholder answers are left out, so shown answers at 1 and 3 read "1,
        // A. 3, C."
        if (m_round.isVisible(p) && !answer.isEmpty() && !QuestionRound::isPlaceholder(answer))
            words << QString::number(p) + QStringLiteral(", ") + answer + QLatin1Char('.');
    }
    return words.join(QLatin1Char(' '));
}

void GameScreenEngine::readOut(Reading what)
{
    switch (what) {
    case Reading::QuestionAndAnswers:
        if (m_view.questionVisible)
            emit spoken((m_spokenQuestion + QLatin1Char(' ') + answersWords()).trimmed());
        else
            emit spoken(tr("No question is shown."));
        break;
    case Reading::Counter:
        // An empty counter reads as 0, and so does an empty total below.
        emit spoken(tr("Point Counter: %1").arg(m_view.counter.isEmpty() ? QStringLiteral("0") : m_view.counter));
        break;
    case Reading::Points:
        emit spoken(m_view.possiblePoints.isEmpty() ? tr("No answer chosen.")
                                                    : tr("Possible Points: %1").arg(m_view.possiblePoints));
        break;
    case Reading::Total:
        emit spoken(tr("Total Points: %1").arg(m_view.totalPoints.isEmpty() ? QStringLiteral("0")
                                                                             : m_view.totalPoints));
        break;
    }
}

QString GameScreenEngine::keysHint()
{
    return tr("Keys: 1 to 5 answer. R repeats the question and the answers, C reads the point counter, "
              "P your possible points, T your total. H hides your answer. Escape quits.");
}

QString GameScreenEngine::resultWords(qint64 points) const
{
    const int correct = m_round.correctPosition();
    // One pass over the places: an answer holding "%3" stays as it is.
    return tr("Correct answer: %1, %2. You got %3 points.")
        .arg(QString::number(correct), m_round.answer(correct), QString::number(points));
}
