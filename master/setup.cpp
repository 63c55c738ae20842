/*
 * The game setup tool window over the master. open fills it with the question count and the title,
 * and resets the answer time to Medium. Each answer-time choice is written at once into the
 * master's state as a speed value and an offset. Ok or Enter checks the count, asks for the
 * teacher's name and then hands both to the master's announcegame. Cancel, Escape in the number
 * box or an empty name close the window without announcing.
 */
#include "setup.h"

#include "dialogs.h"
#include "master.h"
#include "screenscale.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ScreenScale::designPx;

// Positions and sizes given to place are design units, like the figures passed to designPx.
constexpr auto place = ScreenScale::setDesignGeometry;

}  // namespace

Setup::Setup(Master *master)
    : QWidget(master, Qt::Tool)
    , m_master(master)
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Game Setup"));
    setFixedSize(designPx(4800), designPx(3240));

    gmetopic = new QLabel(this);
    gmetopic->setObjectName(QStringLiteral("gmetopic"));
    gmetopic->setTextFormat(Qt::PlainText);
    gmetopic->setAlignment(Qt::AlignCenter);
    QFont bold = gmetopic->font();
    bold.setPointSize(12);
    bold.setBold(true);
    gmetopic->setFont(bold);
    place(gmetopic, 120, 120, 4560, 420);

    Label1 = new QLabel(QStringLiteral("Number of Questions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, 360, 720, 2400, 330);
    setnumquests = new QLineEdit(this);
    setnumquests->setObjectName(QStringLiteral("setnumquests"));
    setnumquests->setAlignment(Qt::AlignCenter);
    place(setnumquests, 2880, 680, 1200, 380);

    Frame1 = new QGroupBox(QStringLiteral("Answer Time"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 360, 1200, 4080, 900);
    Option1 = new QRadioButton(QStringLiteral("Slow"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    place(Option1, 240, 360, 1200, 360);
    Option2 = new QRadioButton(QStringLiteral("Medium"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    place(Option2, 1500, 360, 1300, 360);
    Option3 = new QRadioButton(QStringLiteral("Fast"), Frame1);
    Option3->setObjectName(QStringLiteral("Option3"));
    place(Option3, 2880, 360, 1100, 360);

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 840, 2400, 1400, 420);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 2560, 2400, 1400, 420);

    // toggled fires for the button switched off as well as for the one switched on; only the one
    // turned on writes, so the state ends with the new choice.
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
    connect(setnumquests, &QLineEdit::returnPressed, this, &Setup::okbutton);
    connect(Command1, &QPushButton::clicked, this, &Setup::okbutton);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// m_count is kept as the value the number box falls back to when Ok rejects its text.
void Setup::open(int count, const QString &title)
{
    m_count = count;
    move(ScreenScale::px(3000), ScreenScale::px(3000));
    // setChecked does not emit toggled when Medium is already checked from an earlier opening, so
    // the next line writes its speed in any case.
    Option2->setChecked(true);
    setAnswerTime(GameSetup::AnswerTime::Medium);
    gmetopic->setText(title);
    setnumquests->setText(QString::number(count));
    setWindowTitle(QStringLiteral("Game Setup"));
    show();
    raise();
    activateWindow();
    // Focus and a selected count let the teacher type a new number straight over the old one.
    setnumquests->setFocus();
    setnumquests->selectAll();
}

void Setup::setAnswerTime(GameSetup::AnswerTime time)
{
    MasterState &state = m_master->state();
    state.speedValue = GameSetup::speedValue(time);
    state.speedOffset = GameSetup::speedOffset(time);
}

void Setup::okbutton()
{
    // A rejected count puts the offered count back into the box and leaves the window open for
    // another try.
    const std::optional<int> n = GameSetup::acceptedCount(setnumquests->text(), m_count);
    if (!n) {
        setnumquests->setText(QString::number(m_count));
        setnumquests->setFocus();
        setnumquests->selectAll();
        return;
    }
    const std::optional<QString> teacher =
        Dialogs::instance().inputText(this, QStringLiteral("Teacher Verification"),
                                      QStringLiteral("Enter your name please"), QStringLiteral("Teacher1"));
    // A cancelled prompt and an empty name are treated alike: the window closes and no game is
    // announced.
    if (!teacher || teacher->isEmpty()) {
        close();
        return;
    }
    m_master->announcegame(*n, *teacher);
}

void Setup::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window only from the number box; from any other control it goes to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Escape && focusWidget() == setnumquests) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
