#pragma once

#include "masterstate.h"
#include "paths.h"
#include "playlist.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class ClickLabel;
class Choosefile;
class ProgressBox;
class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QSettings;
class Setup;

struct MasterOptions {
    // The installation folder; tests give a temporary one.
    QString programFolder = Paths::programFolder();
    // Where the drive-H: password hash is kept; nullptr: the user's settings.
    QSettings *settings = nullptr;
};

// The main screen of the master: the teacher's console from start-up until
// the game is started, and the frame the game server draws the running game
// into.
//
// The game server (listening, player sockets, the question clock, the
// standings, the end of game and the results) is not part of this window.
// It plugs in here:
//   - It connects to the signals below and reacts:
//       gameSetUp(port)        "&Ok" of the setup window has written game.txt
//                              and speed.txt: listen on port (all interfaces).
//                              A second setup in one run signals again; the
//                              listener and its sockets are then kept.
//       gameStarted(playList, cycleLength, speedOffset)
//                              startagame has written general.txt: run the
//                              question clock over playList (next question 1,
//                              preview position 1). speedOffset is already
//                              raised by 12 (the refresh second is offset + 2).
//       closetcpRequested()    closetcp(): send "End of game" to every player
//                              socket; emitted by the reset between the writes
//                              of slot 1, and for the game server's own use.
//       quitRequested()        "E&xit" (Ctrl+X): run quitgame.
//   - It reads and changes the shared state through state(): the owned slot
//     (ownsSlot(), gameSlot()), the flags running, paused, lastQuestion and
//     connectionCheck, cycleLength, gameTitleWithSlot and the play list.
//   - It drives the public controls below (the clock's labels, bars,
//     buttons, preview, standings list and the "&Game Play" menu items); this
//     window only creates them, shows them at game start and enables the menu
//     items as the game's steps require.
//   - It frees the slot with deltefromgamefile() and ends the run with
//     endprogram().
class Master : public QMainWindow
{
    Q_OBJECT

public:
    static const QString caption;  // "Tessarin - Master", also the title of untitled messages

    explicit Master(const MasterOptions &options = {}, QWidget *parent = nullptr);
    ~Master() override;

    // Start-up, up to the main screen in its "no game" look: scaling,
    // colours, the drive-H: password, both slots, the slot choice, the
    // teacher check. False when the program must end (wrong password, or
    // the user may not write into questions/).
    bool load();

    MasterState &state() { return m_state; }
    const MasterState &state() const { return m_state; }

    // The procedures of the main screen.
    void setcolors();
    void setupredscreen();
    void chooseagame();
    void startagame();
    void resetgame();
    void quitgame();
    void closetcp();
    void deltefromgamefile();
    void createteacherdisk();
    void startcreator();
    void startstudent();
    void setStatus(const QString &text);
    // Closes the windows and reports programEnded(); main() then quits.
    void endprogram();

    // okbutton's steps after the number and the teacher name were accepted:
    // announces the game in the owned slot and switches the screen to
    // "waiting for players". False, with a message shown, when the slot
    // files could not be written.
    bool announcegame(int questionsToPlay, const QString &teacher);

    // Opens the setup window for the chosen question set (setgametopic's
    // last step).
    void opensetup();

    // The chooser and the setup while they are open.
    Choosefile *choosefile() const;
    Setup *setupWindow() const;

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
    QLabel *Question_NUmber;
    QLabel *timeleft;
    QLabel *gametime;
    QLabel *total_time;
    ProgressBox *progressbar;
    ProgressBox *gameprogressbar;
    QPushButton *advanceonequestion;
    QPushButton *advance1secbutton;
    QLabel *txtnextquestion;
    QLabel *tempquest;
    QScrollBar *VScroll1;
    QCheckBox *Check1;
    QLabel *imgpic;
    QLabel *Picture1;
    QLabel *Image1;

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
    void closetcpRequested();
    void quitRequested();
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
    // "The file ... is missing or cannot be written" with what to do.
    void slotFileProblem(const QString &file, const QString &error);
    bool passwordAccepted();

    MasterOptions m_options;
    MasterState m_state;
    QPointer<Choosefile> m_choosefile;
    QPointer<Setup> m_setup;
    bool m_ending = false;
};
