/*
 * Builds the question-clock panel of the main screen and keeps its controls in step with a
 * QuestionClock. The constructor creates every control hidden. startGame() shows the clock
 * controls, and show() shows the preview controls the first time the clock reports a preview. The
 * teacher's clicks, scroll moves and skip ticks leave only as the panel's own signals. show()
 * blocks those signals while it writes the scroll bar and skip box, so only real moves reach the
 * clock.
 */
#include "clockpanel.h"

#include "controlkit.h"
#include "mastercolour.h"
#include "paths.h"
#include "picturefit.h"
#include "progressbox.h"
#include "questionclock.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using ControlKit::Twips;

// The panel's place on the main screen; its controls are placed within it.
constexpr Twips panelPlace{5700, 480, 9300, 7130};

}  // namespace

ClockPanel::ClockPanel(QWidget *parent)
    : QWidget(parent)
{
    using ControlKit::label;
    using ControlKit::place;
    ControlKit::place(this, QStringLiteral("clockpanel"), panelPlace);

    Question_NUmber = label(this, QStringLiteral("Question_NUmber"), {}, {1600, 0, 3900, 480});
    ControlKit::setPointSize(Question_NUmber, 14, true);
    timeleft = label(this, QStringLiteral("timeleft"), {}, {1600, 520, 3900, 330});
    total_time = label(this, QStringLiteral("total_time"), tr("Total Game time"), {5700, 0, 3500, 300});
    gametime = label(this, QStringLiteral("gametime"), {}, {5700, 320, 3500, 480});
    ControlKit::setPointSize(gametime, 14, true);
    progressbar = new ProgressBox(this);
    place(progressbar, QStringLiteral("progressbar"), {1600, 940, 7600, 220});
    gameprogressbar = new ProgressBox(this);
    place(gameprogressbar, QStringLiteral("gameprogressbar"), {1600, 1240, 7600, 220});
    advance1secbutton = ControlKit::button(this, QStringLiteral("advance1secbutton"),
                                           tr("Advance one second -->"), {1600, 1600, 3600, 420});
    advanceonequestion = ControlKit::button(this, QStringLiteral("advanceonequestion"),
                                            tr("Advance Question -->"), {5600, 1600, 3600, 420});
    txtnextquestion = label(this, QStringLiteral("txtnextquestion"), {}, {0, 2280, 3900, 300});
    tempquest = label(this, QStringLiteral("tempquest"), {}, {0, 2600, 3650, 4200});
    tempquest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tempquest->setWordWrap(true);
    ControlKit::setBackground(tempquest, Qt::black);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    place(VScroll1, QStringLiteral("VScroll1"), {3670, 2600, 240, 4200});
    Check1 = new QCheckBox(tr("Skip this question"), this);
    place(Check1, QStringLiteral("Check1"), {0, 6830, 3600, 300});
    imgpic = label(this, QStringLiteral("imgpic"), {}, {6300, 2280, 2500, 2500});
    imgpic->setScaledContents(true);

    // tempquest is left out here because it already has its black background.
    for (QWidget *widget : std::initializer_list<QWidget *>{Question_NUmber, timeleft, txtnextquestion, total_time,
                                                            gametime, Check1})
        ControlKit::setBackground(widget, masterBackground);
    // findChildren is recursive, so every control starts hidden. The clock controls reappear in
    // startGame(), the preview controls in show(), and imgpic only in showPicture().
    for (QWidget *hidden : findChildren<QWidget *>())
        hidden->hide();

    // Signal-to-signal connections: the panel re-emits each click or move under its own name.
    // valueChanged also fires on programmatic changes, which is why show() blocks it.
    connect(advance1secbutton, &QPushButton::clicked, this, &ClockPanel::advanceOneSecond);
    connect(advanceonequestion, &QPushButton::clicked, this, &ClockPanel::advanceQuestion);
    connect(VScroll1, &QScrollBar::valueChanged, this, &ClockPanel::previewMoved);
    connect(Check1, &QCheckBox::clicked, this, &ClockPanel::skipClicked);
}

// The preview label, its scroll bar, the skip box and the picture stay hidden here; show() and
// showPicture() reveal them.
void ClockPanel::startGame(int questionCount, const QString &pictureFolder)
{
    m_pictureFolder = pictureFolder;
    for (QWidget *widget : std::initializer_list<QWidget *>{gameprogressbar, progressbar, advance1secbutton,
                                                            advanceonequestion, Question_NUmber, timeleft, gametime,
                                                            total_time})
        widget->show();
    VScroll1->setMinimum(1);
    // With zero questions the range becomes 1..1, so the maximum never falls below the minimum.
    VScroll1->setMaximum(std::max(1, questionCount));
}

void ClockPanel::show(const QuestionClock &clock)
{
    gametime->setText(clock.gameTimeText());
    Question_NUmber->setText(clock.questionNumberText());
    timeleft->setText(clock.timeLeftText());
    txtnextquestion->setText(clock.nextQuestionText());
    progressbar->setFraction(clock.cycleProgress());
    gameprogressbar->setFraction(clock.gameProgress());

    const QuestionClock::Preview &preview = clock.preview();
    tempquest->setText(preview.text);
    QPalette palette = tempquest->palette();
    // The preview colour value is used directly as an index: 0 white, 1 yellow, 2 grey. It must
    // stay within 0..2 in that order.
    const QColor colours[] = {Qt::white, Qt::yellow, QColor(192, 192, 192)};
    palette.setColor(QPalette::WindowText, colours[int(preview.colour)]);
    tempquest->setPalette(palette);
    {
        // Only the teacher's moves are reported: setting them here is not one.
        const QSignalBlocker blockScroll(VScroll1);
        // The maximum is raised to the minimum when needed: previewMinimum 3 and questionCount 2
        // give a range of 3..3.
        VScroll1->setRange(clock.previewMinimum(), std::max(clock.previewMinimum(), clock.questionCount()));
        VScroll1->setValue(preview.position);
        const QSignalBlocker blockCheck(Check1);
        Check1->setChecked(preview.skipTicked);
    }
    // The skip box is shown or hidden on every update, but the other preview controls are only
    // ever shown, never hidden, here.
    Check1->setVisible(preview.shown && preview.skipVisible);
    if (preview.shown) {
        tempquest->show();
        VScroll1->show();
        txtnextquestion->show();
    }
}

void ClockPanel::showPicture(const QString &pictureName)
{
    // An empty path means there is no picture to show. The picture is hidden and loses its frame.
    const QString path = Paths::picturePath(m_pictureFolder, pictureName);
    if (path.isEmpty()) {
        imgpic->hide();
        imgpic->setFrameShape(QFrame::NoFrame);
        return;
    }
    // A picture that cannot be loaded leaves the preview picture as it was.
    if (!PictureFit::show(imgpic, path))
        return;
    // The box frame goes on only after a successful load.
    imgpic->setFrameShape(QFrame::Box);
    imgpic->show();
}
