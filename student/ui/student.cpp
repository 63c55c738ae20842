#include "student.h"

#include "answerstrip.h"
#include "captionfit.h"
#include "centredstage.h"
#include "dialogs.h"
#include "drawbox.h"
#include "fontmeasure.h"
#include "gameclock.h"
#include "gamescreenengine.h"
#include "lastquestion.h"
#include "logo.h"
#include "networkgame.h"
#include "picturefit.h"
#include "scalefactor.h"
#include "screenscale.h"
#include "voice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The layout is drawn for a screen of 1024 x 768 pixels.
constexpr double designWidth = 15360;
constexpr double designHeight = 11520;
constexpr double bandTop = 8280;
constexpr std::array<double, 5> stripTops = {2880, 3960, 5040, 6120, 7080};

int tw(double twips)
{
    return ScreenScale::designPx(twips);
}

QString rgb(const QColor &c)
{
    return c.name();
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &twips, double pointSize, bool bold,
                  const QColor &text, const QColor &background, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(align);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }").arg(rgb(text), rgb(background)));
    return label;
}

}  // namespace

student::student(GameScreenEngine &engine, const FontMeasure &measure, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_engine(engine)
    , m_measure(measure)
{
    setObjectName(QStringLiteral("student"));
    setWindowTitle(QStringLiteral("Tessarin"));
    const QColor form(128, 0, 128);
    const QColor band(0, 0, 128);
    const QColor white(Qt::white);
    const QColor yellow(Qt::yellow);
    setStyleSheet(QStringLiteral("student { background-color: %1; }").arg(rgb(form)));
    setAttribute(Qt::WA_StyledBackground);
    resize(tw(designWidth), tw(designHeight));

    // The bands and the question stretch across the whole screen; the rest
    // stands on the stage, centred on a wide screen.
    blank = makeLabel(this, QStringLiteral("blank"), {0, 0, int(designWidth), 1335}, 8, false, white, form);
    Questionbox = makeLabel(this, QStringLiteral("Questionbox"),
                            {0, int(QuestionFit::boxTop), int(designWidth), int(QuestionFit::boxHeight)},
                            QuestionFit::largest, true, yellow, form, Qt::AlignCenter);
    // The lines come fitted (fitQuestion): the label wraps nothing itself.
    Questionbox->setWordWrap(false);
    questionScroll = new QScrollBar(Qt::Vertical, this);
    questionScroll->setObjectName(QStringLiteral("questionScroll"));
    questionScroll->setFocusPolicy(Qt::NoFocus);
    questionScroll->setRange(0, 0);
    questionScroll->hide();
    m_stage = new CentredStage(this, designHeight);
    QWidget *stage = m_stage;

    // The topic ends where the player's name begins: that label is opaque.
    topic = makeLabel(stage, QStringLiteral("topic"), {120, 120, 4920, 495}, 13.5, false, white, form);
    status = makeLabel(stage, QStringLiteral("status"), {120, 720, 6000, 495}, 13.5, false, white, form);
    pname = makeLabel(stage, QStringLiteral("pname"), {5160, 120, 5040, 495}, 13.5, false, white, form,
                      Qt::AlignCenter);
    Image1 = makeLabel(stage, QStringLiteral("Image1"), {12240, 120, 2025, 1155}, 8, false, white, form);
    Image1->setPixmap(Logo::pixmap(Image1->size()));
    Image1->setScaledContents(true);

    for (std::size_t i = 0; i < 5; ++i) {
        const int top = int(stripTops[i]);
        shadow1[i] = makeLabel(stage, QStringLiteral("shadow1(%1)").arg(i), {840, top + 240, 10935, 525}, 8, false,
                               white, QColor(0, 0, 0));
        picbox[i] = new AnswerStrip(stage);
        picbox[i]->setObjectName(QStringLiteral("picbox(%1)").arg(i));
        picbox[i]->setGeometry(tw(720), tw(top), tw(10935), tw(615));
        QFont font = picbox[i]->font();
        font.setPointSizeF(12);
        font.setBold(true);
        picbox[i]->setFont(font);
        connect(picbox[i], &AnswerStrip::clicked, this, [this, i] { m_engine.stripClicked(int(i)); });
        picbox[i]->installEventFilter(this);
        AnswerBox[i] = new QLineEdit(stage);
        AnswerBox[i]->setObjectName(QStringLiteral("AnswerBox(%1)").arg(i));
        AnswerBox[i]->setReadOnly(true);
        AnswerBox[i]->setFocusPolicy(Qt::NoFocus);
        AnswerBox[i]->setGeometry(tw(720), tw(top), tw(10935), tw(615));
        AnswerBox[i]->setFont(font);
        AnswerBox[i]->setAccessibleName(tr("Correct answer"));
    }

    imgpic = new QLabel(stage);
    imgpic->setObjectName(QStringLiteral("imgpic"));
    imgpic->setScaledContents(true);
    imgpic->setFrameShape(QFrame::Box);
    imgpic->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    Picture1 = new QLabel(stage);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    go1 = new DrawBox(form, m_measure, stage);
    go1->setObjectName(QStringLiteral("go1"));
    go1->setGeometry((tw(designWidth) - tw(5415)) / 2, tw(2040), tw(5415), tw(1455));
    standbox = new DrawBox(band, m_measure, stage);
    standbox->setObjectName(QStringLiteral("standbox"));
    standbox->setGeometry((tw(designWidth) - tw(6615)) / 2, tw(1140), tw(6615), tw(2000));
    standbox->setListed(true);

    bottomcover = makeLabel(this, QStringLiteral("bottomcover"), {0, int(bandTop), int(designWidth), 3240}, 8, false,
                            white, band);
    const std::array<int, 4> columns = {600, 4200, 7800, 11400};
    lblcounter = makeLabel(stage, QStringLiteral("lblcounter"), {columns[0], 8400, 3000, 375}, 12, true, yellow, band,
                           Qt::AlignCenter);
    lblcounter->setText(tr("Point Counter"));
    lblpospoints = makeLabel(stage, QStringLiteral("lblpospoints"), {columns[1], 8400, 3000, 375}, 12, true, yellow,
                             band, Qt::AlignCenter);
    lblpospoints->setText(tr("Possible Points"));
    lblyouranswer = makeLabel(stage, QStringLiteral("lblyouranswer"), {columns[2], 8400, 3000, 375}, 12, true, yellow,
                              band, Qt::AlignCenter);
    lblyouranswer->setText(tr("Your Answer"));
    lbltotal = makeLabel(stage, QStringLiteral("lbltotal"), {columns[3], 8400, 3000, 375}, 12, true, yellow, band,
                         Qt::AlignCenter);
    lbltotal->setText(tr("Total Points"));
    points = makeLabel(stage, QStringLiteral("points"), {columns[0], 8820, 3000, 600}, 18, false, white, band,
                       Qt::AlignCenter);
    pospoints = makeLabel(stage, QStringLiteral("pospoints"), {columns[1], 8820, 3000, 600}, 18, false, white, band,
                          Qt::AlignCenter);
    youranswer = makeLabel(stage, QStringLiteral("youranswer"), {columns[2], 8820, 3000, 600}, 18, false, white, band,
                           Qt::AlignCenter);
    Point_Total = makeLabel(stage, QStringLiteral("Point_Total"), {columns[3], 8820, 3000, 600}, 18, false, white,
                            band, Qt::AlignCenter);
    hideinfo = makeLabel(stage, QStringLiteral("hideinfo"), {columns[2], 9480, 3000, 330}, 9, false, yellow, band,
                         Qt::AlignCenter);

    // Holds the keyboard focus off screen; its key handler is the keyboard
    // input. Its description says which keys play; the voice speaks what
    // appears and sends the keys on to it.
    Command2 = new QPushButton(stage);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(tr("Game keys"));
    Command2->setAccessibleDescription(GameScreenEngine::keysHint());
    Command2->setGeometry(tw(-1000), 0, tw(300), tw(300));
    Command2->installEventFilter(this);
    Command2->setFocus();
    m_voice = new Voice(this, Command2);

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    GameClock::setUp(*tickTimer, 100);
    connect(tickTimer, &QTimer::timeout, &m_engine, &GameScreenEngine::tick);

    connect(&m_engine, &GameScreenEngine::viewChanged, this, &student::sync);
    connect(questionScroll, &QScrollBar::valueChanged, this, &student::showQuestionLines);
    connect(&m_engine, &GameScreenEngine::go1Drawn, go1, &DrawBox::apply);
    connect(&m_engine, &GameScreenEngine::standboxDrawn, standbox, &DrawBox::apply);
    // While the voice holds the focus the keys already reach Command2; taking
    // it back would only make the screen reader say "Game keys" again.
    connect(&m_engine, &GameScreenEngine::keysWanted, Command2, [this] {
        if (!m_voice->hasFocus())
            Command2->setFocus();
    });
    connect(&m_engine, &GameScreenEngine::spoken, this, &student::announce);
    if (auto *network = qobject_cast<NetworkGame *>(&m_engine)) {
        connect(network, &NetworkGame::wagerRequested, this, &student::askWager);
        connect(network, &NetworkGame::gameOver, this, &student::holdUntilKey);
    }

    go1->hide();
    standbox->hide();
    // Scaled before the first sync: the topic is fitted into its scaled label.
    ScreenScale::scaletoscreen(this);
    sync();
}

void student::start()
{
    go1->prepareLetters();
    standbox->prepareLetters();
    showFullScreen();
    tickTimer->start();
    sync();
}

void student::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bands and the question stretch across the whole screen.
    blank->setGeometry(0, 0, width(), ScreenScale::px(1335));
    Questionbox->setGeometry(0, ScreenScale::px(QuestionFit::boxTop), width(), ScreenScale::px(QuestionFit::boxHeight));
    // In the room the lines leave free at the right, above the stage.
    const int room = ScreenScale::px(QuestionFit::sideRoom);
    const int scrollWidth = std::min(questionScroll->sizeHint().width(), room - 2);
    questionScroll->setGeometry(width() - (room + scrollWidth) / 2, Questionbox->y(), scrollWidth,
                                Questionbox->height());
    questionScroll->raise();
    fitQuestion();
    bottomcover->setGeometry(0, ScreenScale::px(bandTop), width(), std::max(0, height() - ScreenScale::px(bandTop)));
    bottomcover->lower();
    blank->lower();
}

void student::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Command2->setFocus();
}

void student::closeEvent(QCloseEvent *event)
{
    // The game screen has no close button; closing it is quitting the game.
    event->ignore();
    askQuit();
}

void student::sync()
{
    const GameView &view = m_engine.view();
    if (view.screenVisible != isVisible() && tickTimer->isActive()) {
        if (view.screenVisible)
            showFullScreen();
        else
            hide();
    }
    // Fitting measures the text: done when the topic changes, not every tick.
    if (topic->text() != view.topic || topic->font().bold() != view.topicSmall) {
        QFont topicFont = topic->font();
        const double topicSize = view.topicSmall ? 11 : 13.5;
        topicFont.setPointSizeF(std::max(1.0, ScaleFactor::fontSize(ScreenScale::factor(), topicSize)));
        topicFont.setBold(view.topicSmall);
        CaptionFit::setFont(topic, topicFont);
        CaptionFit::setText(topic, view.topic);
    }
    status->setText(view.status);
    pname->setText(view.playerLabel);
    if (view.questionText != m_fittedText)
        fitQuestion();
    Questionbox->setVisible(view.questionVisible);
    questionScroll->setVisible(view.questionVisible && m_fit.scrolls());
    for (std::size_t i = 0; i < 5; ++i) {
        const int top = ScreenScale::px(stripTops[i]);
        const int press = int(i) == view.pressedStrip ? ScreenScale::px(100) : 0;
        picbox[i]->move(ScreenScale::px(720) + press, top + press);
        picbox[i]->setText(view.stripText[i]);
        picbox[i]->setSpokenName(view.stripName[i]);
        picbox[i]->setVisible(view.stripVisible[i]);
        shadow1[i]->setVisible(view.stripVisible[i]);
        AnswerBox[i]->setText(view.answerBoxText[i]);
        AnswerBox[i]->setVisible(view.answerBoxVisible[i]);
        const QString look = int(i) == view.answerBoxHighlighted
                                 ? QStringLiteral("QLineEdit { background-color: #00c000; color: white; }")
                                 : QStringLiteral("QLineEdit { background-color: white; color: black; }");
        if (AnswerBox[i]->styleSheet() != look)
            AnswerBox[i]->setStyleSheet(look);
    }
    showPicture();
    if (go1->accessibleName() != view.announcement) {
        go1->setAccessibleName(view.announcement);
        go1->setAccessibleDescription(view.announcement);
    }
    if (!view.standingsVisible)
        standbox->hide();
    points->setText(view.counter);
    pospoints->setText(view.possiblePoints);
    youranswer->setText(view.yourAnswer);
    Point_Total->setText(view.totalPoints);
    hideinfo->setText(view.hideInfo);
}

void student::fitQuestion()
{
    const QString &text = m_engine.view().questionText;
    if (text == m_fittedText && Questionbox->width() == m_fittedWidth)
        return;
    m_fittedText = text;
    m_fittedWidth = Questionbox->width();
    // Measured in twips of the design: the box's width on this screen, back at factor 1.
    const double factor = ScreenScale::factor() > 0 ? ScreenScale::factor() : 1;
    const double boxWidth = Questionbox->width() * ScaleFactor::twipsPerPixel / factor;
    m_fit = QuestionFit::fit(text, boxWidth, m_measure);
    Questionbox->setFont(m_measure.font(m_fit.pointSize, true));
    // A screen reader reads the whole question, not only the lines in view.
    Questionbox->setAccessibleName(text);
    const QSignalBlocker quiet(questionScroll);
    questionScroll->setRange(0, std::max(0, int(m_fit.lines.size()) - m_fit.visibleLines));
    questionScroll->setPageStep(m_fit.visibleLines);
    questionScroll->setSingleStep(1);
    questionScroll->setValue(0);
    questionScroll->setVisible(m_engine.view().questionVisible && m_fit.scrolls());
    showQuestionLines();
}

void student::showQuestionLines()
{
    Questionbox->setText(m_fit.lines.mid(questionScroll->value(), m_fit.visibleLines).join(u'\n'));
}

void student::wheelEvent(QWheelEvent *event)
{
    // The wheel anywhere on the screen scrolls the question: nothing else here scrolls.
    if (questionScroll->isVisible()) {
        QCoreApplication::sendEvent(questionScroll, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void student::showPicture()
{
    const GameView &view = m_engine.view();
    if (view.picture == GameView::Picture::None || view.picturePath.isEmpty()) {
        imgpic->hide();
        return;
    }
    if (view.picturePath != m_picturePath) {
        m_picturePath = view.picturePath;
        QImageReader reader(m_picturePath);
        reader.setAutoTransform(true);
        m_pixmap = QPixmap::fromImage(reader.read());
    }
    // A picture that cannot be loaded is simply not shown.
    if (m_pixmap.isNull()) {
        imgpic->hide();
        return;
    }
    if (view.picture == GameView::Picture::Large) {
        // The large picture: fitted into a square centred on the screen,
        // its shape kept.
        const QSize size = PictureFit::fitted(m_pixmap.size(), 3000);
        imgpic->setGeometry(QRect(QPoint((m_stage->width() - size.width()) / 2, (m_stage->height() - size.height()) / 2),
                                  size));
    } else {
        // The small picture keeps its longer side at 2500 twips of the design
        // on the screens the width table covers and grows with a wide screen.
        const QSize size =
            PictureFit::fitted(m_pixmap.size(), 2500 * ScreenScale::wideFactor(), PictureFit::Scaling::Design);
        imgpic->setGeometry(QRect(QPoint(ScreenScale::px(12360), ScreenScale::px(3000)), size));
    }
    imgpic->setPixmap(m_pixmap);
    imgpic->show();
    imgpic->raise();
}

void student::askWager(qint64 totalPoints)
{
    m_wagerForm = new lastquestion(totalPoints, this);
    connect(m_wagerForm, &lastquestion::wagerChosen, this, [this](qint64 wager) {
        if (auto *network = qobject_cast<NetworkGame *>(&m_engine))
            network->wagerDone(wager);
    });
    m_wagerForm->start();
}

bool student::eventFilter(QObject *watched, QEvent *event)
{
    const bool strip = std::find(picbox.begin(), picbox.end(), watched) != picbox.end();
    if ((watched == Command2 || strip) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab moves between the answer keys and the strips; on a strip,
        // Space and Enter press it. Every other key plays.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (strip && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return false;
        keyOnCommand2(key->key(), key->text());
        return true;
    }
    if (watched == Command2 && (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride))
        return true;
    return QWidget::eventFilter(watched, event);
}

void student::announce(const QString &words)
{
    if (isVisible())
        m_voice->say(words);
}

void student::holdUntilKey()
{
    m_holding = true;
    QTimer::singleShot(GameClock::scaled(holdMs), this, &student::quitConfirmed);
}

void student::keyOnCommand2(int key, const QString &text)
{
    const QString letter = text.toUpper();
    if (m_holding) {
        emit quitConfirmed();
    } else if (text == QStringLiteral("H") || text == QStringLiteral("h")) {
        m_engine.toggleHidden();
    } else if (letter == QStringLiteral("R")) {
        m_engine.readOut(GameScreenEngine::Reading::QuestionAndAnswers);
    } else if (letter == QStringLiteral("C")) {
        m_engine.readOut(GameScreenEngine::Reading::Counter);
    } else if (letter == QStringLiteral("P")) {
        m_engine.readOut(GameScreenEngine::Reading::Points);
    } else if (letter == QStringLiteral("T")) {
        m_engine.readOut(GameScreenEngine::Reading::Total);
    } else if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'9') {
        m_engine.digitPressed(text[0].digitValue());
    } else if (key == Qt::Key_Escape || text == QStringLiteral("Q")) {
        askQuit();
    } else if (questionScroll->isVisible()) {
        // The question scrolls by keys too; the digits above stay the answers.
        switch (key) {
        case Qt::Key_Up: questionScroll->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Down: questionScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_PageUp: questionScroll->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_PageDown: questionScroll->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case Qt::Key_Home: questionScroll->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case Qt::Key_End: questionScroll->triggerAction(QAbstractSlider::SliderToMaximum); break;
        default: break;
        }
    }
}

void student::askQuit()
{
    if (m_asking)
        return;
    m_asking = true;
    // A network game runs on behind the question exactly as if it were not
    // there: the counter falls, the answer goes to the master on time, and a
    // choice after No takes the counter's value at that moment. A practice
    // has nobody to keep pace with, so it stands still until the answer.
    const bool hold = !qobject_cast<NetworkGame *>(&m_engine) && tickTimer->isActive();
    if (hold)
        tickTimer->stop();
    const QPointer<student> alive(this);
    const auto answer = Dialogs::instance().message(this, QMessageBox::Question, tr("Quit the game"),
                                                    tr("Do you really want to quit?"),
                                                    QMessageBox::Yes | QMessageBox::No);
    if (!alive)
        return;
    m_asking = false;
    if (answer == QMessageBox::Yes) {
        emit quitConfirmed();
        return;
    }
    if (hold)
        tickTimer->start();
    // What changed meanwhile (the wager form may have opened or closed) is shown now.
    sync();
    // The wager form, when open, keeps the keys for its entry.
    if (!m_wagerForm)
        Command2->setFocus();
}
