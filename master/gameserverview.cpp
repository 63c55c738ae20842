/*
 * Wires the game server, its question clock and its player server to the main screen's controls,
 * menu items and dialogs. Two timers drive it: the connection check starts once listening
 * succeeds, and the question clock's tick starts with the game. Every clock change repaints the
 * labels, bars, menu items and preview from the clock's getters and copies its flags into the
 * shared master state. The end of the game stops both timers, ends the server, empties the slot
 * files, saves the results and then either leaves a results window open or frees the slot and ends
 * the run.
 */
#include "gameserverview.h"

#include "dialogs.h"
#include "gameclock.h"
#include "master.h"
#include "paths.h"
#include "playercomm.h"
#include "progressbox.h"
#include "resultsprintform.h"
#include "screenscale.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

GameServerView::GameServerView(Master &master)
    : QObject(&master)
    , m_master(master)
    , m_sendquestion(1000)
    , m_chktcpconnections(1000)
{
    setObjectName(QStringLiteral("gameserverview"));
    m_sendquestion.setObjectName(QStringLiteral("sendquestion"));
    m_chktcpconnections.setObjectName(QStringLiteral("chktcpconnections"));
    connect(&m_sendquestion, &GameServerTimer::timeout, this, &GameServerView::sendquestion);
    connect(&m_chktcpconnections, &GameServerTimer::timeout, this, &GameServerView::chktcpconnections);

    connect(&master, &Master::gameSetUp, this, &GameServerView::listen);
    connect(&master, &Master::gameStarted, this, &GameServerView::startGame);
    // The close request goes straight to the player server, not through this view.
    connect(&master, &Master::closetcpRequested, &m_server.players(), &PlayerServer::closetcp);
    connect(&master, &Master::quitRequested, this, &GameServerView::quitgame);

    connect(&m_server, &GameServer::statusChanged, &master, &Master::setStatus);
    // The list widget is the connection's context object, so the lambda stops being called once
    // the list is gone.
    connect(&m_server, &GameServer::listLineAdded, master.standlist, [this](const QString &line) {
        m_master.standlist->addItem(line);
    });
    connect(&m_server, &GameServer::listReplaced, master.standlist, [this](const QStringList &lines) {
        m_master.standlist->clear();
        m_master.standlist->addItems(lines);
    });
    connect(&m_server.players(), &PlayerServer::connectedCountChanged, master.currentnumplayers,
            [this](int, const QString &text) { m_master.currentnumplayers->setText(text); });
    // The end of game shows boxes: it runs after the clock's tick has returned.
    connect(&m_server, &GameServer::gameOver, this, &GameServerView::endofgame, Qt::QueuedConnection);

    QuestionClock &clock = m_server.clock();
    connect(&clock, &QuestionClock::changed, this, &GameServerView::showClock);
    connect(&clock, &QuestionClock::previewPictureChanged, this, &GameServerView::showPreviewPicture);
    connect(master.mnupause, &QAction::triggered, &clock, &QuestionClock::pause);
    connect(master.mnucontinue, &QAction::triggered, &clock, &QuestionClock::continueGame);
    connect(master.mnuadvance, &QAction::triggered, &clock, &QuestionClock::advanceOneQuestion);
    connect(master.mnugotolast, &QAction::triggered, &clock, &QuestionClock::jumpToLast);
    connect(master.advance1secbutton, &QPushButton::clicked, &clock, &QuestionClock::advanceOneSecond);
    connect(master.advanceonequestion, &QPushButton::clicked, &clock, &QuestionClock::advanceQuestion);
    // Only the teacher's moves reach the clock: the view sets both controls with signals blocked.
    connect(master.VScroll1, &QScrollBar::valueChanged, &clock, &QuestionClock::setPreviewPosition);
    connect(master.Check1, &QCheckBox::clicked, &clock, &QuestionClock::setSkip);

    connect(master.standlist, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openPlayercomm(m_master.standlist->row(item)); });
}

ResultsPrintForm *GameServerView::resultsWindow() const
{
    return m_results;
}

Playercomm *GameServerView::playerMessageWindow() const
{
    return m_playercomm;
}

void GameServerView::listen(quint16 port)
{
    // On failure the connection check is never started and nothing else changes; a later gameSetUp
    // tries again.
    if (!m_server.listen(QHostAddress::AnyIPv4, port)) {
        Dialogs::instance().message(
            &m_master, QMessageBox::Critical, QStringLiteral("Players cannot join"),
            QStringLiteral("The master cannot accept players on port %1 (%2).\n\nClose the program that uses "
                           "this port, or ask the network administrator to allow it, then set the game up again.")
                .arg(port)
                .arg(m_server.players().errorString()));
        return;
    }
    // The connection check runs from listening onward, before any game has started.
    m_chktcpconnections.start();
}

void GameServerView::startGame(const PlayList &playList, int cycleLength, int speedOffset)
{
    const MasterState &state = m_master.state();
    // The picture folder is set before the clock starts ticking, because every preview picture is
    // resolved against it.
    m_pictureFolder = Paths::pictureFolder(Paths::questionsFolder(state.programFolder), playList.fileName);
    m_server.start(playList.questions, cycleLength, speedOffset);
    // The first question tick comes one interval after the server has started.
    m_sendquestion.start();
}

void GameServerView::sendquestion()
{
    m_server.clock().tick();
}

void GameServerView::chktcpconnections()
{
    m_server.players().checkConnections();
}

void GameServerView::showClock()
{
    const QuestionClock &clock = m_server.clock();
    MasterState &state = m_master.state();
    // These flags are what the main window reads to decide its own steps.
    state.paused = clock.isPaused();
    state.lastQuestion = clock.lastQuestionDone();
    state.connectionCheck = m_server.players().connectionCheck();

    m_master.gametime->setText(clock.gameTimeText());
    m_master.Question_NUmber->setText(clock.questionNumberText());
    m_master.timeleft->setText(clock.timeLeftText());
    m_master.txtnextquestion->setText(clock.nextQuestionText());
    m_master.progressbar->setFraction(clock.cycleProgress());
    m_master.gameprogressbar->setFraction(clock.gameProgress());

    const QuestionClock::Menus menus = clock.menus();
    m_master.mnupause->setEnabled(menus.pause);
    m_master.mnucontinue->setEnabled(menus.continueGame);
    m_master.mnuadvance->setEnabled(menus.advance);
    m_master.mnugotolast->setEnabled(menus.gotoLast);

    const QuestionClock::Preview &preview = clock.preview();
    m_master.tempquest->setText(preview.text);
    QPalette palette = m_master.tempquest->palette();
    // The integer value of the preview colour picks one of these three in order.
    const QColor colours[] = {Qt::white, Qt::yellow, QColor(192, 192, 192)};
    palette.setColor(QPalette::WindowText, colours[int(preview.colour)]);
    m_master.tempquest->setPalette(palette);
    {
        const QSignalBlocker blockScroll(m_master.VScroll1);
        // The upper bound is never below the lower one: with a minimum of 1 and 0 questions, the
        // range is 1 to 1.
        m_master.VScroll1->setRange(clock.previewMinimum(), std::max(clock.previewMinimum(), clock.questionCount()));
        m_master.VScroll1->setValue(preview.position);
        const QSignalBlocker blockCheck(m_master.Check1);
        m_master.Check1->setChecked(preview.skipTicked);
    }
    // The skip box shows only when the preview itself is shown.
    m_master.Check1->setVisible(preview.shown && preview.skipVisible);
    // The preview controls are only ever shown here; when the preview is not shown, they keep
    // whatever visibility they already had.
    if (preview.shown) {
        m_master.tempquest->show();
        m_master.VScroll1->show();
        m_master.txtnextquestion->show();
    }
}

void GameServerView::showPreviewPicture(const QString &picture)
{
    // An empty name or the blank placeholder hides the picture and removes its frame.
    if (picture.isEmpty() || picture == QLatin1String("blank_picture")) {
        m_master.imgpic->hide();
        m_master.imgpic->setFrameShape(QFrame::NoFrame);
        return;
    }
    // A name read from the play list never leads out of the picture folder.
    if (Paths::isBareFileName(picture))
        myloadpicture(Paths::resolve(m_pictureFolder, {picture}));
}

// A picture that cannot be loaded leaves the preview picture as it was.
void GameServerView::myloadpicture(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    // The longer side of the picture is scaled to ScreenScale::px(2500). If px(2500) is 2500 and
    // the image is 500 by 250, the ratio is 5 and the label becomes 2500 by 1250.
    const double ratio = double(ScreenScale::px(2500)) / std::max(image.width(), image.height());
    QLabel *imgpic = m_master.imgpic;
    imgpic->setFrameShape(QFrame::Box);
    imgpic->setPixmap(QPixmap::fromImage(image));
    // Each side is kept at least 1, so a very thin image never gets a zero size.
    imgpic->resize(std::max(1, int(image.width() * ratio)), std::max(1, int(image.height() * ratio)));
    imgpic->show();
}

void GameServerView::quitgame()
{
    // While no player has joined, the game ends without asking.
    if (m_server.players().joinCount() == 0) {
        endofgame();
        return;
    }
    if (Dialogs::instance().message(&m_master, QMessageBox::Question, QStringLiteral("Game Over"),
                                    QStringLiteral("This will end the current game?"),
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        endofgame();
}

void GameServerView::endofgame()
{
    // Both timers stop before the server ends, so no clock tick or connection check runs against
    // an ended game.
    m_sendquestion.stop();
    m_chktcpconnections.stop();
    // endGame reports whether a game was actually running; that alone decides whether results are
    // saved and offered.
    const bool wasRunning = m_server.endGame();
    MasterState &state = m_master.state();
    state.connectionCheck = false;
    state.running = false;
    // Without a slot of its own there is nothing to empty or free: the run ends here.
    if (!state.ownsSlot()) {
        m_master.endprogram();
        return;
    }
    const GameSlot slot = state.gameSlot();
    QString error;
    // The writes are chained with ||, so general.txt is not tried when topic.txt failed, and error
    // holds the first failure.
    if (!slot.writeTopic({QStringLiteral("No Game")}, &error) || !slot.writeGeneral({QStringLiteral("No Game")}, &error))
        Dialogs::instance().message(&m_master, QMessageBox::Warning, QStringLiteral("Game file error"),
                                    QStringLiteral("The game files in\n") + QDir::toNativeSeparators(slot.folder())
                                        + QStringLiteral("\ncould not be emptied (") + error
                                        + QStringLiteral(").\nChoose \"Reset Game Files\" before the next game."));
    if (wasRunning)
        saveResults();
    // The offer is made only for a running game that still has connected players.
    if (wasRunning && m_server.players().connectedCount() > 0
        && Dialogs::instance().message(&m_master, QMessageBox::Question, QStringLiteral("Print Results"),
                                       QStringLiteral("Would you like to view the results of this game?"),
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // The return leaves the slot and the run alive; the results window's quit request frees
        // and ends them later.
        showResults();
        return;
    }
    // The slot is freed before the run ends.
    m_master.deltefromgamefile();
    m_master.endprogram();
}

void GameServerView::saveResults()
{
    const QList<PlayerEntry> &final = m_server.standings().entries();
    // With no standings there is nothing to write, and m_resultsFile and m_resultsError are left
    // as they were.
    if (final.isEmpty())
        return;
    const QString folder = GameResults::resultsFolder();
    // saveIn returns the written file's path; an empty path means it failed, with the reason in
    // m_resultsError.
    m_resultsFile = m_server.results().saveIn(folder, m_master.state().gameTitleWithSlot, GameClock::now(), final,
                                              &m_resultsError);
    if (!m_resultsFile.isEmpty()) {
        m_master.setStatus(QStringLiteral("Results saved as ") + QDir::toNativeSeparators(m_resultsFile));
        return;
    }
    // Reported, and the end of the game goes on.
    Dialogs::instance().message(&m_master, QMessageBox::Warning, QStringLiteral("Results not saved"),
                                QStringLiteral("The results of this game could not be saved in\n")
                                    + QDir::toNativeSeparators(folder) + QStringLiteral("\n(") + m_resultsError
                                    + QStringLiteral(").\nView them now to print them or to save them elsewhere."));
}

void GameServerView::showResults()
{
    m_results = new ResultsPrintForm(m_master.state().gameTitleWithSlot, m_server.standings().entries(),
                                     m_server.results(), &m_master);
    // The window is told either where the results were saved or why saving failed; if neither is
    // set, it is told nothing.
    if (!m_resultsFile.isEmpty())
        m_results->setSavedFile(m_resultsFile);
    else if (!m_resultsError.isEmpty())
        m_results->setSaveFailed(m_resultsError);
    // The window deletes itself on close, and m_results is a QPointer, so it reads null
    // afterwards.
    m_results->setAttribute(Qt::WA_DeleteOnClose);
    // The quit handler frees the slot first, then closes the window, then ends the program.
    connect(m_results, &ResultsPrintForm::quitRequested, this, [this] {
        m_master.deltefromgamefile();
        m_results->close();
        m_master.endprogram();
    });
    m_results->show();
}

void GameServerView::openPlayercomm(int row)
{
    // List rows count from 0 and standings positions count from 1, so row 0 is entry 1. Without an
    // entry at that position, no window opens.
    const PlayerEntry *entry = m_server.standings().entry(row + 1);
    if (!entry)
        return;
    QListWidget *list = m_master.standlist;
    // The window gets a function that reads the list's current row each time it is called, not the
    // row at this moment. m_playercomm tracks only the newest such window; earlier ones stay alive
    // as children of the master window.
    m_playercomm = new Playercomm(m_server, *entry, [list] { return list->currentRow(); }, &m_master);
    m_playercomm->show();
}
