#include "form1.h"

#include "captionfit.h"
#include "clicklabel.h"
#include "dialogs.h"
#include "gameclock.h"
#include "gameconnection.h"
#include "logo.h"
#include "namefilter.h"
#include "networkgame.h"
#include "playercode.h"
#include "programstart.h"
#include "randomsource.h"
#include "scalefactor.h"
#include "rcvmessage.h"
#include "screenscale.h"
#include "student.h"
#include "voice.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

namespace {

int tw(double twips)
{
    return ScreenScale::designPx(twips);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &style, double pointSize, bool bold = false,
                  QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Where the choices stand; option(2) is never shown.
constexpr std::array<std::pair<int, int>, 6> choicePlaces = {
    std::pair{480, 2280}, std::pair{720, 3240}, std::pair{720, 4200},
    std::pair{4560, 2280}, std::pair{4560, 3360}, std::pair{4560, 4320}};

}  // namespace

Form1::Form1(const QString &appFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_appFolder(appFolder)
    , m_slots(appFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessarin"));
    setStyleSheet(QStringLiteral("Form1 { background-color: #800080; }"));
    setAttribute(Qt::WA_StyledBackground);
    resize(tw(8730), tw(7080) - tw(400));
    setFocusPolicy(Qt::StrongFocus);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(tw(600), tw(480), tw(3255), tw(1725));
    Image1->setPixmap(Logo::pixmap(Image1->size()));
    Image1->setScaledContents(true);

    status =
        makeLabel(this, QStringLiteral("status"), QStringLiteral("color: white; background-color: #400040;"), 13.5);
    status->setGeometry(0, 0, tw(8775), tw(615));

    for (std::size_t i = 0; i < 6; ++i) {
        Label2[i] = makeLabel(this, QStringLiteral("Label2(%1)").arg(i), QStringLiteral("background-color: black;"),
                              13.5);
        // The choices are buttons for the keyboard and a screen reader; a
        // game's name is shown as it is, with no access key in it.
        auto *choice = new ClickLabel(QString(), this);
        choice->setBuddy(nullptr);
        connect(choice, &ClickLabel::clicked, this, [this, i] {
            if (m_stage == Stage::Choosing)
                choose(int(i));
        });
        option[i] = makeLabel(this, QStringLiteral("option(%1)").arg(i),
                              QStringLiteral("color: white; background-color: #000080;"), 13.5, false, choice);
        const auto [left, top] = choicePlaces[i];
        option[i]->setGeometry(tw(left), tw(top), tw(3000), tw(735));
        Label2[i]->setGeometry(tw(left + 120), tw(top + 120), tw(3000), tw(735));
        option[i]->setCursor(Qt::PointingHandCursor);
    }
    option[3]->setText(tr("Practice"));
    option[4]->setText(tr("Create Questions"));
    option[5]->setText(tr("Quit"));

    wait_label = makeLabel(this, QStringLiteral("wait_label"),
                           QStringLiteral("color: white; background-color: #800080;"), 18, true);
    wait_label->setGeometry(0, tw(840), tw(8535), tw(1575));
    wait_label->hide();

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    lbltopic = makeLabel(this, QStringLiteral("lbltopic"), QStringLiteral("color: white;"), 12);
    lbltopic->setText(tr("Topic"));
    lblsample = makeLabel(this, QStringLiteral("lblsample"), QStringLiteral("color: white;"), 12);
    lblsample->setText(tr("Sample"));
    questions = new QPlainTextEdit(this);
    questions->setObjectName(QStringLiteral("questions"));
    questions->setReadOnly(true);
    numquests = makeLabel(this, QStringLiteral("numquests"), QStringLiteral("color: white;"), 12);
    numquests->setText(tr("Number of Questions"));
    begin_button = new QPushButton(tr("&Begin"), this);
    begin_button->setObjectName(QStringLiteral("begin_button"));
    List1->setAccessibleName(tr("Topic"));
    questions->setAccessibleName(tr("Sample questions"));
    for (QWidget *w : std::initializer_list<QWidget *>{List1, lbltopic, lblsample, questions, numquests, begin_button})
        w->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    GameClock::setUp(*Timer1, 1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::pollSlots);

    tcpClient = new QTcpSocket(this);
    tcpClient->setObjectName(QStringLiteral("tcpClient"));

    m_voice = new Voice(this, this);
    m_message = new rcvmessage(this);
    connect(m_message, &rcvmessage::removalShown, this, &Form1::endProgram);
}

Form1::~Form1()
{
    // A program that ends in an orderly way has left its game; only one
    // that crashed or was killed comes back into it.
    if (m_stage == Stage::Waiting || m_stage == Stage::Playing) {
        QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
        PlayerCode::forget(settings);
    }
}

void Form1::start()
{
    // Scaled and placed like the game screen that follows it: 800 twips from
    // the left of the design screen, halfway down, on wide screens as large
    // as the rest and standing where the rest stand.
    ScreenScale::scaletoscreen(this);
    move(ScreenScale::stagePoint(this, 800, (ScaleFactor::designHeight - 6680) / 2));
    // The form itself holds the focus, so Enter joins the first game; Tab
    // goes to the choices.
    setFocus();
    show();
    loadSlots();
    Timer1->start();
}

void Form1::loadSlots()
{
    QString problem;
    const bool read = m_slots.load(&problem);
    showChoices();
    if (!read)
        Dialogs::instance().message(
            this, QMessageBox::Warning, tr("Games in progress"),
            tr("The list of games in progress cannot be read:\n%1\n\nGames in that slot are not offered. "
                           "Practice still works. Ask your teacher to reset the game files if this stays so.")
                .arg(problem));
}

void Form1::setChoiceVisible(int index, bool visible)
{
    option[std::size_t(index)]->setVisible(visible);
    Label2[std::size_t(index)]->setVisible(visible);
}

void Form1::showChoices()
{
    using ScreenScale::px;
    Image1->setGeometry(px(600), px(480), px(3255), px(1725));
    wait_label->hide();
    status->show();
    status->setText(m_slots.statusText());
    setChoiceVisible(2, false);
    for (int slot = 1; slot <= 2; ++slot) {
        CaptionFit::setText(option[std::size_t(slot - 1)], m_slots.joinCaption(slot));
        setChoiceVisible(slot - 1, m_slots.holdsGame(slot));
    }
    for (int i = 3; i <= 5; ++i)
        setChoiceVisible(i, true);
    if (m_slots.gameCount() == 0)
        m_joining = false;
}

void Form1::pollSlots()
{
    if (m_stage != Stage::Choosing)
        return;
    QString problem;
    const int before = m_slots.gameCount();
    if (m_slots.poll(&problem)) {
        m_pollProblemShown = false;
        status->setText(m_slots.statusText());
        CaptionFit::setText(option[0], m_slots.joinCaption(1));
        setChoiceVisible(0, true);
        return;
    }
    if (problem.isEmpty() || before != 0) {
        if (problem.isEmpty())
            m_pollProblemShown = false;
        return;
    }
    // Said once, not every second; the poll goes on and recovers by itself.
    if (m_pollProblemShown)
        return;
    m_pollProblemShown = true;
    Dialogs::instance().message(this, QMessageBox::Warning, tr("Games in progress"),
                                tr("The game list cannot be read:\n%1\n\nA game that starts now may not "
                                               "be shown. Ask your teacher to check the game files.")
                                    .arg(problem));
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        endProgram();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_stage == Stage::Choosing &&
        option[0]->isVisible()) {
        choose(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

void Form1::choose(int index)
{
    switch (index) {
    case 0:
    case 1:
        join(index + 1);
        break;
    case 3:
        m_joining = false;
        m_practiceMode = true;
        status->setText(tr("Loading Files"));
        begingame();
        break;
    case 4:
        createQuestions();
        break;
    case 5:
        endProgram();
        break;
    default:
        break;
    }
}

void Form1::join(int slot)
{
    if (!m_slots.holdsGame(slot))
        return;
    // The list may be older than the game: a game that has ended since is
    // not joined (its master would turn the student away).
    const QString shownName = m_slots.announcement(slot).gameName();
    if (!m_slots.stillOffers(slot)) {
        showChoices();
        Dialogs::instance().message(this, QMessageBox::Information, tr("Join a game"),
                                    tr("The game \"%1\" is over.").arg(shownName));
        return;
    }
    m_slot = slot;
    m_announcement = m_slots.announcement(slot);
    m_titleLine = m_slots.announcement(slot).titleLine;
    m_address = m_slots.announcement(slot).address;
    m_gameFolder = m_slots.gameFolder(slot);
    if (m_gameFolder.isEmpty()) {
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Join a game"),
                                    tr("The game \"%1\" does not say which game slot it uses, so it "
                                                   "cannot be joined. Ask your teacher to start it again.")
                                        .arg(gameName()));
        return;
    }
    m_joining = true;
    m_practiceMode = false;
    begingame();
}

void Form1::createQuestions()
{
    if (!ProgramStart::start(m_appFolder, QStringLiteral("creator")))
        Dialogs::instance().message(this, QMessageBox::Information, tr("Create Questions"),
                                    tr("The Question Creator has not been installed"));
}

QString Form1::gameName() const
{
    return m_titleLine.left(std::max<qsizetype>(0, m_titleLine.size() - 3));
}

void Form1::begingame(const QString &why)
{
    const std::optional<QString> name = enter_name(why);
    if (m_stage == Stage::Ended)
        return;
    if (!name) {
        endProgram();
        return;
    }
    m_playerName = *name;
    if (m_practiceMode) {
        m_stage = Stage::Practising;
        for (int i = 0; i < 6; ++i)
            setChoiceVisible(i, false);
        for (QWidget *w :
             std::initializer_list<QWidget *>{List1, lbltopic, lblsample, Image1, questions, numquests, begin_button})
            w->show();
        status->setText(tr("Choose a Question Category"));
        emit practiceChosen();
        return;
    }
    // The connection is made once the name is known: the master closes a
    // connection that does not join within a few seconds, and typing a name
    // takes longer. The join goes out as soon as the connection stands.
    m_connection = std::make_unique<GameConnection>(tcpClient);
    connect(m_connection.get(), &GameConnection::lost, this, &Form1::connectionLost);
    connect(&m_connection->reception(), &Reception::questionArrived, this, &Form1::questionArrived);
    connect(&m_connection->reception(), &Reception::endOfGame, this, &Form1::gameEnded);
    connect(&m_connection->reception(), &Reception::playerMessage, this, &Form1::playerMessage);
    connect(&m_connection->reception(), &Reception::turnedAway, this, &Form1::turnedAway);
    connect(m_connection.get(), &GameConnection::returning, this, &Form1::returning);
    connect(m_connection.get(), &GameConnection::back, this, &Form1::backInGame);
    connect(m_connection.get(), &GameConnection::gaveUp, this, &Form1::gameGone);
    m_connection->open(m_address);
    // A program started again (or on another computer under the same user)
    // comes back as the player it was in this game.
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
    const QString code = PlayerCode::code(settings);
    m_rejoinTotal.reset();
    if (PlayerCode::isReturning(settings, m_announcement, m_playerName))
        m_connection->rejoin(m_playerName, code);
    else
        m_connection->join(m_playerName, code);
    PlayerCode::remember(settings, m_announcement, m_playerName);
    m_stage = Stage::Waiting;
    CaptionFit::setText(wait_label, tr("Waiting for the next question in \n") + m_titleLine +
                                        QStringLiteral("\n") + m_playerName.toUpper());
    wait_label->show();
    for (int i = 0; i < 6; ++i)
        setChoiceVisible(i, false);
    status->hide();
    Image1->setGeometry(ScreenScale::px(2900), ScreenScale::px(2800), ScreenScale::px(3255), ScreenScale::px(1725));
    m_voice->say(tr("You have joined the game %1 as %2. Waiting for the next question.").arg(gameName(), m_playerName) +
                 QLatin1Char(' ') + GameScreenEngine::keysHint());
}

std::optional<QString> Form1::enter_name(const QString &reason)
{
    m_stage = Stage::Naming;
    QString why = reason;
    QString typed;
    for (;;) {
        // A refused name comes back in the box, under the reason it was refused.
        const QString prompt = why.isEmpty() ? tr("Please enter your name")
                                             : why + QStringLiteral("\n\n") + tr("Please enter your name");
        const std::optional<QString> answer =
            Dialogs::instance().inputText(this, tr("Enter your game ID"), prompt, typed);
        if (m_stage != Stage::Naming || !answer || answer->isEmpty())
            return std::nullopt;
        const NameFilter::Refusal refusal = NameFilter::check(*answer);
        if (refusal == NameFilter::Refusal::None)
            return answer;
        why = NameFilter::refusalMessage(refusal);
        typed = *answer;
    }
}

void Form1::questionArrived()
{
    if (m_stage == Stage::Waiting)
        startGame();
}

void Form1::startGame()
{
    m_stage = Stage::Playing;
    m_game = new NetworkGame(m_connection->reception(), RandomSource::shared(), m_measure, this);
    QString problem;
    if (!m_game->load(m_appFolder, m_gameFolder, m_playerName, &problem)) {
        leaveGame(tr("Cannot play the game"),
                  tr("The game \"%1\" cannot be played on this computer:\n%2\n\nAsk your teacher to check "
                                 "the game files, then join again.")
                      .arg(gameName(), problem));
        return;
    }
    m_connection->channel().setMaxQuestionNumber(m_game->numQuestions());
    connect(m_game, &NetworkGame::answerReady, m_connection.get(), &GameConnection::send);
    if (m_rejoinTotal)
        m_game->rejoined(*std::exchange(m_rejoinTotal, std::nullopt));
    hide();
    m_screen = new student(*m_game, m_measure, this);
    connect(m_screen, &student::quitConfirmed, this, &Form1::endProgram);
    m_screen->start();
    m_game->begin();
}

void Form1::connectionLost(const QString &reason)
{
    if (m_stage != Stage::Waiting && m_stage != Stage::Playing)
        return;
    // A player in the game keeps its screen and comes back by itself.
    if (m_connection && m_connection->wasConnected()) {
        m_connection->returnToGame();
        returning(0);
        return;
    }
    if (m_connection && !m_connection->wasConnected())
        leaveGame(tr("Cannot join the game"),
                  tr("The game \"%1\" cannot be reached at %2 (%3).\n\nCheck that your teacher's game is "
                                 "still waiting for players, then choose it again.")
                      .arg(gameName(), m_address, reason));
    else
        leaveGame(tr("Connection lost"),
                  tr("The connection to the game \"%1\" was lost (%2).\n\nYou can join the game again "
                                 "from the list of games.")
                      .arg(gameName(), reason));
}

void Form1::returning(int secondsWaited)
{
    if (m_game) {
        m_game->masterAway(secondsWaited);
        return;
    }
    CaptionFit::setText(wait_label, tr("Game paused: waiting for the teacher (%1 s)").arg(secondsWaited)
                                        + QStringLiteral("\n") + m_playerName.toUpper());
}

void Form1::backInGame(qint64 total)
{
    if (m_game) {
        m_game->rejoined(total);
        return;
    }
    m_rejoinTotal = total;
    CaptionFit::setText(wait_label, tr("Waiting for the next question in \n") + m_titleLine +
                                        QStringLiteral("\n") + m_playerName.toUpper());
}

void Form1::gameGone()
{
    leaveGame(tr("Game ended"),
              tr("The game \"%1\" did not come back within %2 minutes: it has ended.")
                  .arg(gameName())
                  .arg(GameConnection::returnLimitMs / 60000));
}

void Form1::leaveGame(const QString &title, const QString &text)
{
    m_stage = Stage::Choosing;
    // Out of the game for good: a join of it later is a new one.
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
    PlayerCode::forget(settings);
    if (m_connection)
        m_connection->close();
    if (m_screen) {
        m_screen->tickTimer->stop();
        m_screen->hide();
        m_screen->deleteLater();
    }
    if (m_game)
        m_game->deleteLater();
    m_message->hide();
    show();
    m_slots.load();
    showChoices();
    Dialogs::instance().message(this, QMessageBox::Warning, title, text);
}

void Form1::playerMessage(const QString &text, bool removed)
{
    m_message->showMessage(text, m_playerName, removed);
    if (m_screen)
        m_screen->announce(tr("Message: ") + text);
    // A removed player (also one turned away because the game is full or
    // the name is taken) hears nothing more: the master's closing the
    // connection must not pull the message away as a lost connection.
    if (removed && m_connection)
        m_connection->close();
}

void Form1::turnedAway(const QString &reason)
{
    if (m_stage != Stage::Waiting)
        return;
    // Back to the name box with the reason over it: another name may be
    // taken, or the game may have room again. The connection closes now, so
    // that the master's closing it is no lost connection; the box opens from
    // the event loop, once the connection that reported this is left.
    m_stage = Stage::Naming;
    m_connection->close();
    wait_label->hide();
    QTimer::singleShot(0, this, [this, reason] {
        if (m_stage == Stage::Naming)
            begingame(reason);
    });
}

void Form1::gameEnded()
{
    // A player with a screen reader hears the end with their rank and stays
    // on the final standings until a key; the others leave at once, as before.
    if (m_stage == Stage::Playing && m_game && m_screen && m_screen->isVisible() && QAccessible::isActive())
        m_game->endOfGame();
    else
        endProgram();
}

void Form1::endProgram()
{
    if (m_stage == Stage::Ended)
        return;
    // The player leaves the game for good: it ended, the player was
    // removed or quit.
    if (m_stage == Stage::Waiting || m_stage == Stage::Playing) {
        QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
        PlayerCode::forget(settings);
    }
    m_stage = Stage::Ended;
    Timer1->stop();
    if (m_connection)
        m_connection->close();
    if (m_screen) {
        m_screen->tickTimer->stop();
        m_screen->hide();
    }
    m_message->hide();
    hide();
    emit ended();
}
