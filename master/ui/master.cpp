/*
 * The master program's main window, a frameless red screen that steers one game through its slot's
 * files. The constructor only builds the widgets and menus; load() then scales them, asks for the
 * password when one is set, reads which game slot is free, checks that the teacher can write, and
 * offers an unfinished game. A game then moves through chooseagame, opensetup, announcegame
 * (listen first, then write game.txt), startagame (time.txt and general.txt) and endofgame or
 * leaveUnfinished, which end in endprogram. The flags setUp, running and ended in m_state guard
 * each step. Signals hand listening, starting, quitting and player lines to whoever runs the
 * network side.
 */
#include "master.h"

#include "ansitext.h"
#include "captionfit.h"
#include "centredstage.h"
#include "choosefile.h"
#include "clicklabel.h"
#include "clockpanel.h"
#include "collector_main.h"
#include "controlkit.h"
#include "dialogs.h"
#include "gameclock.h"
#include "gamesetup.h"
#include "helpwindow.h"
#include "joinpanel.h"
#include "logo.h"
#include "mainform.h"
#include "mastercaption.h"
#include "mastercolour.h"
#include "masterpassword.h"
#include "networksettings.h"
#include "numbers.h"
#include "pathelide.h"
#include "playerlistdelegate.h"
#include "programstart.h"
#include "questionshuffle.h"
#include "randomsource.h"
#include "resultsprintform.h"
#include "scalefactor.h"
#include "screenscale.h"
#include "setup.h"
#include "slotchoice.h"
#include "unfinishedwindow.h"
#include "spreadpanel.h"
#include "voice.h"
#include "standings.h"
#include "teachercheck.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStorageInfo>
#include <QUrl>

namespace {

using ControlKit::label;
using ControlKit::setBackground;
using ControlKit::setPointSize;

// The caption band's colour; every other label takes the master background in setcolors.
const QColor darkBlue(0, 0, 192);

// Gives each menu item an object name so that it can be looked up by name, and an optional
// shortcut.
QAction *action(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut = {})
{
    QAction *result = menu->addAction(text);
    result->setObjectName(name);
    result->setShortcut(shortcut);
    return result;
}

// Caption, heading and print error title are only marked for translation here; showhelp passes
// them through tr when a window opens. The lines are translated when the table is first built.
struct HelpText {
    const char *caption;
    const char *heading;
    const char *printErrorTitle;
    QStringList lines;
};

// Precondition: which is 0, 1 or 2, the three Help menu items in buildMenus; there is no bounds
// check.
const HelpText &helpText(int which)
{
    static const HelpText texts[] = {
        {QT_TRANSLATE_NOOP("Master", "Starting an existing game"),
         QT_TRANSLATE_NOOP("Master", "Playing a Game"),
         QT_TRANSLATE_NOOP("Master", "No Printer installed"),
         {QCoreApplication::translate("Master", "1)   Go to File .....Choose a question File"),
          QCoreApplication::translate("Master", "2)  Select a question category from the list of game titles"),
          QCoreApplication::translate("Master", "3)  Have your students sign in to the game using the Student prgram"),
          QCoreApplication::translate("Master", "4)  As students sign in their names will appear on the red Master screen"),
          QCoreApplication::translate("Master", "5)  Once all students have signed in .. click on Start Game")}},
        {QT_TRANSLATE_NOOP("Master", "Creating your own QWuestion"),
         QT_TRANSLATE_NOOP("Master", "Making your own Questions"),
         QT_TRANSLATE_NOOP("Master", "No Printer"),
         {QCoreApplication::translate("Master", "1)   Got to Tools .... Create a Question File"),
          QCoreApplication::translate("Master", "2)  Type in your questions"),
          QCoreApplication::translate("Master", "    - Question goes on the first line"),
          QCoreApplication::translate("Master", "    - Correct Answer goes on the second line"),
          QCoreApplication::translate("Master", "    - Distractors go on the ramaining lines .. do NOT duplicate the correct answer"),
          QCoreApplication::translate("Master", "3)  Choose 'New Question' to advance to the next question"),
          QCoreApplication::translate("Master", "4)  Save the file .. it will automatically be saved as a new Question File"),
          QCoreApplication::translate("Master", "    and may be used as a game file")}},
        {QT_TRANSLATE_NOOP("Master", "Making a Test from a question file"),
         QT_TRANSLATE_NOOP("Master", "Creating a Test"),
         QT_TRANSLATE_NOOP("Master", "No Printer"),
         {QCoreApplication::translate("Master", "1)   Got to Tools ...  Create a Test"),
          QCoreApplication::translate("Master", "2)  Choose File .. Open  and select a question file"),
          QCoreApplication::translate("Master", "3)  Select questions from the left side and move them to the right side"),
          QCoreApplication::translate("Master", "4)  Open another file if you would lke to add additional questions"),
          QCoreApplication::translate("Master", "5)  Select File .. Print to create a printed copy of the test"),
          QCoreApplication::translate("Master", "6)  To create a question file suitable for use within a game Choose File .. Save")}},
    };
    return texts[which];
}

}  // namespace

// The window is frameless. It starts at the design size 7290 by 3015, converted by designPx, until
// load() places and scales it.
Master::Master(const MasterOptions &options, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_options(options)
{
    setObjectName(QStringLiteral("Master"));
    setWindowTitle(masterCaption);
    setWindowIcon(QIcon(Logo::pixmap(QSize(64, 64))));
    // The folder against which the slots, the help file and the helper programs are resolved.
    m_state.programFolder = options.programFolder;
    buildControls();
    buildMenus();
    resize(ScreenScale::designPx(7290), ScreenScale::designPx(3015));
}

Master::~Master() = default;

ResultsPrintForm *Master::resultsWindow() const
{
    return m_results;
}

// Positions are given in design units and placed by ControlKit. Everything except the caption band
// goes on the stage.
void Master::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);

    // The caption band stretches across the window; the rest stands on the
    // stage, centred when the window is maximised on a wide screen.
    QWidget *stage = new CentredStage(central, 11520);

    // The clock panel's box reaches under the big labels; it lies below them,
    // so they keep their clicks.
    m_clockPanel = new ClockPanel(stage);

    // The caption band is a child of the central widget, not of the stage, so resizeEvent can
    // stretch it to the full window width.
    Label2 = label(central, QStringLiteral("Label2"), tr("Tessarin (4.0) - Master"), {0, 0, 7290, 420});
    Label2->setAlignment(Qt::AlignCenter);
    setPointSize(Label2, 12, true);

    // Clear of the big labels beside it; its lines are fitted into the box
    // (CaptionFit), so a second game's line never runs under "Start the Game"
    // or into the caption below.
    gamelist = label(stage, QStringLiteral("gamelist"), {}, {120, 480, 3400, 1440});
    gamelist->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each big label lies on its black shadow, 60 twips lower and to the right.
    const QString captions[] = {tr("&Quick Start"), tr("&Start the Game")};
    // Index 0 is "Quick Start" (chooseagame) and index 1 is "Start the Game" (startagame). Each
    // shadow is created before its label, so as a sibling created earlier it is drawn beneath:
    // 3640/940 against 3580/880.
    for (int i = 0; i < 2; ++i) {
        shadow[i] = label(stage, QStringLiteral("shadow(%1)").arg(i), {}, {3640, 940, 3400, 600});
        setBackground(shadow[i], Qt::black);
        // Wide enough for "Start the Game" in 14 point bold.

        menubutton[i] = new ClickLabel(captions[i], stage);
        ControlKit::place(menubutton[i], QStringLiteral("menubutton(%1)").arg(i), {3580, 880, 3400, 600});
        menubutton[i]->setAlignment(Qt::AlignCenter);
        setBackground(menubutton[i], Qt::blue);
        menubutton[i]->setCursor(Qt::PointingHandCursor);
        setPointSize(menubutton[i], 14, true);
    }
    connect(menubutton[0], &ClickLabel::clicked, this, &Master::chooseagame);
    connect(menubutton[1], &ClickLabel::clicked, this, &Master::startagame);

    // The logo is painted at the label's size and scaled with it; showAnnounced later moves it out
    // of the player list's way.
    Image1 = label(stage, QStringLiteral("Image1"), {}, {5700, 1600, 1240, 440});
    Image1->setPixmap(Logo::pixmap(Image1->size()));
    Image1->setScaledContents(true);

    theGame = label(stage, QStringLiteral("theGame"), {}, {120, 2040, 7050, 300});
    setPointSize(theGame, 10, true);
    status = label(stage, QStringLiteral("status"), {}, {120, 2360, 7050, 300});

    // The player list and its headers, shown from the setup on.
    listheader = label(stage, QStringLiteral("listheader"), tr("Player List"), {120, 2760, 2600, 300});
    setPointSize(listheader, 10, true);
    listheader2 = label(stage, QStringLiteral("listheader2"), tr("Double Click to delete"),
                        {2800, 2760, 2600, 300});
    // The list delegate draws the player lines. A double click sends the row, meaning the line's
    // position in the list, through playerLineOpened.
    standlist = new QListWidget(stage);
    ControlKit::place(standlist, QStringLiteral("standlist"), {120, 3080, 5300, 6200});
    standlist->setItemDelegate(new PlayerListDelegate(standlist));
    standlist->setAccessibleName(tr("Player List"));
    standlist->setAccessibleDescription(tr("Double Click to delete"));
    currentnumplayers = label(stage, QStringLiteral("currentnumplayers"), {}, {120, 9360, 5300, 300});
    // Beside the player list and below the clock panel: in the way of neither.
    m_joinPanel = new JoinPanel(stage);
    ControlKit::place(m_joinPanel, QStringLiteral("joinpanel"), {5700, 7700, 8000, 3500});
    // How the class answered: under the preview's picture and the logo, and
    // the hardest questions under the player list.
    m_spreadPanel = new SpreadPanel(stage, m_options.settings);
    // Spoken announcements from the spread panel and from new players both go through say() to
    // this voice.
    m_voice = new Voice(this);
    connect(m_spreadPanel, &SpreadPanel::announced, this, &Master::say);
    ControlKit::place(m_spreadPanel, QStringLiteral("spreadpanel"), {9700, 5300, 5600, 2350});
    ControlKit::place(m_spreadPanel->hardestbox, QStringLiteral("hardestbox"), {120, 9700, 5300, 1500});
    connect(standlist, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit playerLineOpened(standlist->row(item)); });
    // Enter on a line opens it too, for the keyboard.
    auto *openLine = new QShortcut(QKeySequence(Qt::Key_Return), standlist, nullptr, nullptr, Qt::WidgetShortcut);
    connect(openLine, &QShortcut::activated, this, [this] {
        // Guarded, so Return on an empty list or with no line selected opens nothing.
        if (standlist->currentItem())
            emit playerLineOpened(standlist->currentRow());
    });

    // Quick Start stays hidden until load() decides whether this master may start a game.
    menubutton[0]->hide();
    shadow[0]->hide();

    // Ctrl+Q on the main screen also opens the chooser.
    auto *ctrlQ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    ctrlQ->setObjectName(QStringLiteral("ctrlq"));
    // Ctrl+Q follows the File menu's chooser item, so it is off whenever that item is off.
    connect(ctrlQ, &QShortcut::activated, this, [this] {
        if (mnuChoose->isEnabled())
            chooseagame();
    });

    // F1: the program's help file, shown by the system's viewer.
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setObjectName(QStringLiteral("helpfile"));
    connect(f1, &QShortcut::activated, this, [this] {
        // Resolved each time F1 is pressed. A warning appears both when the file is missing and
        // when the system cannot open it.
        const QString help = Paths::resolve(m_state.programFolder, {QStringLiteral("master.html")});
        if (!QFileInfo(help).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
            Dialogs::instance().message(this, QMessageBox::Warning, masterCaption,
                                        tr("The help file ") + QDir::toNativeSeparators(help) +
                                            tr(" cannot be shown."));
    });
}

// The four menus. The Game Play items are turned on and off later by load, showStarted and
// showGamePlayMenus, not here.
void Master::buildMenus()
{
    mnufile = menuBar()->addMenu(tr("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuChoose = action(mnufile, QStringLiteral("mnuChoose"), tr("Ch&oose questions"),
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    mnustrt = action(mnufile, QStringLiteral("mnustrt"), tr("&Start a game"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    mnureset = action(mnufile, QStringLiteral("mnureset"), tr("&Reset Game Files"));
    mnucreatedisk = action(mnufile, QStringLiteral("mnucreatedisk"), tr("Create a &Teacher disk"));
    mnuquit = action(mnufile, QStringLiteral("mnuquit"), tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnugameplay = menuBar()->addMenu(tr("&Game Play"));
    mnugameplay->setObjectName(QStringLiteral("mnugameplay"));
    mnupause = action(mnugameplay, QStringLiteral("mnupause"), tr("&Pause the game"));
    mnucontinue = action(mnugameplay, QStringLiteral("mnucontinue"), tr("Continue the game"));
    // A disabled item drawn as a line, separating the pause items from the jump items.
    separator = action(mnugameplay, QStringLiteral("separator"), QStringLiteral("______________________"));
    separator->setEnabled(false);
    mnuadvance = action(mnugameplay, QStringLiteral("mnuadvance"), tr("&Advance One Question"));
    mnugotolast = action(mnugameplay, QStringLiteral("mnugotolast"), tr("&Jump to the last question"));

    mnuedit = menuBar()->addMenu(tr("&Tools"));
    mnuedit->setObjectName(QStringLiteral("mnuedit"));
    mnucollect2 = action(mnuedit, QStringLiteral("mnucollect2"), tr("&Collect Questions"));
    mnueditquestions = action(mnuedit, QStringLiteral("mnueditquestions"), tr("Create/Edit a Question File"));
    mnutestmaker = action(mnuedit, QStringLiteral("mnutestmaker"), tr("Create a &Test"));
    mnustudplay = action(mnuedit, QStringLiteral("mnustudplay"), tr("&Play as a student"));

    helpmain = menuBar()->addMenu(tr("&Help"));
    helpmain->setObjectName(QStringLiteral("helpmain"));
    mnusimpgame = action(helpmain, QStringLiteral("mnusimpgame"), tr("Starting a Game"));
    mnumakequestions = action(helpmain, QStringLiteral("mnumakequestions"), tr("Making your own questions"));
    mnucreatetest = action(helpmain, QStringLiteral("mnucreatetest"), tr("Create a Test"));

    connect(mnuChoose, &QAction::triggered, this, &Master::chooseagame);
    connect(mnustrt, &QAction::triggered, this, &Master::startagame);
    connect(mnureset, &QAction::triggered, this, &Master::resetgame);
    connect(mnucreatedisk, &QAction::triggered, this, &Master::createteacherdisk);
    connect(mnuquit, &QAction::triggered, this, &Master::quitgame);
    // The Tools and Help items open helpers that work on their own; they do not touch the game
    // state.
    connect(mnucollect2, &QAction::triggered, this,
            [this] { Collector_Main::collectstudfiles(this, m_state.programFolder); });
    connect(mnueditquestions, &QAction::triggered, this, &Master::startcreator);
    connect(mnustudplay, &QAction::triggered, this, &Master::startstudent);
    connect(mnutestmaker, &QAction::triggered, this, [this] { mainform::open(m_state.programFolder, this); });
    connect(mnusimpgame, &QAction::triggered, this, [this] { showhelp(0); });
    connect(mnumakequestions, &QAction::triggered, this, [this] { showhelp(1); });
    connect(mnucreatetest, &QAction::triggered, this, [this] { showhelp(2); });
}

// Returns false, and the window should not be shown, when the password is refused or cancelled or
// the teacher write test fails. The order matters: the screen is scaled before any widget is moved
// by px(), and the slot choice is read before the teacher check, so its messages come first.
bool Master::load()
{
    using ScreenScale::px;
    ScreenScale::scaletoscreen(this);
    setcolors();
    setGeometry(QRect(ScreenScale::stagePoint(this, 100, 100), QSize(px(7290), px(3015))));
    // Start waits for a game to be set up; the play items wait for a started game.
    for (QAction *off : {mnustrt, mnupause, mnuadvance, mnugotolast, mnucontinue})
        off->setEnabled(false);
    status->clear();
    theGame->clear();

    // The password is asked only when one has been set.
    if (MasterPassword::required(m_state.programFolder) && !passwordAccepted())
        return false;

    const SlotChoice choice = SlotChoice::read(m_state.programFolder);
    const QStringList unreadable = choice.unreadableFiles(m_state.programFolder);
    // Unreadable slot files are reported, but loading continues.
    if (!unreadable.isEmpty()) {
        QStringList reasons;
        // Collects one reason per unreadable reading, joined one per line in the warning.
        for (const SlotChoice::Reading &reading : choice.readings)
            if (!reading.readable)
                reasons << reading.error;
        Dialogs::instance().message(
            this, QMessageBox::Warning, tr("Game files missing"),
            reasons.join(QLatin1Char('\n')) +
                tr("\n\nThat game slot cannot be used. Choose \"Reset Game Files\" in the File menu to "
                               "lay out the game files again, or reinstall Tessarin."));
    }
    CaptionFit::setText(gamelist, choice.gamesText);
    m_state.gamesInProgress = choice.inProgress;
    // Only a notice. Whether this master may choose a game is decided by ownsSlot below.
    if (choice.twoGamesInProgress())
        Dialogs::instance().message(this, QMessageBox::Critical, masterCaption,
                                    tr("There are already two games in progress"));
    m_state.slot = choice.slot;
    mnuChoose->setEnabled(m_state.ownsSlot());

    for (ClickLabel *big : menubutton)
        setPointSize(big, 14, true);
    // Quick Start is offered only when no game is in progress and a slot belongs to this master.
    // With one game already running elsewhere it stays hidden, even though the File menu's chooser
    // may still be enabled.
    const bool quickStart = choice.inProgress == 0 && m_state.ownsSlot();
    menubutton[0]->setVisible(quickStart);
    shadow[0]->setVisible(quickStart);
    // Put back at their design heights, converted for the scaled screen.
    menubutton[0]->move(menubutton[0]->x(), px(880));
    shadow[0]->move(shadow[0]->x(), px(940));

    // Run after the slot has been read, so a teacher without write access still sees the slot
    // messages first.
    if (!TeacherCheck::writeTest(m_state.programFolder)) {
        Dialogs::instance().message(this, QMessageBox::Critical, tr("Abort"),
                                    tr("You must be a teacher to run the Master Program"));
        return false;
    }
    setupredscreen();
    // Offered last, once the slot and the teacher check are settled.
    offerUnfinished();
    return true;
}

bool Master::passwordAccepted()
{
    // An empty optional means the teacher cancelled, and that counts as refused.
    const std::optional<QString> answer = Dialogs::instance().inputText(
        this, tr("Master passsword"), tr("Enter Password"), QString(), true);
    if (!answer)
        return false;
    // Settings given in the options take the place of the stored Tessarin/master settings.
    if (m_options.settings)
        return MasterPassword::matches(*answer, *m_options.settings);
    const QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("master"));
    return MasterPassword::matches(*answer, settings);
}

void Master::setcolors()
{
    setBackground(this, masterBackground);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{status, listheader, listheader2, theGame, currentnumplayers, gamelist})
        setBackground(widget, masterBackground);
    setBackground(Label2, darkBlue);
    // The window's white text would vanish on the player list's white ground.
    QPalette list = standlist->palette();
    list.setColor(QPalette::Text, Qt::black);
    standlist->setPalette(list);
}

// Back to the state before any game: no start button and no player list. The ended flag is left
// alone.
void Master::setupredscreen()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{menubutton[1], shadow[1], standlist, listheader, listheader2})
        widget->hide();
    m_state.running = false;
    m_state.setUp = false;
}

// Clears the tooltip, so a results path left by showResultsFile does not stay on another message.
void Master::setStatus(const QString &text)
{
    status->setText(text);
    status->setToolTip(QString());
}

void Master::showResultsFile(const QString &path)
{
    const QString prefix = tr("Results saved as ");
    // The path is shortened to fit the label's width; the full native path is in the tooltip.
    status->setText(PathElide::text(status->fontMetrics(), status->contentsRect().width(), prefix, path));
    status->setToolTip(prefix + QDir::toNativeSeparators(path));
}

// Does nothing without a slot of its own, during a game or after it. The wait cursor set here is
// cleared on cancel or dismissal, or by opensetup once a file is chosen.
void Master::chooseagame()
{
    if (!m_state.ownsSlot() || m_state.running || m_state.ended)
        return;
    setCursor(Qt::WaitCursor);
    setStatus(tr("Loading Question Files"));
    // Repainted at once, so the status shows before question files are loaded.
    repaint();
    if (m_state.setUp) {
        // The announced game is withdrawn; it can be started again only
        // after the next setup.
        m_state.setUp = false;
        deltefromgamefile();
        mnustrt->setEnabled(false);
        menubutton[1]->hide();
        shadow[1]->hide();
    }
    // The chooser is built and opened only once; later calls just bring the same window back.
    if (!m_choosefile) {
        m_choosefile = new Choosefile(m_state.programFolder, m_state.gameSlot(), this);
        connect(m_choosefile, &Choosefile::chosen, this, &Master::opensetup);
        connect(m_choosefile, &Choosefile::cancelled, this, [this] {
            setStatus(QString());
            unsetCursor();
        });
        connect(m_choosefile, &Choosefile::dismissed, this, [this] { unsetCursor(); });
        m_choosefile->open();
    }
    m_choosefile->show();
    m_choosefile->raise();
    m_choosefile->activateWindow();
}

// Keeps the chosen file and its questions for startagame. The Setup dialog is made once, and each
// confirmation goes to announcegame.
void Master::opensetup(const QString &fileName, const QuestionFile &questions)
{
    m_state.questionFileName = fileName;
    m_state.questions = questions;
    if (!m_setup) {
        m_setup = new Setup(this);
        connect(m_setup, &Setup::confirmed, this, &Master::announcegame);
    }
    // Setup is given the number of questions in the file, presumably so it can offer how many to
    // play.
    m_setup->open(int(m_state.questions.records.size()), m_state.questions.title);
    unsetCursor();
}

bool Master::announcegame(int questionsToPlay, const QString &teacher, GameSetup::AnswerTime answerTime)
{
    using ScreenScale::px;
    const QString title = m_state.questions.title;
    // Listening comes first: the port it gets goes into game.txt, and a game
    // nobody could join is never announced.
    quint16 port = NetworkSettings::port();
    // Without a listen function, the configured port goes into game.txt and nothing listens. With
    // one, a refusal stops the announcement before any file is written.
    if (m_listen) {
        const std::optional<quint16> listening = m_listen();
        if (!listening)
            return false;
        port = *listening;
    }
    const QString address = NetworkSettings::addressLine(NetworkSettings::hostAddress(), port);
    const QDateTime when = GameClock::now();
    QString error;
    // Writes game.txt with the title, the address line, the teacher, the time and the speed value;
    // on failure the teacher is told which folder failed.
    if (!GameSetup::announce(m_state.gameSlot(), title, address, teacher, when, GameSetup::speedValue(answerTime),
                             &error)) {
        slotFileProblem(m_state.slotFolder(), error);
        return false;
    }

    // Stored only once the announcement succeeded, so a failed attempt leaves the previous choices
    // in place.
    m_state.questionsToPlay = questionsToPlay;
    m_state.answerTime = answerTime;
    m_state.teacher = teacher;
    showAnnounced(teacher, when);
    // Sends the port actually obtained, which may differ from the configured default.
    emit gameSetUp(port);
    return true;
}

// Shared by a new game (announcegame) and a resumed one (resumegame). It switches the screen to
// waiting for players and appends this game's line to the games list.
void Master::showAnnounced(const QString &teacher, const QDateTime &when)
{
    using ScreenScale::px;
    const QString title = m_state.questions.title;
    mnustrt->setEnabled(true);
    mnucontinue->setEnabled(false);
    menubutton[0]->hide();
    shadow[0]->hide();
    menubutton[1]->show();
    shadow[1]->show();
    setStatus(tr("Waiting for Players to join"));
    CaptionFit::setText(theGame, title + QStringLiteral("    ") + QString::number(m_state.questionsToPlay) +
                                     tr(" questions"));
    Label2->setText(tr("Tessarin - Master ... Game ") + Numbers::blankSigned(m_state.slot));
    // Kept for the results and the journal of this game.
    m_state.gameTitleWithSlot = GameSetup::titleWithSlot(title, m_state.slot);
    CaptionFit::setText(gamelist, gamelist->text() + QLatin1Char('\n') +
                                      GameSetup::gamesListLine(m_state.gameTitleWithSlot, teacher, when));
    m_state.setUp = true;

    if (m_setup)
        m_setup->close();
    if (m_choosefile)
        m_choosefile->close();

    for (QWidget *widget : std::initializer_list<QWidget *>{standlist, listheader, listheader2})
        widget->show();
    // The logo moves to the right of the player list once the list is shown.
    Image1->move(px(9640), px(4700));
    maximize();
    repaint();
}

// Only a game that is set up, not running and not ended can start.
void Master::startagame()
{
    if (!m_state.setUp || m_state.running || m_state.ended)
        return;
    const GameSlot slot = m_state.gameSlot();
    QString error;
    // time.txt is read by the students when the game begins; its value is
    // fixed, so a missing one is laid out again rather than stopping the game.
    const QString timeFile = slot.filePath(QStringLiteral("time.txt"));
    // The file is rewritten only when it cannot be read. A failed rewrite stops the start, and the
    // teacher is told which file failed.
    if (!AnsiText::readLines(timeFile).ok && !slot.writeTime(GameSlot::resetTime, &error)) {
        slotFileProblem(timeFile, error);
        return;
    }
    // A fresh order each start from the shared random source; playList keeps only questionsToPlay
    // of them.
    const QList<PlayListQuestion> shuffled =
        QuestionShuffle::shuffle(m_state.questions.records, RandomSource::shared());
    const PlayList playList = QuestionShuffle::playList(m_state.questionFileName, m_state.questions.title, shuffled,
                                                        m_state.questionsToPlay);
    // general.txt must hold the play list before the game is marked running and announced to the
    // server side.
    if (!slot.writeGeneral(playList.toLines(), &error)) {
        slotFileProblem(slot.filePath(QStringLiteral("general.txt")), error);
        return;
    }

    showStarted(playList);
    m_state.running = true;
    // Cycle length and refresh offset both come from the answer time chosen at setup.
    emit gameStarted(playList, GameSetup::cycleLength(m_state.answerTime), GameSetup::refreshOffset(m_state.answerTime));
}

void Master::showStarted(const PlayList &playList)
{
    mnustrt->setEnabled(false);
    mnupause->setEnabled(true);
    mnuadvance->setEnabled(true);
    mnugotolast->setEnabled(true);
    mnucontinue->setEnabled(false);
    mnuChoose->setEnabled(false);
    maximize();
    // Sized for the widest line: the longest name and the longest numbers,
    // from 8 points grown with a wide screen's layout.
    standlist->setFont(PlayerListDelegate::fittingFont(
        standlist, Standings::listLine(PlayerEntry{QString(31, u'W'), -9999999, -9999999, 0}),
        ScaleFactor::fontSize(ScreenScale::wideFactor(), 8)));
    for (QWidget *widget : std::initializer_list<QWidget *>{standlist, listheader, listheader2})
        widget->show();
    menubutton[1]->hide();
    shadow[1]->hide();

    // The clock panel gets the question count and the picture folder that belongs to the played
    // question file.
    m_clockPanel->startGame(m_state.questionsToPlay,
                            Paths::pictureFolder(Paths::questionsFolder(m_state.programFolder), playList.fileName));
}

// Precondition: the unfinished game has both its setup and its play list, since both are
// dereferenced. Listening is not done here; the caller passes the port it got. The flags end as
// running, and gameStarted is not emitted.
bool Master::resumegame(const UnfinishedGame &unfinished, quint16 port)
{
    const GameJournal::Setup &setup = *unfinished.game.setup;
    const PlayList &playList = *unfinished.game.playList;
    m_state.slot = unfinished.slot;
    m_state.questionFileName = playList.fileName;
    m_state.questions.title = setup.title;
    m_state.questionsToPlay = setup.questionsToPlay;
    m_state.teacher = setup.teacher;
    // Finds the answer time whose speed value matches the journal's. When none matches, the
    // previous answer time stays.
    for (const GameSetup::AnswerTime time :
         {GameSetup::AnswerTime::Slow, GameSetup::AnswerTime::Medium, GameSetup::AnswerTime::Fast})
        if (GameSetup::speedValue(time) == setup.speedValue)
            m_state.answerTime = time;
    // The slot says the game again (a master stopped by the system freed it),
    // with the questions in the order they were played.
    const QDateTime when = GameClock::now();
    const QString address = NetworkSettings::addressLine(NetworkSettings::hostAddress(), port);
    QString error;
    // The short-circuit stops at the first failed write, and error holds that failure's reason.
    if (!GameSetup::announce(m_state.gameSlot(), setup.title, address, setup.teacher, when, setup.speedValue, &error)
        || !m_state.gameSlot().writeGeneral(playList.toLines(), &error)) {
        slotFileProblem(m_state.slotFolder(), error);
        return false;
    }
    if (m_unfinished)
        m_unfinished->close();
    mnuChoose->setEnabled(false);
    showAnnounced(setup.teacher, when);
    showStarted(playList);
    m_state.running = true;
    return true;
}

UnfinishedWindow *Master::unfinishedWindow() const
{
    return m_unfinished;
}

// Only the first unfinished game found is offered. The window deletes itself on close, and each
// handler keeps its own copy of the game.
void Master::offerUnfinished()
{
    const QList<UnfinishedGame> found = UnfinishedGame::find(m_state.programFolder);
    if (found.isEmpty())
        return;
    const UnfinishedGame unfinished = found.first();
    m_unfinished = new UnfinishedWindow(unfinished, this);
    m_unfinished->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_unfinished, &UnfinishedWindow::resumeChosen, this, [this, unfinished] {
        // A resume is refused while another game is set up, running or ended here, since resuming
        // takes the slot over.
        if (m_state.running || m_state.setUp || m_state.ended) {
            Dialogs::instance().message(this, QMessageBox::Information, tr("Unfinished Game"),
                                        tr("A game is set up already: end it first."));
            return;
        }
        emit resumeRequested(unfinished);
    });
    connect(m_unfinished, &UnfinishedWindow::resultsChosen, this, [this, unfinished] {
        // Builds a game end from the journal and shows it without ending the run.
        GameEnd end;
        end.gameTitleWithSlot = unfinished.game.setup->titleWithSlot;
        end.finalStandings = unfinished.game.standings();
        end.results = unfinished.game.results();
        showResults(end, false);
    });
    connect(m_unfinished, &UnfinishedWindow::discardChosen, this, [this, unfinished] {
        QString error;
        // On failure the window stays open, so the teacher can try again or choose another action.
        if (!unfinished.discard(&error)) {
            Dialogs::instance().message(this, QMessageBox::Warning, tr("Unfinished Game"),
                                        tr("The unfinished game could not be discarded (%1).").arg(error));
            return;
        }
        m_unfinished->close();
    });
    m_unfinished->show();
}

// Asks twice, the second time naming how many games are in progress. After either outcome the
// program ends.
void Master::resetgame()
{
    Dialogs &dialogs = Dialogs::instance();
    if (dialogs.message(this, QMessageBox::Question, tr("Reset game files"),
                        tr("This will reset all games and will cancel any games currently in progress"),
                        QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (dialogs.message(this, QMessageBox::Question, masterCaption,
                        tr("There are ") + Numbers::blankSigned(m_state.gamesInProgress) +
                            tr(" games in progress ..are you sure?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QString error;
    // Only slot 1's reset closes the connections first. Because of &&, slot 2 is not reset when
    // slot 1 fails, and error then describes slot 1.
    const bool reset = GameSlot(m_state.programFolder, 1).reset([this] { closetcp(); }, &error) &&
                       GameSlot(m_state.programFolder, 2).reset([] {}, &error);
    if (reset)
        dialogs.message(this, QMessageBox::Information, tr("Game files reset"),
                        tr("All games have been reset"));
    else
        dialogs.message(this, QMessageBox::Critical, tr("Game files reset"),
                        tr("The game files could not be reset:\n") + error +
                            tr("\n\nCheck that the folder gamedata in ") +
                            QDir::toNativeSeparators(m_state.programFolder) +
                            tr(" may be written, or reinstall Tessarin."));
    endprogram();
}

// Exit and the window's close box both become this signal; the server side decides whether to ask
// and then calls endofgame.
void Master::quitgame()
{
    emit quitRequested();
}

void Master::closetcp()
{
    emit closetcpRequested();
}

// Marks game.txt free only while the slot is this master's and the game has not ended. After the
// end, the slot may already be another master's.
void Master::deltefromgamefile()
{
    if (!m_state.ownsSlot() || m_state.ended)
        return;
    QString error;
    if (!m_state.gameSlot().writeFree(&error))
        slotFileProblem(m_state.gameSlot().filePath(QStringLiteral("game.txt")), error);
}

void Master::slotFileProblem(const QString &file, const QString &error)
{
    Dialogs::instance().message(this, QMessageBox::Critical, tr("Game file error"),
                                GameSetup::slotFileProblem(file, error));
}

// The question clock decides which play items are available; this only mirrors its choice.
void Master::showGamePlayMenus(const QuestionClock::Menus &menus)
{
    mnupause->setEnabled(menus.pause);
    mnucontinue->setEnabled(menus.continueGame);
    mnuadvance->setEnabled(menus.advance);
    mnugotolast->setEnabled(menus.gotoLast);
}

void Master::addPlayerLine(const QString &line)
{
    standlist->addItem(line);
    // Spaces are collapsed before speaking, so padded column gaps are not read aloud.
    say(tr("New player: %1").arg(line.simplified()));
}

void Master::say(const QString &words)
{
    m_voice->say(words);
}

void Master::replacePlayerLines(const QStringList &lines)
{
    standlist->clear();
    standlist->addItems(lines);
}

void Master::showPlayerCount(const QString &text)
{
    currentnumplayers->setText(text);
}

// Three cases. If the game already ended, the run just ends. With no slot of its own, the run ends
// too. Otherwise the slot files are emptied, the menus are switched off, and the results are
// offered.
void Master::endofgame(const GameEnd &end)
{
    // "E&xit" while the results are shown: the game has ended and its slot
    // may be another master's by now; only the run is left to end.
    if (m_state.ended) {
        endprogram();
        return;
    }
    m_state.running = false;
    // Without a slot of its own there is nothing to empty or free: the run ends here.
    if (!m_state.ownsSlot()) {
        endprogram();
        return;
    }
    const GameSlot slot = m_state.gameSlot();
    QString error;
    // game.txt is freed here with the other slot files, not when the results
    // window closes: an ended game is no longer offered to the students
    // while the teacher reads its results. The slot files keep their English
    // words whatever the teacher's language.
    if (!slot.writeTopic({QStringLiteral("No Game")}, &error) ||
        !slot.writeGeneral({QStringLiteral("No Game")}, &error) || !slot.writeFree(&error))
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Game file error"),
                                    tr("The game files in\n") + QDir::toNativeSeparators(slot.folder()) +
                                        tr("\ncould not be emptied (") + error +
                                        tr(").\nChoose \"Reset Game Files\" before the next game."));
    m_state.setUp = false;
    m_state.ended = true;
    for (QAction *off : {mnuChoose, mnustrt, mnupause, mnucontinue, mnuadvance, mnugotolast})
        off->setEnabled(false);
    menubutton[1]->hide();
    shadow[1]->hide();
    // When the results are viewed, the run goes on until the results window is quit.
    if (end.offerResults &&
        Dialogs::instance().message(this, QMessageBox::Question, tr("Print Results"),
                                    tr("Would you like to view the results of this game?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        showResults(end);
        return;
    }
    deltefromgamefile();
    endprogram();
}

// For a game kept unfinished: game.txt is freed while ended is still false, since
// deltefromgamefile refuses afterwards. The topic and general files are left as they are.
void Master::leaveUnfinished()
{
    m_state.running = false;
    deltefromgamefile();
    m_state.ended = true;
    endprogram();
}

// A new window on each call, deleted when it closes. It shows where the results were saved or why
// they were not.
void Master::showResults(const GameEnd &end, bool endsRun)
{
    m_results = new ResultsPrintForm(end.gameTitleWithSlot, end.finalStandings, end.results, this);
    if (!end.resultsFile.isEmpty())
        m_results->setSavedFile(end.resultsFile);
    else if (!end.resultsError.isEmpty())
        m_results->setSaveFailed(end.resultsError);
    m_results->setAttribute(Qt::WA_DeleteOnClose);
    // "&Quit" and the window's close box alike end the run; the slot was
    // freed at the end of the game.
    connect(m_results, &ResultsPrintForm::quitRequested, this, [this, endsRun] {
        // The results so far of an unfinished game: the window only closes.
        if (!endsRun) {
            if (m_results)
                m_results->close();
            return;
        }
        deltefromgamefile();
        if (m_results)
            m_results->close();
        endprogram();
    });
    m_results->show();
}

// Copies the Question Creator program to a file the teacher picks. The checks run in order: the
// source can be read, the target folder exists, it can be written, and it has room. Only then
// comes the write.
void Master::createteacherdisk()
{
    Dialogs &dialogs = Dialogs::instance();
    const QString source = Paths::programPath(m_state.programFolder, QStringLiteral("creator"));
    const QString target = dialogs.saveFileName(this, tr("Save"), QFileInfo(source).fileName(),
                                                tr("All Files (*.que)"));
    if (target.isEmpty())
        return;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        dialogs.message(this, QMessageBox::Critical, tr("No creator.exe"),
                        tr("Could not find the Question Creator"));
        return;
    }
    const QByteArray bytes = input.readAll();
    const QFileInfo targetFolder(QFileInfo(target).absolutePath());
    if (!targetFolder.isDir()) {
        dialogs.message(this, QMessageBox::Critical, tr("Missing destination disk"),
                        tr("Insert a formatted disk in drive A: and try again"));
        return;
    }
    if (!targetFolder.isWritable()) {
        dialogs.message(this, QMessageBox::Critical, tr("Write protected disk"),
                        tr("Disk in drive A: is write protected"));
        return;
    }
    const QStorageInfo disk(targetFolder.absoluteFilePath());
    // Room is checked only when the storage information is valid and reports a non-negative free
    // count; otherwise the write itself decides.
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes.size()) {
        dialogs.message(this, QMessageBox::Critical, tr("Disk is full"), tr("Disk is full"));
        return;
    }
    QString error;
    if (!AnsiText::saveAtomically(target, bytes, &error)) {
        dialogs.message(this, QMessageBox::Critical, tr("Copy failed"),
                        tr("The Question Creator could not be copied to\n") +
                            QDir::toNativeSeparators(target) + QStringLiteral("\n(") + error + QLatin1Char(')'));
        return;
    }
    // Carries over the source's permissions, such as an executable bit, which the byte copy does
    // not keep.
    QFile::setPermissions(target, input.permissions());
    dialogs.message(this, QMessageBox::Information, tr("Question creator completed"),
                    tr("Copy completed"));
}

void Master::startcreator()
{
    if (!ProgramStart::start(m_state.programFolder, QStringLiteral("creator")))
        Dialogs::instance().message(this, QMessageBox::Warning, masterCaption,
                                    tr("The Question Creator has not been installed"));
}

void Master::startstudent()
{
    if (!ProgramStart::start(m_state.programFolder, QStringLiteral("student")))
        Dialogs::instance().message(this, QMessageBox::Warning, masterCaption,
                                    tr("The Student program has not been installed"));
}

// The stored caption texts are translated here, at the point of use. The window opens 600 design
// units below and to the right of the master.
void Master::showhelp(int which)
{
    const HelpText &text = helpText(which);
    auto *window = new HelpWindow(tr(text.caption), tr(text.heading), text.lines,
                                  tr(text.printErrorTitle), this);
    window->setObjectName(QStringLiteral("helpwindow%1").arg(which));
    window->move(pos() + QPoint(ScreenScale::px(600), ScreenScale::px(600)));
    window->show();
}

void Master::maximize()
{
    // Also sized by hand: a frameless window is not maximised everywhere
    // (not at all without a window manager).
    if (const QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

// Sets m_ending first, so that closeEvent accepts the close. The window is hidden rather than
// closed, and programEnded tells the owner that the run is over.
void Master::endprogram()
{
    m_ending = true;
    if (m_setup)
        m_setup->close();
    if (m_choosefile)
        m_choosefile->close();
    hide();
    emit programEnded();
}

// Unless the program is ending, a close goes through the same path as Exit instead of simply
// closing the window.
void Master::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    quitgame();
}

void Master::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Only the caption band follows the window width; the stage centres everything else.
    Label2->resize(width(), Label2->height());
}
