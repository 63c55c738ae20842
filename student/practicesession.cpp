/*
 * Runs one practice game as a tick-driven state machine. start() calls practicegame(), which shows
 * the question and enters Reading. tickGame() counts m_wait down to Answering, where showAnswers()
 * starts the QuestionRound. The round's finished signal calls practicegamesecondhalf(), which
 * reveals and scores the question and enters Revealing. endReveal() then goes on to the next
 * question or to Over. m_index is 1-based, and current() reads element m_index - 1, so m_index
 * must be at least 1 before any question is touched.
 */
#include "practicesession.h"

#include "numbers.h"
#include "paths.h"
#include "scoring.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString questionStatus(int index)
{
    return QCoreApplication::translate("PracticeSession", "Question # ") + Numbers::blankSigned(index);
}

}  // namespace

// The count is clamped to 0..list size, so current() never indexes past the list; asking for 12 of
// 10 questions plays 10, and a negative count plays none.
PracticeSession::PracticeSession(const PlayList &questions, int numQuestions, const QString &pictureFolder,
                                 const QString &playerName, RandomSource &random, const TextMeasure &measure,
                                 QObject *parent)
    : GameScreenEngine(random, measure, parent)
    , m_questions(questions)
    , m_numQuestions(std::clamp(numQuestions, 0, int(questions.questions.size())))
    , m_pictureFolder(pictureFolder)
{
    // tickGame() never leaves Answering by itself; only this signal ends a question and moves on
    // to the reveal.
    connect(&m_round, &QuestionRound::finished, this, &PracticeSession::practicegamesecondhalf);
    hideBoxes();
    m_view.topic = m_questions.title;
    // A topic longer than 18 characters is flagged as topicSmall.
    m_view.topicSmall = m_questions.title.size() > 18;
    m_view.playerLabel = QStringLiteral("   ") + playerName + QStringLiteral("   ");
}

void PracticeSession::start()
{
    // Only acts from Idle, so a repeated call cannot restart or skip a question.
    if (m_state != State::Idle)
        return;
    // An empty list or a zero count goes straight to Over and emits over() without showing a
    // question.
    if (m_numQuestions == 0) {
        enter(State::Over);
        return;
    }
    practicegame();
}

// The one place where the state changes and its wait is set.
void PracticeSession::enter(State state)
{
    m_state = state;
    switch (state) {
    // Waits are in ticks at 10 per second: readingTicks is 70 (7 s) and revealTicks is 30 (3 s).
    case State::Reading:
        m_wait = readingTicks;
        break;
    case State::Revealing:
        m_wait = revealTicks;
        break;
    case State::Answering:
        showAnswers();
        break;
    case State::Over:
        emit over();
        break;
    case State::Idle:
        break;
    }
}

void PracticeSession::tickGame()
{
    switch (m_state) {
    case State::Reading:
        // Pre-decrement: with m_wait at 70, the 70th tick reaches 0 and answering starts.
        if (--m_wait <= 0)
            enter(State::Answering);
        break;
    case State::Answering:
        m_round.tick();
        break;
    case State::Revealing:
        if (--m_wait <= 0)
            endReveal();
        break;
    case State::Idle:
    case State::Over:
        break;
    }
}

void PracticeSession::practicegame()
{
    // Incremented before current(), so the first call shows index 1, which is list element 0.
    ++m_index;
    const PlayListQuestion &q = current();
    emit go1Drawn({DrawOp::hide()});
    m_view.counter.clear();
    m_view.questionText = q.question;
    m_view.questionVisible = true;
    // Only the small picture in practice.
    m_view.picturePath = Paths::picturePath(m_pictureFolder, q.picture);
    // An empty picture path, from Paths::picturePath, shows no picture at all.
    m_view.picture = m_view.picturePath.isEmpty() ? GameView::Picture::None : GameView::Picture::Small;
    m_view.stripVisible.fill(false);
    m_view.answerBoxVisible.fill(false);
    m_view.answerBoxHighlighted = -1;
    m_view.status = questionStatus(m_index);
    changed();
    // The view is published before the reading wait starts, so the question is on screen for the
    // whole 70 ticks.
    enter(State::Reading);
}

void PracticeSession::showAnswers()
{
    const PlayListQuestion &q = current();
    QuestionRound::Setup setup;
    setup.answers = q.answers;
    setup.correctPosition = q.correctPosition;
    setup.startPoints = Scoring::fullPoints;
    setup.counter = QuestionRound::Counter::Falling;
    setup.periodTicks = counterTicks;
    // Wrong answers are removed only in the first half, where m_index <= m_numQuestions / 2: with
    // 10 questions that is questions 1 to 5, and with 1 question none, since 1 / 2 is 0.
    setup.removeWrong = isFirstHalf();
    setup.endOnAnswer = true;
    // All five positions count as shown, so a removal may hit an empty one.
    setup.markEmptyShown = true;
    m_round.start(setup);
    emit keysWanted();
    setSpokenQuestion(q.question, QString());
    emit spoken(m_view.status + QStringLiteral(". ") + q.question + QLatin1Char(' ') + answersWords());
}

void PracticeSession::practicegamesecondhalf()
{
    const PlayListQuestion &q = current();
    const int correct = m_round.correctPosition();
    // correctPosition is 1-based (1..5), while the view arrays are 0-based.
    const auto box = std::size_t(correct - 1);
    m_view.questionVisible = false;
    m_view.stripVisible.fill(false);
    m_view.answerBoxVisible.fill(false);
    m_view.stripVisible[box] = true;
    m_view.answerBoxVisible[box] = true;
    m_view.answerBoxText[box] = m_round.stripText(correct);
    m_view.answerBoxHighlighted = correct - 1;
    const int chosen = m_round.chosen();
    // An unanswered question costs nothing but is still kept for the summary; a wrong answer loses
    // wrongPenalty and is kept; a right one adds the round's points.
    if (chosen == QuestionRound::none) {
        m_view.status = tr("Wake up");
        m_wrong.append(q.question);
    } else if (chosen != correct) {
        m_view.status = wrongWord();
        m_totalPoints -= Scoring::wrongPenalty;
        m_wrong.append(q.question);
    } else {
        m_view.status = tr("You were correct");
        m_totalPoints += m_round.questionPoints();
    }
    m_view.totalPoints = QString::number(m_totalPoints);
    changed();
    // The spoken points repeat the change just made to m_totalPoints: 0 for no answer and the
    // negative penalty for a wrong one.
    const qint64 points = chosen == correct                ? m_round.questionPoints()
                          : chosen == QuestionRound::none ? 0
                                                          : -Scoring::wrongPenalty;
    emit spoken(m_view.status + QStringLiteral(". ") + resultWords(points) + QLatin1Char(' ') +
                GameScreenEngine::tr("Total Points: %1").arg(m_view.totalPoints));
    enter(State::Revealing);
}

void PracticeSession::endReveal()
{
    m_view.status = questionStatus(m_index);
    m_view.yourAnswer.clear();
    m_view.possiblePoints.clear();
    m_view.stripVisible.fill(false);
    m_view.answerBoxVisible.fill(false);
    m_view.answerBoxHighlighted = -1;
    changed();
    // Once the last counted question has been revealed the game is over; a list longer than
    // m_numQuestions is never read further.
    if (m_index >= m_numQuestions)
        enter(State::Over);
    else
        practicegame();
}
