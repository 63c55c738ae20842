/*
 * Drives a real student join form and game screen as a scripted person would. The constructor
 * filters the form's and its message window's events: once the form hides with a game engine
 * present, attach() hooks the engine's signals and reads the play list for the correct positions.
 * From then on viewChanged() opens one Question per question number, logs counter values and strip
 * counts while answering, and queues act() to make the planned move through choose(). typeWager()
 * runs queued after each wager request; m_chosenFor keeps a question to one answer and m_acting
 * keeps at most one act() queued.
 */
#include "scriptedstudent.h"

#include "ansitext.h"
#include "answerstrip.h"
#include "form1.h"
#include "lastquestion.h"
#include "networkgame.h"
#include "paths.h"
#include "rcvmessage.h"
#include "student.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

ScriptedStudent::ScriptedStudent(const QString &appFolder, const QString &name, const QList<Move> &plan)
    : m_form(std::make_unique<Form1>(appFolder))
    , m_name(name)
    , m_plan(plan)
{
    // The join form hides itself when the game screen takes over; the game
    // engine exists from then on.
    m_form->installEventFilter(this);
    // Each showing of the message window is captured with its caption and text in eventFilter().
    m_form->messageWindow()->installEventFilter(this);
    connect(m_form.get(), &Form1::ended, this, [this] { m_ended = true; });
}

ScriptedStudent::~ScriptedStudent()
{
    // m_form is the first member, so it is destroyed last; the filters come off first so that no
    // event raised while the form is torn down reaches this object after its other members are
    // gone.
    m_form->messageWindow()->removeEventFilter(this);
    m_form->removeEventFilter(this);
}

bool ScriptedStudent::join()
{
    m_form->start();
    if (!m_form->option[0]->isVisible())
        return false;
    QTest::mouseClick(m_form->option[0], Qt::LeftButton);
    // Any other stage after the click counts as not having joined.
    return m_form->stage() == Form1::Stage::Waiting || m_form->stage() == Form1::Stage::Playing;
}

bool ScriptedStudent::eventFilter(QObject *watched, QEvent *event)
{
    // The !m_game check makes only the first such Hide attach, so later hides do not connect the
    // engine's signals twice.
    if (watched == m_form.get() && event->type() == QEvent::Hide && m_form->game() && !m_game)
        attach();
    if (watched == m_form->messageWindow() && event->type() == QEvent::Show)
        m_messages.append({m_form->messageWindow()->windowTitle(), m_form->messageWindow()->txtthemessage->toPlainText()});
    return QObject::eventFilter(watched, event);
}

ScriptedStudent::Question *ScriptedStudent::current()
{
    // Null until viewChanged() has opened a question, and the lambdas below then record nothing.
    return m_questions.isEmpty() ? nullptr : &m_questions.last();
}

void ScriptedStudent::attach()
{
    m_game = m_form->game();
    // The play list as the game screen reads it, for knowing the right answers.
    m_playList = PlayList::fromLines(
        AnsiText::readLines(Paths::resolve(m_form->gameFolder(), {QStringLiteral("general.txt")})).lines);
    connect(m_game, &GameScreenEngine::viewChanged, this, &ScriptedStudent::viewChanged);
    connect(m_game, &GameScreenEngine::go1Drawn, this, [this](const DrawOps &ops) {
        Question *q = current();
        if (!q)
            return;
        // The phase at drawing time decides where the words go; texts that are blank after
        // trimming are dropped.
        QStringList &words = m_game->phase() == NetworkGame::Phase::Announcing ? q->announcement : q->countdown;
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::Kind::Text && !op.text.trimmed().isEmpty())
                words.append(op.text);
    });
    connect(m_game, &GameScreenEngine::standboxDrawn, this, [this] {
        Question *q = current();
        // Only the first standings drawing of a question is kept; later redraws leave it
        // unchanged.
        if (q && !q->standingsShown) {
            q->standingsShown = true;
            q->standings = m_game->ranked();
        }
    });
    connect(m_game, &NetworkGame::answerReady, this, [this](const QByteArray &message) {
        if (Question *q = current())
            q->answerMessage = message;
    });
    // The screen opens the wager form on the same signal, after this connection.
    connect(m_game, &NetworkGame::wagerRequested, this, &ScriptedStudent::typeWager, Qt::QueuedConnection);
}

void ScriptedStudent::viewChanged()
{
    const int number = m_game->currentQuestion();
    // Question 0 means no question has started, so nothing is recorded.
    if (number == 0)
        return;
    const GameView &view = m_game->view();
    if (m_questions.isEmpty() || m_questions.last().number != number) {
        Question q;
        q.number = number;
        q.topic = view.topic;
        // The plan is indexed from 0 for question 1; with a three-move plan, question 4 gets
        // Move::None.
        q.move = m_plan.value(number - 1, Move::None);
        m_questions.append(q);
    }
    Question &q = m_questions.last();
    if (m_game->phase() != NetworkGame::Phase::Answering)
        return;
    // Consecutive repeats are merged: views showing 1000, 1000, 900 are kept as 1000, 900.
    if (!view.counter.isEmpty() && (q.counter.isEmpty() || q.counter.last() != view.counter))
        q.counter.append(view.counter);
    const int visible = int(std::count(view.stripVisible.cbegin(), view.stripVisible.cend(), true));
    if (visible > 0) {
        q.mostStrips = std::max(q.mostStrips, visible);
        q.fewestStrips = std::min(q.fewestStrips, visible);
    }
    // Acting inside the engine's own report would re-enter it: the move comes next.
    if (m_chosenFor != number && q.move != Move::None && !m_acting) {
        m_acting = true;
        QMetaObject::invokeMethod(this, &ScriptedStudent::act, Qt::QueuedConnection);
    }
}

void ScriptedStudent::act()
{
    m_acting = false;
    Question *q = current();
    // The phase or question may have moved on between queueing and running, so everything is
    // checked again.
    if (!q || m_game->phase() != NetworkGame::Phase::Answering || m_chosenFor == q->number)
        return;
    if (q->number > m_playList.questions.size()) {
        m_problems.append(QStringLiteral("question %1 is not in the play list").arg(q->number));
        // Marking the question as chosen stops viewChanged() from queueing act() again for it.
        m_chosenFor = q->number;
        return;
    }
    const int correct = m_playList.questions[q->number - 1].correctPosition;
    const GameView &view = m_game->view();
    if (!view.stripVisible[std::size_t(correct - 1)])
        return;  // the answers are not shown yet
    switch (q->move) {
    case Move::RightAtOnce:
        choose(correct, true);
        break;
    case Move::RightAfterFall:
        // At least two recorded values means the counter has changed once; until then the next
        // view change retries.
        if (q->counter.size() >= 2)
            choose(correct, false);
        break;
    case Move::Wrong:
        // Takes the lowest visible wrong position: with correct 1 and strips 1 to 3 shown, it
        // picks 2.
        for (int p = 1; p <= 5; ++p) {
            if (p != correct && view.stripVisible[std::size_t(p - 1)]) {
                choose(p, false);
                return;
            }
        }
        m_problems.append(QStringLiteral("no wrong answer was shown on question %1").arg(q->number));
        m_chosenFor = q->number;
        break;
    case Move::None:
        break;
    }
}

void ScriptedStudent::choose(int position, bool byKey)
{
    Question *q = current();
    student *screen = m_form->gameScreen();
    // Set before the click so that view changes raised by the click do not queue another act() for
    // this question.
    m_chosenFor = q->number;
    // The digit keys reach only as far as the answers shown; a click always works.
    if (byKey && position <= m_game->round().shownCount())
        QTest::keyClick(screen->Command2, char('0' + position));
    else
        QTest::mouseClick(screen->picbox[std::size_t(position - 1)], Qt::LeftButton);
    q->chosenAt = screen->pospoints->text();
    // The screen's own echo of the choice is the check that the key or click was taken.
    if (screen->youranswer->text() != QString::number(position))
        m_problems.append(QStringLiteral("answer %1 of question %2 was not taken").arg(position).arg(q->number));
}

void ScriptedStudent::typeWager()
{
    Question *q = current();
    // The wager form is looked up among the game screen's children; a missing screen counts as no
    // form.
    lastquestion *wagerForm = m_form->gameScreen() ? m_form->gameScreen()->findChild<lastquestion *>() : nullptr;
    if (!q || !wagerForm) {
        m_problems.append(QStringLiteral("the wager form did not open"));
        return;
    }
    q->wagerOffered = wagerForm->wagerbox->text();
    const qint64 total = m_game->totalPoints();
    // Integer half: a total of 1500 types 750, and a total of zero or less types nothing, leaving
    // the entry as offered.
    if (total > 0)
        QTest::keyClicks(wagerForm->wagerbox, QString::number(total / 2));
    q->wagerTyped = wagerForm->wagerbox->text();
}
