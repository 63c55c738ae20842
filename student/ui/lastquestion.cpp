#include "lastquestion.h"

#include "accessibleroles.h"
#include "gameclock.h"
#include "screenscale.h"
#include "voice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

int tw(double twips)
{
    return ScreenScale::designPx(twips);
}

void setFontSize(QWidget *widget, double pointSize)
{
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

}  // namespace

lastquestion::lastquestion(qint64 totalPoints, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_wager(totalPoints)
{
    setObjectName(QStringLiteral("lastquestion"));
    setAttribute(Qt::WA_DeleteOnClose);
    AccessibleRoles::markDialog(this);
    // The caption's leading blanks once centred it in a title bar that
    // began at the left; a title bar now places it itself, and the blanks
    // would only push a longer translation out of sight.
    setWindowTitle(tr("                     This is the last Question!").trimmed());
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("lastquestion { background-color: #0000c0; } QLabel { color: yellow; }"));
    setAttribute(Qt::WA_StyledBackground);
    resize(tw(4560), tw(3165) - tw(400));

    Label1 = new QLabel(tr("Do - OR - Die"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, tw(60), tw(4560), tw(495));
    setFontSize(Label1, 18);

    wagerbox = new QLineEdit(this);
    wagerbox->setObjectName(QStringLiteral("wagerbox"));
    wagerbox->setAlignment(Qt::AlignCenter);
    wagerbox->setGeometry(tw(1080), tw(660), tw(2400), tw(615));
    setFontSize(wagerbox, 24);

    Label2 = new QLabel(m_wager.promptText(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(0, tw(1380), tw(4560), tw(375));
    setFontSize(Label2, 13.5);

    lasttimeleft = new QLabel(this);
    lasttimeleft->setObjectName(QStringLiteral("lasttimeleft"));
    lasttimeleft->setAlignment(Qt::AlignCenter);
    lasttimeleft->setGeometry(tw(1680), tw(1920), tw(1200), tw(615));
    setFontSize(lasttimeleft, 24);

    // The prompt with the total names the entry for a screen reader; the
    // seconds left are its description, and Enter takes the wager at once.
    // The total is not selected (a screen reader says "200 selected" for a
    // selected 2000); the first typed digit replaces it.
    wagerbox->installEventFilter(this);
    wagerbox->setAccessibleName(Label1->text() + QStringLiteral(": ") + m_wager.spokenPrompt());
    wagerbox->setText(m_wager.initialEntry());
    wagerbox->setEnabled(m_wager.entryEnabled());
    connect(wagerbox, &QLineEdit::textChanged, this, &lastquestion::entryChanged);
    connect(wagerbox, &QLineEdit::returnPressed, this, [this] { m_wager.confirm(wagerbox->text()); });

    m_voice = new Voice(this, wagerbox);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    GameClock::setUp(*Timer1, Wager::intervalMs);
    connect(Timer1, &QTimer::timeout, this, &lastquestion::tick);
    connect(&m_wager, &Wager::done, this, [this](qint64 wager) {
        Timer1->stop();
        emit wagerChosen(wager);
        close();
    });
}

void lastquestion::start()
{
    ScreenScale::scaletoscreen(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    activateWindow();
    // The voice takes the focus with the prompt and the total and hands the
    // keys to the entry: a screen reader that reads the entry itself drops
    // its last digit ("200" for 2000).
    m_voice->say(m_wager.spokenPrompt());
    wagerbox->end(false);
    Timer1->start();
}

void lastquestion::closeEvent(QCloseEvent *event)
{
    if (m_wager.isDone())
        event->accept();
    else
        event->ignore();
}

bool lastquestion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == wagerbox && event->type() == QEvent::KeyPress && m_typeOver) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            m_typeOver = false;
            wagerbox->clear();
        } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            m_typeOver = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void lastquestion::entryChanged(const QString &text)
{
    const QString corrected = m_wager.corrected(text);
    if (corrected.isEmpty())
        return;
    wagerbox->setText(corrected);
    wagerbox->end(false);
    m_typeOver = true;
}

void lastquestion::tick()
{
    m_wager.tick(wagerbox->text());
    lasttimeleft->setText(m_wager.timeLeft());
    if (!m_wager.timeLeft().isEmpty())
        wagerbox->setAccessibleDescription(tr("%1 seconds left").arg(m_wager.timeLeft()));
    if (!m_wager.isDone())
        m_voice->say(m_wager.spokenTimeLeft());
}
