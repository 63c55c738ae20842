#pragma once

#include "gameresults.h"
#include "masterstate.h"
#include "paths.h"
#include "playlist.h"
#include "questionclock.h"
#include "standings.h"
#include "unfinishedgame.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class ClickLabel;
class ClockPanel;
class JoinPanel;
class Choosefile;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSettings;
class ResultsPrintForm;
class Setup;
class SpreadPanel;
class UnfinishedWindow;

// What the game server hands the main screen at the end of a game.
struct GameEnd {
    bool offerResults = false;  // a game was played and somebody is still there to see it
    QString gameTitleWithSlot;  // the title the results are kept and shown under
    QList<PlayerEntry> finalStandings;
    GameResults results;        // each player's points question by question
    QString resultsFile;        // where the results were kept, when they were
    QString resultsError;       // why they were not, when they were not
};

struct MasterOptions {
    // The installation folder; tests give a temporary one.
    QString programFolder = Paths::programFolder();
    // Where the drive-H: password hash and the game screen's choices are
    // kept; nullptr: the user's settings.
    QSettings *settings = nullptr;
};

// The main screen of the master: the teacher's console from start-up until
// the game is started, and the screen the running game is shown on.
//
// The game server is not part of this window; GameServerView connects it:
//   - to the signals below:
//       gameSetUp(port)        "&Ok" of the setup window has written game.txt
//                              and speed.txt; the players join on port.
//       gameStarted(playList, cycleLength, speedOffset)
//                              startagame has written general.txt: run the
//                              question clock over playList. speedOffset is
//                              the refresh second's offset (GameSetup::refreshOffset).
//       closetcpRequested()    closetcp(): send "End of game" to every player
//                              socket; emitted by the reset between the writes
//                              of slot 1.
//       quitRequested()        "E&xit" (Ctrl+X): end the game.
//       playerLineOpened(row)  a double click on the player list.
//   - through setListener(): the setup listens before it writes game.txt,
//     so that game.txt names the port the students must use. A second
//     setup in one run keeps the listener and its sockets.
//   - to the "&Game Play" items' triggered() and the clock panel's signals;
//   - to the calls below that show the game: the clock panel, the "&Game
//     Play" items, the player list, and endofgame().
// Only this window writes its controls and its state.
class Voice;

class Master : public QMainWindow
{
    Q_OBJECT

public:
    explicit Master(const MasterOptions &options = {}, QWidget *parent = nullptr);
    ~Master() override;

    // Start-up, up to the main screen in its "no game" look: scaling,
    // colours, the drive-H: password, both slots, the slot choice, the
    // teacher check. False when the program must end (wrong password, or
    // the user may not write into questions/).
    bool load();

    const MasterState &state() const { return m_state; }

    // Opens the players' listener; returns its port, or nothing when players
    // cannot join (the listener has told the teacher). Without one (window
    // tests) the game is announced on the configured port.
    void setListener(std::function<std::optional<quint16>()> listen) { m_listen = std::move(listen); }

    // The procedures of the main screen.
    void setcolors();
    void setupredscreen();
    void chooseagame();
    void startagame();
    // okbutton's steps after the number and the teacher name were accepted:
    // announces the game in the owned slot and switches the screen to
    // "waiting for players". False, with a message shown, when the slot
    // files could not be written.
    bool announcegame(int questionsToPlay, const QString &teacher, GameSetup::AnswerTime answerTime);
    void resetgame();
    // Resume of an unfinished game: takes its slot again, announces it on
    // port and shows it running. False, with a message shown, when the slot
    // files cannot be written.
    bool resumegame(const UnfinishedGame &unfinished, quint16 port);
    // The "Unfinished Game" window, when the installation has one.
    UnfinishedWindow *unfinishedWindow() const;
    void quitgame();
    void closetcp();
    void deltefromgamefile();
    void createteacherdisk();
    void startcreator();
    void startstudent();
    void setStatus(const QString &text);
    // "Results saved as <path>" on the status line: the file's name whole,
    // the middle of a long folder left out; the whole path in its tooltip.
    void showResultsFile(const QString &path);
    // Closes the windows and reports programEnded(); main() then quits.
    void endprogram();

    // What the game server shows here.
    ClockPanel &clockPanel() { return *m_clockPanel; }
    // Where browser students join (the web layer's address and code).
    JoinPanel &joinPanel() { return *m_joinPanel; }
    // How the class answered each question, during the game.
    SpreadPanel &spreadPanel() { return *m_spreadPanel; }
    void showGamePlayMenus(const QuestionClock::Menus &menus);
    void addPlayerLine(const QString &line);
    void replacePlayerLines(const QStringList &lines);
    void showPlayerCount(const QString &text);
    // Words a screen reader says now (the game's start, a new player, the
    // spread, a sent message), without taking the keys from the teacher.
    void say(const QString &words);
    // The end of the game on this screen: empties the slot files and, when
    // end.offerResults, offers the results; frees the slot and ends the run
    // unless the results window stays open.
    void endofgame(const GameEnd &end);
    // The run ends with its game unfinished (kept in its journal for a
    // resume): the slot is freed, the players are not told.
    void leaveUnfinished();
    // The results window while it is open.
    ResultsPrintForm *resultsWindow() const;

    // The menus and their items. Other parts of the master connect to their
    // triggered() (the game server, the teacher tools); only this window
    // enables or disables them.
    QMenu *mnufile;
    QAction *mnuChoose;
    QAction *mnustrt;
    QAction *mnureset;
    QAction *mnucreatedisk;
    QAction *mnuquit;
    QMenu *mnugameplay;
    QAction *mnupause;
    QAction *mnucontinue;
    QAction *separator;
    QAction *mnuadvance;
    QAction *mnugotolast;
    QMenu *mnuedit;
    QAction *mnucollect2;
    QAction *mnueditquestions;
    QAction *mnutestmaker;
    QAction *mnustudplay;
    QMenu *helpmain;
    QAction *mnusimpgame;
    QAction *mnumakequestions;
    QAction *mnucreatetest;

signals:
    void gameSetUp(quint16 port);
    void gameStarted(const PlayList &playList, int cycleLength, int speedOffset);
    // "&Resume" in the "Unfinished Game" window.
    void resumeRequested(const UnfinishedGame &unfinished);
    void closetcpRequested();
    void quitRequested();
    void playerLineOpened(int row);
    void programEnded();

protected:
    // A close from the system (Alt+F4) is taken as "E&xit".
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void showhelp(int which);
    void maximize();
    void slotFileProblem(const QString &file, const QString &error);
    bool passwordAccepted();
    // The chooser took a question file into the game: the setup window opens.
    void opensetup(const QString &fileName, const QuestionFile &questions);
    // endsRun: leaving the window ends the run (the end of a game); else it only closes.
    void showResults(const GameEnd &end, bool endsRun = true);
    void showAnnounced(const QString &teacher, const QDateTime &when);
    void showStarted(const PlayList &playList);
    void offerUnfinished();

    // The controls; each one's objectName is its member name, and members of
    // an array carry the index: "menubutton(0)".
    QLabel *Label2;
    QLabel *status;
    QLabel *gamelist;
    QLabel *theGame;
    std::array<ClickLabel *, 2> menubutton;
    std::array<QLabel *, 2> shadow;
    QListWidget *standlist;
    QLabel *listheader;
    QLabel *listheader2;
    QLabel *currentnumplayers;
    QLabel *Image1;
    ClockPanel *m_clockPanel;
    JoinPanel *m_joinPanel;
    SpreadPanel *m_spreadPanel;
    Voice *m_voice;

    MasterOptions m_options;
    MasterState m_state;
    std::function<std::optional<quint16>()> m_listen;
    QPointer<Choosefile> m_choosefile;
    QPointer<Setup> m_setup;
    QPointer<ResultsPrintForm> m_results;
    QPointer<UnfinishedWindow> m_unfinished;
    bool m_ending = false;
};
