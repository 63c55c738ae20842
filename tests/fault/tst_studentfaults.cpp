// Students while the game around them breaks: the slot's general.txt deleted,
// emptied or turned to garbage, the slot folder gone, and the master killed
// in the middle of the game. Every student tells the player, nothing hangs,
// and a student whose master died can join the next game.
//
// The master is this program started again with --master: the game server
// of the master on the TESSARIN_PORT given, asking question after question on
// the fast clock until it is killed.
#include "scripteddialogs.h"

#include "ansitext.h"
#include "eventdispatcher.h"
#include "form1.h"
#include "gameconnection.h"
#include "gameclock.h"
#include "gameserver.h"
#include "networksettings.h"
#include "paths.h"
#include "playlist.h"
#include "student.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int patience = 20000;
// How soon a student must tell its player that the master is gone.
constexpr int noticeMs = 5000;
constexpr int questionCount = 60;

QList<PlayListQuestion> questions()
{
    QList<PlayListQuestion> list;
    for (int i = 1; i <= questionCount; ++i)
        list.append({QStringLiteral("Bird question %1?").arg(i),
                     {QStringLiteral("Owl"), QStringLiteral("Wren"), QStringLiteral("Robin"), QStringLiteral("Kite"),
                      QStringLiteral("*****")},
                     QStringLiteral("blank_picture"),
                     3});
    return list;
}

// An installation with a game in slot 1 announced at 127.0.0.1.
bool makeInstallation(const QString &folder)
{
    PlayList list;
    list.fileName = QStringLiteral("birds.que");
    list.title = QStringLiteral("BIRDS");
    list.questions = questions();
    const QString slot1 = Paths::ensureFolder(folder, {QStringLiteral("gamedata"), QStringLiteral("game1")});
    const QString slot2 = Paths::ensureFolder(folder, {QStringLiteral("gamedata"), QStringLiteral("game2")});
    return AnsiText::writeLines(slot1 + QStringLiteral("/game.txt"),
                                {QStringLiteral("QUIZ- 1"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("  Created by Teacher")}) &&
           AnsiText::writeLines(slot1 + QStringLiteral("/general.txt"), list.toLines()) &&
           AnsiText::writeLines(slot1 + QStringLiteral("/speed.txt"), {QStringLiteral(" 1500 ")}) &&
           AnsiText::writeLines(slot1 + QStringLiteral("/time.txt"), {QStringLiteral(" 41 ")}) &&
           AnsiText::writeLines(slot2 + QStringLiteral("/game.txt"),
                                {QStringLiteral("NO GAMES"), QStringLiteral("dummy ip"),
                                 QStringLiteral("dummy gameinfo")});
}

// The master in its own process, killed at the test's will.
class MasterProcess
{
public:
    bool start()
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({QStringLiteral("--master")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(patience))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!m_process.readAllStandardOutput().contains("listening")) {
            if (waited.elapsed() > patience || m_process.state() != QProcess::Running)
                return false;
            m_process.waitForReadyRead(100);
        }
        return true;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(patience);
    }
    ~MasterProcess() { kill(); }

private:
    QProcess m_process;
};

int runMaster()
{
    GameServer server;
    if (!server.listen(QHostAddress::LocalHost, NetworkSettings::port()))
        return 1;
    server.start(questions(), 39, 9);
    QTimer clock;
    GameClock::setUp(clock, 1000);
    QObject::connect(&clock, &QTimer::timeout, &server, [&server] { server.clock().tick(); });
    clock.start();
    std::fputs("listening\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

class TestStudentFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotFilesBreak_data();
    void slotFilesBreak();
    void masterKilled();

private:
    // Joins slot 1 with the name the dialogs give next; the form waits for a question.
    void join(Form1 &form);

    ScriptedDialogs m_dialogs;
};

void TestStudentFaults::initTestCase()
{
    qputenv("TESSARIN_TIME_SCALE", "0.05");
    qputenv("TESSARIN_PORT", QByteArray::number(freePort()));
}

void TestStudentFaults::join(Form1 &form)
{
    form.start();
    QCOMPARE(form.option[0]->text(), QStringLiteral("Join QUIZ"));
    QTest::mouseClick(form.option[0], Qt::LeftButton);
    QCOMPARE(form.stage(), Form1::Stage::Waiting);
}

void TestStudentFaults::slotFilesBreak_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("beforeTheGame");  // else after the first question was played

    QTest::newRow("general.txt deleted") << QStringLiteral("delete") << true;
    QTest::newRow("general.txt empty") << QStringLiteral("empty") << true;
    QTest::newRow("general.txt garbage") << QStringLiteral("garbage") << true;
    QTest::newRow("slot folder gone") << QStringLiteral("folder") << true;
    QTest::newRow("general.txt garbage during the game") << QStringLiteral("garbage") << false;
    QTest::newRow("slot folder gone during the game") << QStringLiteral("folder") << false;
}

void TestStudentFaults::slotFilesBreak()
{
    QFETCH(QString, fault);
    QFETCH(bool, beforeTheGame);
    QTemporaryDir dir;
    QVERIFY(makeInstallation(dir.path()));
    MasterProcess master;
    QVERIFY(master.start());
    Form1 form(dir.path());
    m_dialogs.inputs = {QStringLiteral("Ann")};
    m_dialogs.shown.clear();
    join(form);
    if (!beforeTheGame)
        QTRY_VERIFY_WITH_TIMEOUT(form.gameScreen() != nullptr, patience);

    const QString slot = Paths::slotFolder(dir.path(), 1);
    const QString general = QDir(slot).filePath(QStringLiteral("general.txt"));
    if (fault == QStringLiteral("delete")) {
        QVERIFY(QFile::remove(general));
    } else if (fault == QStringLiteral("folder")) {
        QVERIFY(QDir(slot).removeRecursively());
    } else {
        QFile file(general);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (fault == QStringLiteral("garbage")) {
            QByteArray bytes(4096, Qt::Uninitialized);
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            bytes.replace('\n', 'x');
            file.write(bytes);
        }
    }

    if (beforeTheGame) {
        // The next question makes the student read the play list: it cannot.
        QTRY_COMPARE_WITH_TIMEOUT(form.stage(), Form1::Stage::Choosing, patience);
        QVERIFY(m_dialogs.shown.size() >= 2);  // the name box, then the notice
        QCOMPARE(m_dialogs.shown[1].title, QStringLiteral("Cannot play the game"));
        QVERIFY(m_dialogs.shown[1].text.contains(QStringLiteral("general.txt")));
        if (fault == QStringLiteral("folder")) {
            // Back on the join form the slot cannot be read either: not offered
            // (and the join form may say so too).
            QVERIFY(!form.option[0]->isVisible());
        } else {
            QCOMPARE(m_dialogs.shown.size(), 2);
        }
        QVERIFY(form.isVisible());
        QVERIFY(form.gameScreen() == nullptr);
    } else {
        // The play list was read when the game began: the game goes on,
        // question after question ("Question # n" in the status line).
        const qsizetype shown = m_dialogs.shown.size();
        QLabel *status = form.gameScreen()->status;
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(QStringLiteral("Question #")), patience);
        const QString first = status->text();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(QStringLiteral("Question #")) && status->text() != first,
                                 patience);
        QCOMPARE(form.stage(), Form1::Stage::Playing);
        QCOMPARE(m_dialogs.shown.size(), shown);
    }
}

// Three students play; the master dies. Each shows the game paused, waiting
// for the teacher, within a few seconds; when the master does not come back
// within the bound, each says the game has ended and one of them joins the
// game of the master started next.
void TestStudentFaults::masterKilled()
{
    QTemporaryDir dir;
    QVERIFY(makeInstallation(dir.path()));
    auto master = std::make_unique<MasterProcess>();
    QVERIFY(master->start());
    m_dialogs.inputs = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cleo")};
    m_dialogs.shown.clear();
    std::vector<std::unique_ptr<Form1>> forms;
    for (int i = 0; i < 3; ++i) {
        forms.push_back(std::make_unique<Form1>(dir.path()));
        join(*forms.back());
    }
    for (auto &form : forms)
        QTRY_VERIFY_WITH_TIMEOUT(form->gameScreen() != nullptr, patience);

    master->kill();
    for (auto &form : forms) {
        QTRY_VERIFY_WITH_TIMEOUT(form->gameScreen()->status->text().startsWith(
                                     QStringLiteral("Game paused: waiting for the teacher (")),
                                 noticeMs);
        QCOMPARE(form->stage(), Form1::Stage::Playing);
        form->connection()->setReturnTimes(200, 2000);
    }
    for (auto &form : forms)
        QTRY_COMPARE_WITH_TIMEOUT(form->stage(), Form1::Stage::Choosing, patience);
    QCOMPARE(m_dialogs.shown.size(), 6);  // three names, three notices
    for (int i = 3; i < 6; ++i) {
        QCOMPARE(m_dialogs.shown[i].title, QStringLiteral("Game ended"));
        QVERIFY(m_dialogs.shown[i].text.contains(QStringLiteral("it has ended")));
    }
    for (auto &form : forms)
        QTRY_VERIFY_WITH_TIMEOUT(form->gameScreen() == nullptr, patience);

    master = std::make_unique<MasterProcess>();
    QVERIFY(master->start());
    m_dialogs.inputs = {QStringLiteral("Ann")};
    Form1 &again = *forms.front();
    QVERIFY(again.option[0]->isVisible());
    QTest::mouseClick(again.option[0], Qt::LeftButton);
    QCOMPARE(again.stage(), Form1::Stage::Waiting);
    QTRY_VERIFY_WITH_TIMEOUT(again.gameScreen() != nullptr, patience);
    QCOMPARE(again.stage(), Form1::Stage::Playing);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--master") == 0) {
        EventDispatcher::preferPlain();
        QCoreApplication app(argc, argv);
        return runMaster();
    }
    QApplication app(argc, argv);
    // The students keep their code and the game they joined in the test user's settings.
    QStandardPaths::setTestModeEnabled(true);
    TestStudentFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_studentfaults.moc"
