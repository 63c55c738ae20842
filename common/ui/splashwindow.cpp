/*
 * Builds a frameless, always-on-top splash window at design size and keeps it up until its timer
 * fires or the frame is clicked. start scales the window, centres it on the primary screen, shows
 * it and starts the timer. The timer's timeout and a press on the frame both call finish, which
 * stops the timer, closes the window and emits finished on the first call only.
 */
#include "splashwindow.h"

#include "gameclock.h"
#include "logo.h"
#include "screenscale.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
// Design twips to pixels at factor 1; start scales the whole window afterwards.
constexpr auto tw = ScreenScale::designPx;
}  // namespace

SplashWindow::SplashWindow(const QString &versionText, const QString &productText, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    resize(tw(7755), tw(4605));
    setAutoFillBackground(true);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setLineWidth(2);
    Frame1->setGeometry(tw(150), tw(150), tw(7455), tw(4305));
    // The frame covers all but a 150-twip border, so its filtered presses are what ends the splash
    // on a click.
    Frame1->installEventFilter(this);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(tw(450), tw(330), tw(3255), tw(1725));
    // The logo is drawn at the label's design size; scaled contents stretches it when the window
    // is scaled.
    imgLogo->setPixmap(Logo::pixmap(imgLogo->size()));
    imgLogo->setScaledContents(true);

    lblVersion = new QLabel(versionText, Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setGeometry(tw(4200), tw(1200), tw(3000), tw(400));
    QFont versionFont = lblVersion->font();
    versionFont.setPointSize(12);
    lblVersion->setFont(versionFont);

    lblProduct = new QLabel(productText, Frame1);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    lblProduct->setTextFormat(Qt::PlainText);
    lblProduct->setGeometry(tw(450), tw(2400), tw(6600), tw(1200));
    lblProduct->setAlignment(Qt::AlignCenter);
    QFont productFont = lblProduct->font();
    productFont.setPointSize(32);
    productFont.setBold(true);
    lblProduct->setFont(productFont);

    // Clicks on the labels count as clicks on the frame.
    imgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblProduct->setAttribute(Qt::WA_TransparentForMouseEvents);

    GameClock::setUp(m_wait, 2000, true);
    connect(&m_wait, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::start()
{
    // Scaling comes before centring, so the centre is taken from the scaled size; the default Game
    // variant also stores the program-wide factor here.
    ScreenScale::scaletoscreen(this);
    // Without a primary screen the window keeps its position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    m_wait.start();
}

void SplashWindow::finish()
{
    // The guard keeps a timeout and a click, or repeated calls, from emitting finished twice.
    if (m_finished)
        return;
    m_finished = true;
    m_wait.stop();
    close();
    emit finished();
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress) {
        finish();
        // The press is consumed, so the frame does not handle it further.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
