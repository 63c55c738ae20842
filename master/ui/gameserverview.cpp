/*
 * Connects the main window (Master) to the game server, its question clock, the clock panel and
 * the web game, and runs the game's life cycle. listen() opens the player port and then a browser
 * port. startGame() or resumeGame() attaches a crash journal and starts the server, the web game
 * and the question timer. Each timeout of the question timer ticks the clock, and each clock
 * change redraws the clock panel and the menus. endofgame() stops both timers, removes the
 * journal, saves the results and hands a GameEnd to the Master. stopForSystem() instead closes the
 * journal and keeps it, so the game can be resumed later.
 */
#include "gameserverview.h"

#include "clockpanel.h"
#include "dialogs.h"
#include "gameclock.h"
#include "gamesetup.h"
#include "joinpanel.h"
#include "master.h"
#include "masterstate.h"
#include "networksettings.h"
#include "playercomm.h"
#include "spreadpanel.h"

#include <QAction>
#include <QDir>

GameServerView::GameServerView(Master &master, QObject *parent)
    : QObject(parent)
    , m_master(master)
    , m_sendquestion(1000, this)
    , m_chktcpconnections(1000, this)
{
    setObjectName(QStringLiteral("gameserverview"));
    m_sendquestion.setObjectName(QStringLiteral("sendquestion"));
    m_chktcpconnections.setObjectName(QStringLiteral("chktcpconnections"));
    connect(&m_sendquestion, &GameServerTimer::timeout, this, &GameServerView::sendquestion);
    connect(&m_chktcpconnections, &GameServerTimer::timeout, this, &GameServerView::chktcpconnections);

    // The Master calls this back with no argument, so listen() runs with its default port list.
    master.setListener([this] { return listen(); });
    connect(&master, &Master::gameStarted, this, &GameServerView::startGame);
    connect(&master, &Master::resumeRequested, this, &GameServerView::resumeGame);
    // Close requests go straight to the player server, not through this view.
    connect(&master, &Master::closetcpRequested, &m_server.players(), &PlayerServer::closetcp);
    connect(&master, &Master::quitRequested, this, &GameServerView::quitgame);
    connect(&master, &Master::playerLineOpened, this, &GameServerView::openPlayercomm);

    connect(&m_server, &GameServer::statusChanged, &master, &Master::setStatus);
    connect(&m_server, &GameServer::listLineAdded, &master, &Master::addPlayerLine);
    connect(&m_server, &GameServer::listReplaced, &master, &Master::replacePlayerLines);
    connect(&m_server.players(), &PlayerServer::connectedCountChanged, &master,
            [&master](int, const QString &text) { master.showPlayerCount(text); });
    connect(&m_server, &GameServer::stateChanged, &m_webGame, &WebGame::followState);
    // How the class answered: counted by the results at each standings step.
    connect(&m_server, &GameServer::questionCounted, &master,
            [this](int question) { m_master.spreadPanel().showQuestion(m_server.results(), question); });
    // The end of game shows boxes: it runs after the clock's tick has returned.
    connect(&m_server, &GameServer::gameOver, this, &GameServerView::endofgame, Qt::QueuedConnection);

    QuestionClock &clock = m_server.clock();
    ClockPanel &panel = master.clockPanel();
    // Every clock change redraws the panel and the game-play menus from the clock's own state.
    connect(&clock, &QuestionClock::changed, &master, [&master, &clock] {
        master.clockPanel().show(clock);
        master.showGamePlayMenus(clock.menus());
    });
    connect(&clock, &QuestionClock::previewPictureChanged, &panel, &ClockPanel::showPicture);
    // Menu actions and panel signals drive the clock directly; this view does not filter them.
    connect(master.mnupause, &QAction::triggered, &clock, &QuestionClock::pause);
    connect(master.mnucontinue, &QAction::triggered, &clock, &QuestionClock::continueGame);
    connect(master.mnuadvance, &QAction::triggered, &clock, &QuestionClock::advanceOneQuestion);
    connect(master.mnugotolast, &QAction::triggered, &clock, &QuestionClock::jumpToLast);
    connect(&panel, &ClockPanel::advanceOneSecond, &clock, &QuestionClock::advanceOneSecond);
    connect(&panel, &ClockPanel::advanceQuestion, &clock, &QuestionClock::advanceQuestion);
    connect(&panel, &ClockPanel::previewMoved, &clock, &QuestionClock::setPreviewPosition);
    connect(&panel, &ClockPanel::skipClicked, &clock, &QuestionClock::setSkip);
}

WebServer &GameServerView::webServer()
{
    // The web server is created on first use and is built on the shared m_webGame.
    if (!m_web)
        m_web = std::make_unique<WebServer>(m_webGame);
    return *m_web;
}

Playercomm *GameServerView::playerMessageWindow() const
{
    return m_playercomm;
}

std::optional<quint16> GameServerView::listen(const QList<quint16> &ports)
{
    QStringList refusals;
    // Tries the ports in order and collects each refusal for the message.
    const std::optional<quint16> port = m_server.listenOnFirst(QHostAddress::AnyIPv4, ports, &refusals);
    if (!port) {
        // With more than two ports, the message names the second port and the range from the third
        // to the last. For example, ports 5000, 5001, 5002 and 5010 read "5001 (or 5002 to 5010)".
        // Otherwise it names the last port, or the fallback port when the list is empty.
        Dialogs::instance().message(
            &m_master, QMessageBox::Critical, tr("Players cannot join"),
            tr("The master cannot accept players: every network port it tried is taken or blocked "
                           "(%1).\n\nMost often another master is still running on this computer: end it, or "
                           "restart the computer, then set the game up again. If that does not help, ask the "
                           "network administrator to let Tessarin use TCP port %2 on this computer.")
                .arg(refusals.join(QStringLiteral("; ")))
                .arg(ports.size() > 2 ? tr("%1 (or %2 to %3)").arg(ports[1]).arg(ports[2]).arg(ports.last())
                                      : QString::number(ports.isEmpty() ? NetworkSettings::fallbackPort : ports.last())));
        return std::nullopt;
    }
    // Connection checks start only once the player port is open. A failed browser port only shows
    // a problem and never changes the port returned.
    m_chktcpconnections.start();
    listenForBrowsers();
    return port;
}

void GameServerView::listenForBrowsers()
{
    JoinPanel &panel = m_master.joinPanel();
    WebServer &web = webServer();
    // m_webFirstPort is non-zero only after resumeGame() copied it from the journal.
    const quint16 first = m_webFirstPort != 0 ? m_webFirstPort : WebServer::firstPort();
    // A web server that is already listening keeps its port. listenFrom() returning 0 is treated
    // as failure.
    if (web.port() == 0 && web.listenFrom(QHostAddress::AnyIPv4, first) == 0) {
        // The desktop students play on; only the browsers are left out.
        panel.showProblem(tr("Browsers cannot join: no web port from %1 could be opened (%2).")
                              .arg(first)
                              .arg(web.errorString()));
        return;
    }
    panel.showAddress(WebServer::joinAddress(NetworkSettings::hostAddress(), web.port()));
}

void GameServerView::startGame(const PlayList &playList, int cycleLength, int speedOffset)
{
    // The title is set before openJournal(), because writeSetup() records m_gameTitle.
    m_gameTitle = GameSetup::titleWithSlot(playList.title, m_master.state().slot);
    // The journal is attached before the server starts. If it fails to open, the game runs without
    // it.
    openJournal(playList);
    m_server.start(playList.questions, cycleLength, speedOffset);
    webServer().setPictureFolder(
        Paths::pictureFolder(Paths::questionsFolder(m_master.state().programFolder), playList.fileName));
    m_webGame.start(playList, GameSetup::speedValue(m_master.state().answerTime));
    m_master.spreadPanel().startGame();
    m_sendquestion.start();
    m_master.say(tr("The game \"%1\" has started.").arg(playList.title));
}

void GameServerView::openJournal(const PlayList &playList)
{
    const MasterState &state = m_master.state();
    QString error;
    QDir().mkpath(GameJournal::folder());
    if (!m_journal.open(GameJournal::pathFor(state.programFolder, state.slot), &error)) {
        // The game goes on; only a crash would lose it.
        m_master.setStatus(tr("The game cannot be kept safe against a crash (%1)").arg(error));
        return;
    }
    // The web port is written as 0 when no web server exists yet.
    m_journal.writeSetup({state.programFolder, state.slot, playList.title, m_gameTitle, state.teacher,
                          state.questionsToPlay, GameSetup::speedValue(state.answerTime),
                          m_server.players().serverPort(), m_web ? m_web->port() : quint16(0)});
    m_journal.writePlayList(playList);
    PlayerServer &players = m_server.players();
    // Sockets are numbered from 1 to socketCount; only sockets with a joined name are recorded.
    for (int socket = 1; socket <= players.socketCount(); ++socket)
        if (!players.joinedName(socket).isEmpty())
            m_journal.writePlayer({socket, players.joinedName(socket), players.key(socket), false});
    m_server.setJournal(&m_journal);
}

void GameServerView::sendquestion()
{
    // One clock step per timer timeout; the clock's changed signal then updates the screen.
    m_server.clock().tick();
}

void GameServerView::chktcpconnections()
{
    m_server.players().checkConnections();
}

void GameServerView::quitgame()
{
    // With nobody joined, or a game already ended, the game ends without a question.
    if (m_server.players().joinCount() == 0 || m_master.state().ended) {
        endofgame();
        return;
    }
    if (Dialogs::instance().message(&m_master, QMessageBox::Question, tr("Game Over"),
                                    tr("This will end the current game?"),
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        endofgame();
}

void GameServerView::resumeGame(const UnfinishedGame &unfinished)
{
    // Both the setup and the play list of the unfinished game are dereferenced, so they must be
    // present.
    const GameJournal::Setup &setup = *unfinished.game.setup;
    const PlayList &playList = *unfinished.game.playList;
    // The students come back to the addresses they know.
    if (setup.webPort != 0)
        m_webFirstPort = setup.webPort;
    // Only the saved port is tried, with no fallback list. If it is refused, or the Master
    // declines the resume, nothing more happens.
    const std::optional<quint16> port = listen({setup.port});
    if (!port || !m_master.resumegame(unfinished, *port))
        return;
    m_gameTitle = setup.titleWithSlot;
    QString error;
    // The journal is reopened at its old path. If that fails, setJournal is skipped and the game
    // runs without one.
    if (!m_journal.open(unfinished.journalPath, &error))
        m_master.setStatus(tr("The game cannot be kept safe against a crash (%1)").arg(error));
    const GameSetup::AnswerTime time = m_master.state().answerTime;
    m_server.resume(unfinished.game, GameSetup::cycleLength(time), GameSetup::refreshOffset(time));
    if (m_journal.isOpen())
        m_server.setJournal(&m_journal);
    webServer().setPictureFolder(
        Paths::pictureFolder(Paths::questionsFolder(m_master.state().programFolder), playList.fileName));
    m_webGame.start(playList, setup.speedValue);
    m_master.spreadPanel().startGame();
    m_master.replacePlayerLines(m_server.standings().listLines());
    const int next = m_server.clock().nextQuestion();
    // A next question past the end means all were played: with 10 questions, next 11 gives the
    // second message.
    m_master.setStatus(next <= int(playList.questions.size())
                           ? tr("The game goes on: question %1, which was running, is played again from its start.")
                                 .arg(next)
                           : tr("The game goes on: every question was played."));
    m_sendquestion.start();
}

void GameServerView::stopForSystem()
{
    // Without a running game or an open journal, there is nothing to keep, so the game simply
    // ends.
    if (!m_server.isRunning() || !m_journal.isOpen()) {
        endofgame();
        return;
    }
    m_sendquestion.stop();
    m_chktcpconnections.stop();
    m_server.setJournal(nullptr);
    // The journal is closed, not removed, so the game stays on disk as unfinished.
    m_journal.close();
    m_master.leaveUnfinished();
}

void GameServerView::endofgame()
{
    m_sendquestion.stop();
    m_chktcpconnections.stop();
    // endGame() reports whether a game was running; only then are results offered and saved.
    const bool wasRunning = m_server.endGame();
    // The game is over: its results are kept in the results file, not the journal.
    m_server.setJournal(nullptr);
    m_journal.remove();
    GameEnd end;
    end.gameTitleWithSlot = m_gameTitle;
    // The results are offered when a game was played and somebody is still there to see them.
    end.offerResults = wasRunning && m_server.players().connectedCount() > 0;
    end.finalStandings = m_server.standings().entries();
    end.results = m_server.results();
    // The results are kept whatever the teacher answers when they are offered.
    if (wasRunning)
        saveResults(end);
    m_master.endofgame(end);
}

void GameServerView::saveResults(GameEnd &end)
{
    // Without standings nothing is saved, and resultsFile stays empty.
    if (end.finalStandings.isEmpty())
        return;
    const QString folder = GameResults::resultsFolder();
    // An empty file name means failure, with the reason left in resultsError.
    end.resultsFile = end.results.saveIn(folder, end.gameTitleWithSlot, GameClock::now(),
                                         end.finalStandings, &end.resultsError);
    if (!end.resultsFile.isEmpty()) {
        m_master.showResultsFile(end.resultsFile);
        return;
    }
    // Reported, and the end of the game goes on.
    Dialogs::instance().message(&m_master, QMessageBox::Warning, tr("Results not saved"),
                                tr("The results of this game could not be saved in\n")
                                    + QDir::toNativeSeparators(folder) + QStringLiteral("\n(") + end.resultsError
                                    + tr(").\nView them now to print them or to save them elsewhere."));
}

void GameServerView::openPlayercomm(int row)
{
    // The list row counts from 0 and the standings from 1, so row 0 is entry 1.
    const PlayerEntry *entry = m_server.standings().entry(row + 1);
    if (!entry)
        return;
    // Each call opens a new window owned by the Master; m_playercomm points to the latest one.
    m_playercomm = new Playercomm(m_server, *entry, &m_master);
    connect(m_playercomm, &Playercomm::sent, &m_master, &Master::say);
    // The window takes the focus: the teacher types the message at once.
    m_playercomm->show();
    m_playercomm->raise();
    m_playercomm->activateWindow();
}
