/*
 * Builds the setup window and carries the teacher through it. open() resets the window for a
 * question file's count and title, and the radio buttons keep m_answerTime in step with the one
 * checked. okbutton() checks the typed count against the file's count, then asks for the teacher's
 * name. Only an accepted count together with a non-empty name emits confirmed(); every other way
 * out either closes the window or leaves it open, without the signal.
 */
#include "setup.h"

#include "accessibleroles.h"
#include "captionfit.h"
#include "controlkit.h"
#include "dialogs.h"
#include "questionfile.h"
#include "screenscale.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Setup::Setup(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    using ControlKit::place;
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(tr("Game Setup"));
    // Sizes here and in the places below are design units; they are turned into pixels at this
    // point and rescaled again by scaletoscreen.
    resize(ScreenScale::designPx(4800), ScreenScale::designPx(3240));

    gmetopic = ControlKit::label(this, QStringLiteral("gmetopic"), {}, {120, 120, 4560, 420});
    gmetopic->setAlignment(Qt::AlignCenter);
    ControlKit::setPointSize(gmetopic, 12, true);

    Label1 = ControlKit::label(this, QStringLiteral("Label1"), tr("Number of Questions"),
                               {360, 720, 2400, 330});
    setnumquests = new QLineEdit(this);
    place(setnumquests, QStringLiteral("setnumquests"), {2880, 680, 1200, 380});
    setnumquests->setAlignment(Qt::AlignCenter);
    Label1->setBuddy(setnumquests);
    AccessibleRoles::markDialog(this);

    Frame1 = new QGroupBox(tr("Answer Time"), this);
    place(Frame1, QStringLiteral("Frame1"), {360, 1200, 4080, 900});
    Option1 = new QRadioButton(tr("Slow"), Frame1);
    place(Option1, QStringLiteral("Option1"), {240, 360, 1200, 360});
    Option2 = new QRadioButton(tr("Medium"), Frame1);
    place(Option2, QStringLiteral("Option2"), {1500, 360, 1300, 360});
    Option3 = new QRadioButton(tr("Fast"), Frame1);
    place(Option3, QStringLiteral("Option3"), {2880, 360, 1100, 360});

    Command1 = ControlKit::button(this, QStringLiteral("Command1"), tr("&Ok"), {840, 2400, 1400, 420});
    Command2 = ControlKit::button(this, QStringLiteral("Command2"), tr("&Cancel"), {2560, 2400, 1400, 420});

    // toggled also fires with false on the button being unchecked; only the "on" edge is acted on,
    // so m_answerTime follows whichever button is now checked.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setAnswerTime(GameSetup::AnswerTime::Slow);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setAnswerTime(GameSetup::AnswerTime::Medium);
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setAnswerTime(GameSetup::AnswerTime::Fast);
    });
    // Enter in the number box does the same as "&Ok", so the teacher can type a count and press
    // Enter.
    connect(setnumquests, &QLineEdit::returnPressed, this, &Setup::okbutton);
    connect(Command1, &QPushButton::clicked, this, &Setup::okbutton);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // Drawn to the scale of the main screen beside it.
    ScreenScale::scaletoscreen(this);
    // The size is fixed after the scaling, so the fixed size is the scaled one.
    setFixedSize(size());
}

void Setup::open(int count, const QString &title)
{
    m_count = count;
    move(ScreenScale::stagePoint(this, 3000, 3000));
    Option2->setChecked(true);
    // Set outright as well as checked: if Option2 is already checked, setChecked emits no toggled,
    // and the lambda would not run.
    setAnswerTime(GameSetup::AnswerTime::Medium);
    CaptionFit::setText(gmetopic, title);
    setnumquests->setText(QString::number(count));
    setWindowTitle(tr("Game Setup"));
    show();
    raise();
    activateWindow();
    setnumquests->setFocus();
    setnumquests->selectAll();
}

void Setup::setAnswerTime(GameSetup::AnswerTime time)
{
    m_answerTime = time;
}

void Setup::okbutton()
{
    const std::optional<int> n = GameSetup::acceptedCount(setnumquests->text(), m_count);
    // When the file itself holds fewer than fewestForAGame questions, no typed number can be
    // accepted, so the teacher is warned and the box is left as typed.
    if (!n && m_count < QuestionFile::fewestForAGame) {
        // No number would do: the teacher must choose another file.
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Too few questions"),
                                    tr("A game needs at least %1 questions, and this file has %2. "
                                       "Please choose another file.")
                                        .arg(QuestionFile::fewestForAGame)
                                        .arg(m_count));
        return;
    }
    // Otherwise the refused entry is replaced by the file's count and selected, ready to be typed
    // over.
    if (!n) {
        setnumquests->setText(QString::number(m_count));
        setnumquests->setFocus();
        setnumquests->selectAll();
        return;
    }
    const std::optional<QString> teacher =
        Dialogs::instance().inputText(this, tr("Teacher Verification"),
                                      tr("Enter your name please"), QStringLiteral("Teacher1"));
    // A cancelled or empty name closes the window without confirmed(), so no game starts.
    if (!teacher || teacher->isEmpty()) {
        close();
        return;
    }
    emit confirmed(*n, *teacher, m_answerTime);
}

void Setup::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window only while the number box has focus; everywhere else it goes to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Escape && focusWidget() == setnumquests) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
