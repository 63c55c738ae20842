/*
 * Drives a whole game end to end inside one test process. The constructor sets the environment
 * variables and lays out an installation folder; it must run before any clock is used. play() then
 * calls setUpMaster(), which builds the master window and hooks its signals into the public record
 * fields, and startPlayers(), which starts the in-process players plus two external player
 * programs. It then adds a scripted student and steers the teacher's clicks through the game. At
 * the end it copies the results window and the slot files into fields for the test to check.
 */
#include "labgame.h"

#include "choosefile.h"
#include "clicklabel.h"
#include "gameclock.h"
#include "gameserverview.h"
#include "master.h"
#include "networksettings.h"
#include "paths.h"
#include "playercomm.h"
#include "playersengine.h"
#include "resultsprintform.h"
#include "setup.h"
#include "simulatedplayer.h"
#include "spreadpanel.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>

#include <algorithm>

namespace {

// setUpMaster() needs exactly one chooser entry whose text equals sampleTitle, so the two must
// stay in step with the shipped file.
const QString sampleFile = QStringLiteral("geography.que");
const QString sampleTitle = QStringLiteral("WORLD GEOGRAPHY");

// Generous: a loaded machine with two cores may run the game well behind its clock.
constexpr int joinTimeoutMs = 30000;
// Each waitFor() for a chosen question gets questionTimeoutMs; only the wait for the results
// window gets gameTimeoutMs.
constexpr int questionTimeoutMs = 60000;
constexpr int gameTimeoutMs = 120000;

// Copies only the plain files of one folder level. QFile::copy does not overwrite, so an existing
// target file makes it return false. std::all_of stops at the first failed copy.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QStringList files = QDir(from).entryList(QDir::Files);
    return std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
        return QFile::copy(from + QLatin1Char('/') + file, to + QLatin1Char('/') + file);
    });
}

// A port nobody listens on at this moment.
quint16 freePort()
{
    // Port 0 lets the system pick a port. The probe closes when it goes out of scope, so the port
    // is only known to be free at that moment.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

// play() passes studentName to both the name dialog and the scripted student. The three messages
// are sent through sendMessage(), and only removalMessage is sent with the removal box ticked.
const QString LabGame::studentName = QStringLiteral("Robin");
const QString LabGame::dropperName = QStringLiteral("Kip");
const QStringList LabGame::programNames = {QStringLiteral("Tansy"), QStringLiteral("Basil")};
const QString LabGame::studentMessage = QStringLiteral("Well done, keep it up");
const QString LabGame::playerMessage = QStringLiteral("Eyes on your own screen");
const QString LabGame::removalMessage = QStringLiteral("Time to go home");

LabGame::LabGame()
{
    // The clock reads its scale once, at its first use: this comes first.
    qputenv("TESSARIN_TIME_SCALE", "0.05");
    // Host, port and results folder are all set before play() builds a Master or a PlayersEngine.
    qputenv("TESSARIN_HOST_ADDRESS", "127.0.0.1");
    qputenv("TESSARIN_PORT", QByteArray::number(freePort()));
    qputenv("TESSARIN_RESULTS_DIR", resultsFolder().toLocal8Bit());

    // The installation as the installer lays it out, with one sample question
    // file and its pictures.
    const QString dist = QStringLiteral(TESSARIN_DIST_DIR);
    // The returned path is the questions folder itself, so the sample file and its picture folder
    // land beside each other as the installer places them.
    const QString questions = Paths::ensureFolder(folder(), {QStringLiteral("questions")});
    QFile::copy(dist + QStringLiteral("/questions/") + sampleFile, questions + QLatin1Char('/') + sampleFile);
    copyFolder(Paths::pictureFolder(dist + QStringLiteral("/questions"), sampleFile),
               Paths::pictureFolder(questions, sampleFile));
    // Only slots game1 and game2 are laid out; play() later reads back the files of slot 1.
    for (const QString &slot : {QStringLiteral("game1"), QStringLiteral("game2")})
        copyFolder(dist + QStringLiteral("/gamedata/") + slot,
                   Paths::ensureFolder(folder(), {QStringLiteral("gamedata"), slot}));
}

// The external programs are killed and waited for first, so none outlives the test. The timer is
// stopped before the engine its timeout drives is freed. The view is a child of the master and
// goes with it.
LabGame::~LabGame()
{
    for (QProcess *process : {m_program.get(), m_dropper.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    m_student.reset();
    m_playersTimer.stop();
    m_players.reset();
    m_master.reset();
}

// Index i gives generatedName(i). For example, simulatedInProcess 3 gives the names for 0, 1 and
// 2, and messagedPlayer and removedPlayer are indexes into this same sequence.
QStringList LabGame::simulatedNames() const
{
    QStringList names;
    for (int i = 0; i < simulatedInProcess; ++i)
        names.append(PlayersOptions::generatedName(i));
    return names;
}

// For the student, each answer message it sent is decoded again with Protocol::fromStudent, and a
// question with no message adds nothing. For an in-process player, its own sent answers are
// returned. Program players get nullopt because they are not in this process. m_student and
// m_players must already exist.
std::optional<QList<LabGame::Reported>> LabGame::reported(const QString &name) const
{
    QList<Reported> answers;
    if (name == studentName) {
        for (const ScriptedStudent::Question &q : m_student->questions()) {
            if (q.answerMessage.isEmpty())
                continue;
            const Protocol::Message message = Protocol::fromStudent(QString::fromLatin1(q.answerMessage));
            answers.append({message.total, message.points});
        }
        return answers;
    }
    for (const SimulatedPlayer *player : m_players->players()) {
        if (player->name() != name)
            continue;
        for (const SimulatedPlayer::SentAnswer &answer : player->answers())
            answers.append({answer.total, answer.points});
        return answers;
    }
    return std::nullopt;
}

// The condition is tested before the loop, every 2 ms while it runs, and once more after it ends,
// so a condition met right at the deadline still counts. why must not be null.
bool LabGame::waitFor(const std::function<bool()> &condition, int timeoutMs, const QString &what, QString *why)
{
    // An event loop of its own: QTest::qWaitFor sleeps 10 ms between its
    // turns, which would slow the game's 5 ms timers down.
    QEventLoop loop;
    QTimer look;
    look.setInterval(2);
    connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!condition()) {
        look.start();
        deadline.start(timeoutMs);
        loop.exec();
    }
    if (condition())
        return true;
    *why = QStringLiteral("%1 did not happen; the master's status was \"%2\"")
               .arg(what, statuses.isEmpty() ? QString() : statuses.last());
    return false;
}

bool LabGame::play(QString *why)
{
    if (!setUpMaster(why) || !startPlayers(why))
        return false;
    m_dialogs.inputs.append(studentName);
    m_student = std::make_unique<ScriptedStudent>(
        folder(), studentName,
        QList<ScriptedStudent::Move>{ScriptedStudent::Move::RightAtOnce, ScriptedStudent::Move::Wrong,
                                     ScriptedStudent::Move::None, ScriptedStudent::Move::RightAfterFall,
                                     ScriptedStudent::Move::RightAtOnce, ScriptedStudent::Move::RightAtOnce});
    if (!m_student->join()) {
        *why = QStringLiteral("the student window offered no game to join");
        return false;
    }
    // The two extra joins are the scripted student and the dropper. For example, 4 in-process
    // players + 2 program names + 2 gives 8.
    const int everybody = simulatedInProcess + int(programNames.size()) + 2;
    PlayerServer &players = m_view->server().players();
    if (!waitFor([&] { return players.joinCount() == everybody; }, joinTimeoutMs,
                 QStringLiteral("%1 joins").arg(everybody), why))
        return false;

    // The teacher starts the game.
    QTest::mouseClick(m_master->findChild<ClickLabel *>(QStringLiteral("menubutton(1)")), Qt::LeftButton);
    // The click is delivered at once, so the game either runs now or never started.
    if (!m_master->state().running) {
        *why = QStringLiteral("the game did not start");
        return false;
    }
    cycleLength = m_view->server().clock().cycleLength();

    // questionsSent is filled by the clock's questionDue handler connected in setUpMaster().
    if (!waitFor([this] { return questionsSent.contains(messageQuestion); }, questionTimeoutMs,
                 QStringLiteral("question %1").arg(messageQuestion), why))
        return false;
    // The dropper is killed mid-game so that one connection drops while the game goes on.
    m_dropper->kill();
    if (!sendMessage(studentName, studentMessage, false, why) ||
        !sendMessage(PlayersOptions::generatedName(messagedPlayer), playerMessage, false, why))
        return false;

    if (!waitFor([this] { return questionsSent.contains(removalQuestion); }, questionTimeoutMs,
                 QStringLiteral("question %1").arg(removalQuestion), why))
        return false;
    if (!sendMessage(PlayersOptions::generatedName(removedPlayer), removalMessage, true, why))
        return false;
    // The master's list is captured right after the removal, before any later step changes it.
    for (int row = 0; row < playerList()->count(); ++row)
        listAfterRemoval.append(playerList()->item(row)->text());

    // At the end the teacher wants to see the results.
    m_dialogs.buttons = {QMessageBox::Yes};
    if (!waitFor([this] { return m_master->resultsWindow() != nullptr; }, gameTimeoutMs,
                 QStringLiteral("the results window"), why))
        return false;
    // The program counts as ended only once its process has stopped, so its exit status and output
    // can be read below.
    if (!waitFor(
            [this] {
                return m_student->ended() && m_players->state() == PlayersEngine::State::Finished &&
                       m_program->state() == QProcess::NotRunning;
            },
            joinTimeoutMs, QStringLiteral("the end of every student"), why))
        return false;
    // A crashed program is recorded as -1 instead of its exit code.
    programExitCode = m_program->exitStatus() == QProcess::NormalExit ? m_program->exitCode() : -1;
    programOutput = QString::fromLocal8Bit(m_program->readAllStandardOutput());
    m_dropper->waitForFinished();
    dropperExit = m_dropper->exitStatus();

    // A table cell without an item becomes an empty string, so every row keeps the table's column
    // count.
    ResultsPrintForm *resultsWindow = m_master->resultsWindow();
    resultsTitle = resultsWindow->lblstandings->text();
    results = resultsWindow->results->toPlainText().split(QLatin1Char('\n'));
    const QTableWidget *table = resultsWindow->questiontable;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
        byQuestion.append(cells);
    }
    // The connection is made before Command3 is clicked, so a programEnded emitted during that
    // click is not missed.
    connect(m_master.get(), &Master::programEnded, this, [this] { programEnded = true; });
    QTest::mouseClick(resultsWindow->Command3, Qt::LeftButton);
    // The slot-1 files are read after the closing click, so they hold what that click left on
    // disk.
    for (const QString &file : {QStringLiteral("game.txt"), QStringLiteral("topic.txt"), QStringLiteral("general.txt")})
        slotFiles[file] = bytesOf(Paths::resolve(Paths::slotFolder(folder(), 1), {file}));
    return true;
}

// Found by object name on each call; returns null if the master has no such list.
QListWidget *LabGame::playerList() const
{
    return m_master->findChild<QListWidget *>(QStringLiteral("standlist"));
}

bool LabGame::setUpMaster(QString *why)
{
    MasterOptions options;
    options.programFolder = folder();
    m_master = std::make_unique<Master>(options);
    // The view's parent is the master, so it is deleted with the master.
    m_view = new GameServerView(*m_master, m_master.get());

    GameServer &server = m_view->server();
    PlayerServer &players = server.players();
    connect(&players, &PlayerServer::joined, this, [this](int socket, const QString &name) { sockets[name] = socket; });
    // The player list's line comes before the answer is passed on: an answer
    // that completes a waiting standings step is counted before that step.
    const QString answerLine = QStringLiteral("Answer received from ");
    // Counts answers per player number. For example, the line "Answer received from 3" adds one to
    // m_answersArrived[3]. A tail that is not a number adds to key 0.
    connect(&players, &PlayerServer::listLineAdded, this, [this, answerLine](const QString &line) {
        if (line.startsWith(answerLine))
            ++m_answersArrived[line.mid(answerLine.size()).trimmed().toInt()];
    });
    connect(&server, &GameServer::statusChanged, this, [this](const QString &status) { statuses.append(status); });
    connect(&server.clock(), &QuestionClock::questionDue, this, [this](int question) { questionsSent.append(question); });
    // Connected after the server's own step, so this sees its outcome.
    connect(&server.clock(), &QuestionClock::standingsDue, this, &LabGame::recordStep);
    // Connected after the view, so the panel already shows the question.
    connect(&server, &GameServer::questionCounted, this,
            [this](int question) { spreads[question] = m_master->spreadPanel().lblspread->text(); });

    // On failure, the texts of the dialogs shown so far go into why.
    if (!m_master->load()) {
        *why = QStringLiteral("the master did not start: %1").arg(m_dialogs.texts().join(QLatin1Char('|')));
        return false;
    }
    m_master->show();

    // The teacher chooses the sample file, six questions at the "Slow" answer time.
    m_master->mnuChoose->trigger();
    // The chooser is searched for only after the menu action has opened it, and a missing chooser
    // fails the same way as a missing title.
    auto *chooser = m_master->findChild<Choosefile *>();
    const QList<QListWidgetItem *> titles = chooser ? chooser->List1->findItems(sampleTitle, Qt::MatchExactly)
                                                    : QList<QListWidgetItem *>{};
    if (titles.size() != 1) {
        *why = QStringLiteral("the chooser does not list %1").arg(sampleTitle);
        return false;
    }
    chooser->List1->setCurrentItem(titles.first());
    QTest::mouseClick(chooser->filechoser, Qt::LeftButton);
    auto *setup = m_master->findChild<Setup *>();
    if (!setup || !setup->isVisible()) {
        *why = QStringLiteral("the setup window did not open");
        return false;
    }
    // Option1 is the answer-time button; the question count is typed in before Command1 confirms.
    QTest::mouseClick(setup->Option1, Qt::LeftButton);
    setup->setnumquests->setText(QString::number(questionCount));
    // The teacher's name is queued before Command1, for the input dialog that the click brings up.
    m_dialogs.inputs.append(QStringLiteral("Ms Vale"));
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    if (!players.isListening()) {
        *why = QStringLiteral("the master does not listen for players: %1").arg(m_dialogs.texts().join(QLatin1Char('|')));
        return false;
    }
    // The speed file is captured as the setup wrote it, before any question is asked.
    speedFile = bytesOf(Paths::resolve(Paths::slotFolder(folder(), 1), {QStringLiteral("speed.txt")}));
    return true;
}

// The process is started but not waited for; the caller owns it and calls waitForStarted. Merged
// channels put error output into the output that play() reads.
QProcess *LabGame::startProgram(const QStringList &names, const QString &delayMax)
{
    auto *process = new QProcess;
    process->setProgram(Paths::programPath(QStringLiteral(TESSARIN_BIN_DIR), QStringLiteral("tessarin-players")));
    process->setArguments({QStringLiteral("--folder"), folder(), QStringLiteral("--names"), names.join(QLatin1Char(',')),
                           QStringLiteral("--delay-min"), QStringLiteral("0"), QStringLiteral("--delay-max"), delayMax,
                           QStringLiteral("--right"), QStringLiteral("0.7")});
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start();
    return process;
}

bool LabGame::startPlayers(QString *why)
{
    PlayersOptions options;
    options.folder = folder();
    options.names = simulatedNames();
    // Some answer at once, some late, some not at all (beyond the counter's run).
    options.behaviour = {0, 16, 0.6, 0.5};
    options.port = NetworkSettings::port();
    m_players = std::make_unique<PlayersEngine>(options);
    // The engine's timer uses PlayersEngine::tickMs, set up the same way as the game's own timers.
    GameClock::setUp(m_playersTimer, PlayersEngine::tickMs);
    connect(&m_playersTimer, &QTimer::timeout, m_players.get(), &PlayersEngine::tick);
    m_playersTimer.start();
    m_players->start();
    // Standings lines are kept per player name and then per the value passed as after, so a later
    // line for the same key replaces the earlier one.
    for (SimulatedPlayer *player : m_players->players())
        connect(player, &SimulatedPlayer::standingsReceived, this, [this, player](int after, const QString &longLine) {
            standingsReceived[player->name()][after] = longLine;
        });

    // The dropper's maximum delay is far shorter than the program players' delay.
    m_program.reset(startProgram(programNames, QStringLiteral("12")));
    m_dropper.reset(startProgram({dropperName}, QStringLiteral("2")));
    for (QProcess *process : {m_program.get(), m_dropper.get()}) {
        if (!process->waitForStarted()) {
            *why = QStringLiteral("%1 did not start: %2").arg(process->program(), process->errorString());
            return false;
        }
    }
    return true;
}

// Runs at each standingsDue, after the server's own step, so the snapshot shows its outcome. The
// answer counts are cumulative, and sockets are checked from 1 to socketCount.
void LabGame::recordStep()
{
    GameServer &server = m_view->server();
    Step step;
    step.question = server.clock().currentQuestion();
    step.answersArrived = m_answersArrived;
    for (int socket = 1; socket <= server.players().socketCount(); ++socket)
        if (server.players().isConnected(socket))
            step.connected.insert(socket);
    step.entries = server.standings().entries();
    for (int row = 0; row < playerList()->count(); ++row)
        step.list.append(playerList()->item(row)->text());
    steps.append(step);
}

// This relies on the master's list rows being in the same order as the standings entries; row k is
// entry k.
bool LabGame::sendMessage(const QString &name, const QString &text, bool remove, QString *why)
{
    // The teacher double-clicks the player's line: its position is the entry's.
    const QList<PlayerEntry> &entries = m_view->server().standings().entries();
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const PlayerEntry &e) { return e.name == name; });
    QListWidget *list = playerList();
    QListWidgetItem *item = entry == entries.cend() ? nullptr : list->item(int(entry - entries.cbegin()));
    if (!item) {
        *why = QStringLiteral("%1 is not in the master's player list").arg(name);
        return false;
    }
    list->scrollToItem(item);
    // A double click is a click and a second press that the toolkit sees as a double click.
    const QPoint centre = list->visualItemRect(item).center();
    // Without the first click, the toolkit would not treat the following press as a double click
    // on the item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    Playercomm *window = m_view->playerMessageWindow();
    // The window must be visible and named for this player, or the click reached a different line.
    if (!window || !window->isVisible() || window->txtPlayername->text() != name) {
        *why = QStringLiteral("no message window for %1").arg(name);
        return false;
    }
    // The removal box is set before OK, because OK sends the message and the removal together.
    window->chkremoveply->setChecked(remove);
    QTest::keyClicks(window->txtmessage, text);
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    return true;
}
