/*
 * Runs practice on the join form's controls. practiceChosen fills the list of question files, and
 * moving through that list shows a preview. Enter, a double click or the begin button loads the
 * chosen file, asks how many questions to play, and opens the game screen on a new PracticeSession
 * while the form hides. The session's over signal opens the summary window. The form's ended
 * signal hides whatever screens remain.
 */
#include "practicecontroller.h"

#include "dialogs.h"
#include "form1.h"
#include "paths.h"
#include "practicequestions.h"
#include "practicesession.h"
#include "randomsource.h"
#include "screenscale.h"
#include "student.h"
#include "wrong.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Positions are given in design twips and converted to pixels here.
void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(ScreenScale::designPx(left), ScreenScale::designPx(top), ScreenScale::designPx(width),
                   ScreenScale::designPx(height));
}

// Each problem gets its own modal message, shown in order.
void showProblems(QWidget *parent, const QList<PracticeList::Problem> &problems)
{
    for (const PracticeList::Problem &problem : problems)
        Dialogs::instance().message(parent, QMessageBox::Critical, problem.caption, problem.message);
}

}  // namespace

PracticeController::PracticeController(Form1 &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_list(Paths::questionsFolder(form.appFolder()))
{
    layOut();
    connect(&m_form, &Form1::practiceChosen, this, &PracticeController::updatelistbox1);
    connect(&m_form, &Form1::ended, this, &PracticeController::closeAll);
    connect(m_form.List1, &QListWidget::currentRowChanged, this, &PracticeController::showPreview);
    connect(m_form.List1, &QListWidget::itemDoubleClicked, this, &PracticeController::begin);
    connect(m_form.begin_button, &QPushButton::clicked, this, &PracticeController::begin);
    // The list's keys are filtered here so that Enter starts the practice and Escape or Q asks
    // whether to quit.
    m_form.List1->installEventFilter(this);
}

PracticeController::~PracticeController() = default;

PracticeSession *PracticeController::session() const
{
    return m_session;
}

student *PracticeController::gameScreen() const
{
    return m_screen;
}

wrong *PracticeController::summary() const
{
    return m_summary.get();
}

// The join form leaves the practice controls to this list: the titles on
// the left under the logo, the preview on the right.
void PracticeController::layOut()
{
    place(m_form.lbltopic, 600, 2340, 3600, 375);
    place(m_form.List1, 600, 2760, 3600, 3240);
    place(m_form.lblsample, 4440, 2340, 3960, 375);
    place(m_form.questions, 4440, 2760, 3960, 2520);
    place(m_form.numquests, 4440, 5340, 3960, 375);
    place(m_form.begin_button, 5520, 5760, 1800, 495);
    QFont listFont = m_form.List1->font();
    listFont.setPointSizeF(12);
    m_form.List1->setFont(listFont);
}

void PracticeController::updatelistbox1()
{
    const QList<PracticeList::Problem> problems = m_list.updatelistbox1();
    {
        // Blocked so that clearing and refilling do not preview every row; the setCurrentRow(0)
        // below then gives a single preview.
        const QSignalBlocker quiet(m_form.List1);
        m_form.List1->clear();
        m_form.List1->addItems(m_list.titles());
    }
    // Problems are shown after the list is filled, so the messages appear over the complete list.
    showProblems(&m_form, problems);
    m_form.List1->setFocus();
    // An empty list selects nothing and leaves the preview as it was.
    if (m_form.List1->count() > 0)
        m_form.List1->setCurrentRow(0);
}

void PracticeController::showPreview(int row)
{
    const PracticeList::Preview preview = m_list.preview(row);
    m_form.lblsample->setText(preview.title);
    m_form.questions->setPlainText(preview.questions);
    m_form.numquests->setText(preview.numquests);
    showProblems(&m_form, preview.problems);
}

bool PracticeController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.List1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The key is consumed so the list does not handle Enter as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            begin();
            return true;
        }
        // Only typed uppercase Q quits; a lowercase q goes on to the list.
        if (key->key() == Qt::Key_Escape || key->text() == QStringLiteral("Q")) {
            askQuit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PracticeController::askQuit()
{
    const auto answer =
        Dialogs::instance().message(&m_form, QMessageBox::Question, tr("Quit the game"),
                                    tr("Do you really want to quit?"), QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_form.endProgram();
}

// get_practice_questions and the question count, while the list is still
// on screen: a file that cannot be played leaves the player at the list.
void PracticeController::begin()
{
    const int row = m_form.List1->currentRow();
    // m_started allows only one session per run, and row -1 means no file is selected.
    if (m_started || m_form.stage() != Form1::Stage::Practising || row < 0)
        return;
    const QString path = m_list.filePath(row);
    RandomSource &random = RandomSource::shared();
    // The load uses the shared random source, and the session made below uses it too.
    random.seedFromClock();
    const PracticeQuestions::Load load = PracticeQuestions::get_practice_questions(path, random);
    if (load.result != PracticeQuestions::Load::Ok) {
        Dialogs::instance().message(&m_form, QMessageBox::Critical, load.caption, load.message);
        m_form.List1->setFocus();
        return;
    }
    const int available = int(load.questions.questions.size());
    int count = 0;
    // The count starts at 0, so any reply that is neither Use nor EndProgram asks again; the
    // default offered is every available question, for example 20 of 20.
    while (count == 0) {
        const std::optional<QString> reply =
            Dialogs::instance().inputText(&m_form, PracticeQuestions::howManyTitle(),
                                          PracticeQuestions::howManyPrompt(available), QString::number(available));
        // The form may have ended the program while the modal input was open; nothing is started
        // then.
        if (m_form.stage() == Form1::Stage::Ended)
            return;
        const PracticeQuestions::Reply answer = PracticeQuestions::howManyReply(reply, available);
        if (answer.kind == PracticeQuestions::Reply::EndProgram) {
            m_form.endProgram();
            return;
        }
        if (answer.kind == PracticeQuestions::Reply::Use)
            count = answer.count;
    }

    // Set before the session and screen exist, so a begin() that comes during start-up returns at
    // the guard.
    m_started = true;
    const QString pictures =
        Paths::pictureFolder(Paths::questionsFolder(m_form.appFolder()), load.questions.fileName);
    m_session = new PracticeSession(load.questions, count, pictures, m_form.playerName(), random, m_measure, this);
    connect(m_session, &PracticeSession::over, this, &PracticeController::showSummary);
    m_screen = new student(*m_session, m_measure, &m_form);
    connect(m_screen, &student::quitConfirmed, &m_form, &Form1::endProgram);
    // The form hides before the game screen is shown and before the session starts.
    m_form.hide();
    m_screen->start();
    m_session->start();
}

void PracticeController::showSummary()
{
    PracticeSummary result;
    result.playerName = m_form.playerName();
    result.topic = m_session->topic();
    result.numQuestions = m_session->numQuestions();
    // The session's total is narrowed to int for the summary.
    result.totalPoints = int(m_session->totalPoints());
    result.wrong = m_session->wrongList();
    // Stopping the tick timer halts the engine's ticks before the screen hides.
    m_screen->tickTimer->stop();
    m_screen->hide();
    // Replacing the unique_ptr deletes any earlier summary window.
    m_summary = std::make_unique<wrong>(result);
    connect(m_summary.get(), &wrong::endProgram, &m_form, &Form1::endProgram);
    m_summary->show();
}

void PracticeController::closeAll()
{
    // The QPointer is null if no screen was made or the screen is gone.
    if (m_screen) {
        m_screen->tickTimer->stop();
        m_screen->hide();
    }
    if (m_summary)
        m_summary->hide();
}
