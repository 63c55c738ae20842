// The suite as a school's own accounts use it: two teachers of one group
// and two students, none of them root, on an installation whose rights are
// set by the recipe in help.txt (the commands are read from help.txt itself,
// so the recipe and this test cannot drift apart).
//
// The test makes the group and the users with useradd and removes them
// afterwards, so it runs as root (as CI does) and is skipped, saying why,
// where it cannot make users. Every step of a user runs in its own process
// under runuser: this program again with --as ROLE (the launcher's choice,
// the master console with its game server, the creator's save, the
// collector and the paper test, all through the programs' own classes) and
// tessarin-players as the students of the games. The masters have no
// TESSARIN_PORT: the first gets port 1001 where the system allows it, else
// the fallback port; the second teacher's, on the same computer, the next
// port up; the students find each in its game.txt. Each student may delete
// and write only their own class files.
#include "scripteddialogs.h"

#include "choosefile.h"
#include "collector.h"
#include "eventdispatcher.h"
#include "gameslot.h"
#include "gameserverview.h"
#include "launcher.h"
#include "master.h"
#include "networksettings.h"
#include "paths.h"
#include "questiondocument.h"
#include "randomsource.h"
#include "setup.h"
#include "testarrangement.h"
#include "theprintform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

#include <unistd.h>

namespace {

constexpr int patience = 120000;
const QString sampleTitle = QStringLiteral("WORLD GEOGRAPHY");
const QString classTitle = QStringLiteral("BIRDS");

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// --as choose: the launcher's choice for this user.
int chooseRole(const QString &folder)
{
    say(QStringLiteral("chose ") + Launcher::choose(folder));
    return 0;
}

// --as master: the teacher's console hosts a three-question game of the
// sample file, starts it once two students have joined and ends the run
// when the game is over. Says the port it listens on.
int masterRole(const QString &folder)
{
    ScriptedDialogs dialogs;
    MasterOptions options;
    options.programFolder = folder;
    Master master(options);
    GameServerView view(master);
    QObject::connect(&master, &Master::programEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!master.load()) {
        say(QStringLiteral("refused: ") + dialogs.texts().join(QLatin1Char('|')));
        return 2;
    }
    master.mnuChoose->trigger();
    auto *chooser = master.findChild<Choosefile *>();
    const QList<QListWidgetItem *> titles =
        chooser ? chooser->List1->findItems(sampleTitle, Qt::MatchExactly) : QList<QListWidgetItem *>{};
    if (titles.size() != 1) {
        say(QStringLiteral("no sample file to choose"));
        return 3;
    }
    chooser->List1->setCurrentItem(titles.first());
    QTest::mouseClick(chooser->filechoser, Qt::LeftButton);
    auto *setup = master.findChild<Setup *>();
    if (!setup) {
        say(QStringLiteral("no setup window"));
        return 3;
    }
    setup->setnumquests->setText(QStringLiteral("3"));
    dialogs.inputs.append(QStringLiteral("Ms Vale"));
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    PlayerServer &players = view.server().players();
    if (!players.isListening()) {
        say(QStringLiteral("not listening: ") + dialogs.texts().join(QLatin1Char('|')));
        return 4;
    }
    say(QStringLiteral("listening %1").arg(players.serverPort()));

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &master, [&] {
        if (!master.state().running && players.joinCount() >= 2)
            master.startagame();
    });
    look.start(50);
    QApplication::exec();
    say(QStringLiteral("ended: ") + dialogs.texts().join(QLatin1Char('|')));
    return 0;
}

// --as classfile: the creator saves a question as a class file, and is
// refused (with the creator's message) when it saves into questions.
int classFileRole(const QString &folder)
{
    QuestionDocument document(folder);
    document.store(QStringLiteral("Which bird hunts at night?"),
                   {QStringLiteral("Owl"), QStringLiteral("Wren"), QStringLiteral("Robin"), QString(), QString()});
    const QString name = document.classFileName(RandomSource::shared());
    QString error;
    const auto intoClass = document.savequestionfile(document.classFolder(), name, classTitle, &error);
    if (intoClass != QuestionDocument::SaveResult::Written) {
        say(QStringLiteral("class file not saved: ") + error);
        return 2;
    }
    say(QStringLiteral("class file ") + name);
    const auto intoQuestions =
        document.savequestionfile(document.questionsFolder(), QStringLiteral("mine.que"), classTitle, &error);
    say(intoQuestions == QuestionDocument::SaveResult::NotWritable ? QStringLiteral("questions refused")
                                                                   : QStringLiteral("questions written"));
    return 0;
}

// --as collect: the teacher gathers the class files of the category into
// questions/birds.que, clears them away and prints a paper test of the new
// file into a PDF in the documents folder.
int collectRole(const QString &folder)
{
    Collector collector(folder);
    collector.checkfilevalidity();
    if (!collector.categories().contains(classTitle)) {
        say(QStringLiteral("no class files"));
        return 2;
    }
    collector.movefilesleft(classTitle, true, [](const QString &, const QString &) { return false; });
    const Collector::Saved saved =
        collector.savequestionfile(Paths::questionsFolder(folder), QStringLiteral("birds.que"), classTitle);
    if (!saved.ok) {
        say(QStringLiteral("not saved: ") + saved.error);
        return 3;
    }
    collector.deletecategory(classTitle, [] {});
    const QList<TestQuestion> test = TestArrangement::arrange(collector.collected(), false, RandomSource::shared());
    const QString pdf = QDir(documentsFolder()).filePath(QStringLiteral("birds test.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (!QDir().mkpath(documentsFolder()) ||
        !theprintform::printTest(printer, QStringLiteral("12/13/26"), classTitle, test)) {
        say(QStringLiteral("not printed"));
        return 4;
    }
    say(QStringLiteral("printed ") + pdf);
    return 0;
}

int playRole(const QString &role, const QString &folder)
{
    if (role == QStringLiteral("choose"))
        return chooseRole(folder);
    if (role == QStringLiteral("master"))
        return masterRole(folder);
    if (role == QStringLiteral("classfile"))
        return classFileRole(folder);
    if (role == QStringLiteral("collect"))
        return collectRole(folder);
    return 64;
}

// A system tool by full path: the user tools live in sbin, which a
// test's PATH may lack.
QString tool(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString found = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    return found.isEmpty() ? QStandardPaths::findExecutable(name) : found;
}

struct Finished {
    int exitCode = -1;
    QString output;
};

}  // namespace

class TestAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void teachersAndStudentsOfOneSchool();

private:
    bool shell(const QStringList &command, QString *output = nullptr);
    bool makeAccounts(QString *why);
    bool layOutInstallation(QString *why);
    bool applyRecipe(QString *why);
    QProcess *start(const QString &user, const QString &program, const QStringList &arguments);
    Finished run(const QString &user, const QString &program, const QStringList &arguments);
    Finished runRole(const QString &user, const QString &role);
    QString home(const QString &user) const { return m_base.filePath(QStringLiteral("home/") + user); }
    QString file(const QString &relative) const { return Paths::resolve(m_folder, relative.split(u'/')); }
    QString owner(const QString &path) const { return QFileInfo(path).owner(); }

    // In /tmp itself: a private TMPDIR would keep the users out.
    QTemporaryDir m_base{QStringLiteral("/tmp/tessarin-accounts-XXXXXX")};
    QString m_folder;  // the installation
    QString m_probe;   // this program, where every user may run it
    QString m_tag = QStringLiteral("tsr%1").arg(getpid());
    QString m_teachers = m_tag + QStringLiteral("teach");
    QString m_students = m_tag + QStringLiteral("stud");
    QString m_teacher1 = m_tag + QStringLiteral("t1");
    QString m_teacher2 = m_tag + QStringLiteral("t2");
    QString m_student1 = m_tag + QStringLiteral("s1");
    QString m_student2 = m_tag + QStringLiteral("s2");
    QStringList m_madeUsers;
    QStringList m_madeGroups;
};

bool TestAccounts::shell(const QStringList &command, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool(command.first()), command.mid(1));
    const bool done = process.waitForFinished(patience);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void TestAccounts::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("Runs only as root: it makes a teachers group and four users with useradd (CI runs as root).");
    for (const char *name : {"useradd", "userdel", "groupadd", "groupdel", "runuser"}) {
        if (tool(QString::fromLatin1(name)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing, so no users can be made here.").arg(name)));
    }
    if (tool(QStringLiteral("setfacl")).isEmpty())
        QSKIP("setfacl is missing (Debian package acl), so help.txt's recipe cannot be followed here.");
    QVERIFY(m_base.isValid());
    QVERIFY(QFile::setPermissions(m_base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                     QFile::ExeOther));
    QString why;
    if (!makeAccounts(&why))
        QSKIP(qPrintable(QStringLiteral("No users can be made here: ") + why));
    if (!shell({QStringLiteral("runuser"), QStringLiteral("-u"), m_student1, QStringLiteral("--"),
                QStringLiteral("/bin/true")},
               &why))
        QSKIP(qPrintable(QStringLiteral("runuser cannot run programs as the users made here: ") + why));
    QVERIFY2(layOutInstallation(&why), qPrintable(why));
}

void TestAccounts::cleanupTestCase()
{
    for (const QString &user : std::as_const(m_madeUsers))
        shell({QStringLiteral("userdel"), user});
    for (const QString &group : std::as_const(m_madeGroups))
        shell({QStringLiteral("groupdel"), group});
}

bool TestAccounts::makeAccounts(QString *why)
{
    QDir().mkpath(m_base.filePath(QStringLiteral("home")));
    for (const QString &group : {m_teachers, m_students}) {
        if (!shell({QStringLiteral("groupadd"), group}, why))
            return false;
        m_madeGroups.append(group);
    }
    const QList<std::pair<QString, QString>> users = {
        {m_teacher1, m_teachers}, {m_teacher2, m_teachers}, {m_student1, m_students}, {m_student2, m_students}};
    for (const auto &[user, group] : users) {
        if (!shell({QStringLiteral("useradd"), QStringLiteral("-m"), QStringLiteral("-d"), home(user),
                    QStringLiteral("-g"), group, QStringLiteral("-s"), QStringLiteral("/bin/sh"), user},
                   why))
            return false;
        m_madeUsers.prepend(user);
    }
    return true;
}

// The installation as cmake --install lays it out (the distribution's data),
// with the simulated players beside it and this program where every user
// may run it.
bool TestAccounts::layOutInstallation(QString *why)
{
    m_folder = m_base.filePath(QStringLiteral("tessarin"));
    if (!shell({QStringLiteral(TESSARIN_CMAKE_COMMAND), QStringLiteral("--install"), QStringLiteral(TESSARIN_BUILD_DIR),
                QStringLiteral("--component"), QStringLiteral("data"), QStringLiteral("--prefix"), m_folder},
               why))
        return false;
    const QString players = Paths::programPath(QStringLiteral(TESSARIN_BIN_DIR), QStringLiteral("tessarin-players"));
    m_probe = m_base.filePath(QStringLiteral("tst_accounts"));
    if (!QFile::copy(players, Paths::programPath(m_folder, QStringLiteral("tessarin-players"))) ||
        !QFile::copy(QCoreApplication::applicationFilePath(), m_probe)) {
        *why = QStringLiteral("the programs cannot be copied");
        return false;
    }
    return true;
}

// The Linux commands of help.txt's network rights, for this installation
// and these groups.
bool TestAccounts::applyRecipe(QString *why)
{
    QFile help(file(QStringLiteral("help.txt")));
    if (!help.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("help.txt is missing");
        return false;
    }
    const QString text = QString::fromLatin1(help.readAll());
    static const QRegularExpression command(QStringLiteral("^  ((chgrp|chmod|find|setfacl) .*/srv/tessarin.*)$"),
                                            QRegularExpression::MultilineOption);
    int found = 0;
    for (auto match = command.globalMatch(text); match.hasNext(); ++found) {
        QString line = match.next().captured(1).trimmed();
        line.replace(QStringLiteral("/srv/tessarin/CommonFiles"), QStringLiteral("'%1'").arg(file("CommonFiles")));
        line.replace(QStringLiteral("/srv/tessarin"), QStringLiteral("'%1'").arg(m_folder));
        line.replace(QRegularExpression(QStringLiteral("\\bteachers\\b")), m_teachers);
        line.replace(QRegularExpression(QStringLiteral("\\bstudents\\b")), m_students);
        QString output;
        if (!shell({QStringLiteral("/bin/sh"), QStringLiteral("-c"), line}, &output)) {
            *why = line + QStringLiteral(": ") + output;
            return false;
        }
    }
    if (found == 0)
        *why = QStringLiteral("help.txt gives no Linux commands");
    return found > 0;
}

QProcess *TestAccounts::start(const QString &user, const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    // Only what a user's own session would have: runuser adds HOME, USER and SHELL.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TESSARIN_TIME_SCALE"), QStringLiteral("0.05"));
    environment.insert(QStringLiteral("TESSARIN_HOST_ADDRESS"), QStringLiteral("127.0.0.1"));
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_folder);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(tool(QStringLiteral("runuser")),
                   QStringList{QStringLiteral("-u"), user, QStringLiteral("--"), program} + arguments);
    return process;
}

Finished TestAccounts::run(const QString &user, const QString &program, const QStringList &arguments)
{
    QProcess *process = start(user, program, arguments);
    if (!process->waitForFinished(patience))
        process->kill();
    process->waitForFinished();
    Finished finished{process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                      QString::fromLocal8Bit(process->readAll())};
    process->deleteLater();
    return finished;
}

Finished TestAccounts::runRole(const QString &user, const QString &role)
{
    return run(user, m_probe, {QStringLiteral("--as"), role, m_folder});
}

void TestAccounts::teachersAndStudentsOfOneSchool()
{
    // A technician's trial run as root before the rights were set leaves a
    // test.jnk that only root may write.
    QCOMPARE(Launcher::choose(m_folder), QStringLiteral("master"));
    const QString testFile = file(QStringLiteral("questions/test.jnk"));
    QString why;
    QVERIFY2(applyRecipe(&why), qPrintable(why));
    QVERIFY(shell({QStringLiteral("setfacl"), QStringLiteral("-b"), testFile}));
    QVERIFY(shell({QStringLiteral("chown"), QStringLiteral("root:root"), testFile}));
    QVERIFY(QFile::setPermissions(testFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    // The launcher: teachers get the master whoever wrote test.jnk, students the student program.
    Finished chose = runRole(m_teacher1, QStringLiteral("choose"));
    QVERIFY2(chose.output.contains(QStringLiteral("chose master")), qPrintable(chose.output));
    QCOMPARE(owner(testFile), QStringLiteral("root"));
    QVERIFY(QFile::remove(testFile));
    chose = runRole(m_teacher1, QStringLiteral("choose"));
    QVERIFY2(chose.output.contains(QStringLiteral("chose master")), qPrintable(chose.output));
    QCOMPARE(owner(testFile), m_teacher1);
    // The recipe leaves it writable for the group: the second teacher writes it in place.
    QVERIFY(QFileInfo(testFile).permissions().testFlag(QFile::WriteGroup));
    chose = runRole(m_teacher2, QStringLiteral("choose"));
    QVERIFY2(chose.output.contains(QStringLiteral("chose master")), qPrintable(chose.output));
    chose = runRole(m_student1, QStringLiteral("choose"));
    QVERIFY2(chose.output.contains(QStringLiteral("chose student")), qPrintable(chose.output));
    QCOMPARE(owner(testFile), m_teacher1);

    // The second teacher hosts a game; two students join it and play to the end.
    QProcess *master = start(m_teacher2, m_probe, {QStringLiteral("--as"), QStringLiteral("master"), m_folder});
    QString masterOutput;
    QRegularExpressionMatch listening;
    static const QRegularExpression listeningLine(QStringLiteral("listening (\\d+)"));
    QTRY_VERIFY2_WITH_TIMEOUT(
        (masterOutput += QString::fromLocal8Bit(master->readAll()),
         (listening = listeningLine.match(masterOutput)).hasMatch() || master->state() == QProcess::NotRunning),
        qPrintable(masterOutput), patience);
    QVERIFY2(listening.hasMatch(), qPrintable(masterOutput));
    const quint16 port = quint16(listening.captured(1).toUInt());
    qInfo("The teacher's master listens on port %u", unsigned(port));
    QFile unprivileged(QStringLiteral("/proc/sys/net/ipv4/ip_unprivileged_port_start"));
    if (unprivileged.open(QIODevice::ReadOnly) && unprivileged.readAll().trimmed().toInt() > 1001)
        QCOMPARE(port, NetworkSettings::fallbackPort);
    QVERIFY(port == NetworkSettings::defaultPort || port == NetworkSettings::fallbackPort);
    const auto addressLine = [this](int slot) {
        QFile game(file(QStringLiteral("gamedata/game%1/game.txt").arg(slot)));
        const QList<QByteArray> lines = game.open(QIODevice::ReadOnly) ? game.readAll().split('\n') : QList<QByteArray>{};
        return lines.size() >= 3 ? lines[1].trimmed() : QByteArray();
    };
    QCOMPARE(addressLine(1), port == NetworkSettings::defaultPort ? QByteArray("127.0.0.1")
                                                                  : "127.0.0.1:" + QByteArray::number(port));

    // The first teacher hosts a second game on the same computer meanwhile:
    // the first game holds its port, so this one listens on the next
    // fallback port and names it in its own slot's game.txt.
    QProcess *secondMaster = start(m_teacher1, m_probe, {QStringLiteral("--as"), QStringLiteral("master"), m_folder});
    QString secondOutput;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (secondOutput += QString::fromLocal8Bit(secondMaster->readAll()),
         (listening = listeningLine.match(secondOutput)).hasMatch() || secondMaster->state() == QProcess::NotRunning),
        qPrintable(secondOutput), patience);
    QVERIFY2(listening.hasMatch(), qPrintable(secondOutput));
    const quint16 secondPort = quint16(listening.captured(1).toUInt());
    qInfo("The second teacher's master listens on port %u", unsigned(secondPort));
    QVERIFY(secondPort != port);
    QVERIFY(secondPort >= NetworkSettings::fallbackPort && secondPort <= NetworkSettings::lastFallbackPort);
    if (port != NetworkSettings::defaultPort)
        QVERIFY(secondPort > port);
    QCOMPARE(addressLine(2), "127.0.0.1:" + QByteArray::number(secondPort));

    // Two students join each game and play it to the end.
    const QString players = Paths::programPath(m_folder, QStringLiteral("tessarin-players"));
    QList<QProcess *> students;
    for (const auto &[user, name, slot] :
         {std::tuple{m_student1, QStringLiteral("Ann"), 1}, std::tuple{m_student2, QStringLiteral("Bob"), 1},
          std::tuple{m_student1, QStringLiteral("Cyd"), 2}, std::tuple{m_student2, QStringLiteral("Dee"), 2}})
        students.append(start(user, players,
                              {QStringLiteral("--folder"), m_folder, QStringLiteral("--slot"), QString::number(slot),
                               QStringLiteral("--names"), name, QStringLiteral("--delay-min"), QStringLiteral("0"),
                               QStringLiteral("--delay-max"), QStringLiteral("4"), QStringLiteral("--wait"),
                               QStringLiteral("60")}));
    for (QProcess *student : std::as_const(students)) {
        QVERIFY(student->waitForFinished(patience));
        QVERIFY2(student->exitCode() == 0, qPrintable(QString::fromLocal8Bit(student->readAll())));
    }
    for (auto [process, output] : {std::pair{master, &masterOutput}, std::pair{secondMaster, &secondOutput}}) {
        QVERIFY(process->waitForFinished(patience));
        *output += QString::fromLocal8Bit(process->readAll());
        QVERIFY2(process->exitCode() == 0, qPrintable(*output));
        qInfo("%s", qPrintable(output->trimmed()));
    }

    // The results went into each teacher's own documents folder; both slots
    // are free again and stay writable for the other teacher.
    for (const QString &teacher : {m_teacher1, m_teacher2}) {
        const QDir results(home(teacher) + QStringLiteral("/Documents/Tessarin results"));
        const QStringList csv = results.entryList({QStringLiteral("*.csv")}, QDir::Files);
        QVERIFY2(csv.size() == 1, qPrintable(masterOutput + secondOutput));
        QCOMPARE(owner(results.filePath(csv.first())), teacher);
    }
    for (const int slot : {1, 2}) {
        QFile game(file(QStringLiteral("gamedata/game%1/game.txt").arg(slot)));
        QVERIFY(game.open(QIODevice::ReadOnly));
        QVERIFY(game.readAll().startsWith(GameSlot::freeTitle.toLatin1()));
        for (const char *slotFile : {"game.txt", "topic.txt", "general.txt", "speed.txt"}) {
            const QString path = file(QStringLiteral("gamedata/game%1/").arg(slot) + QLatin1String(slotFile));
            QVERIFY2(QFileInfo(path).permissions().testFlag(QFile::WriteGroup), qPrintable(path));
            QVERIFY2(QFileInfo(path).permissions().testFlag(QFile::ReadOther), qPrintable(path));
        }
    }

    // Each student saves a class file and is refused in questions.
    const auto saveClassFile = [this](const QString &student) {
        const Finished saved = runRole(student, QStringLiteral("classfile"));
        static const QRegularExpression savedLine(QStringLiteral("class file (\\d{6}\\.que)"));
        const QRegularExpressionMatch match = savedLine.match(saved.output);
        if (saved.exitCode != 0 || !match.hasMatch() || !saved.output.contains(QStringLiteral("questions refused"))) {
            qWarning("%s", qPrintable(saved.output));
            return QString();
        }
        return file(QStringLiteral("CommonFiles/") + match.captured(1));
    };
    const QString annsFile = saveClassFile(m_student1);
    QString bobsFile = saveClassFile(m_student2);
    QVERIFY(!annsFile.isEmpty() && !bobsFile.isEmpty());
    QVERIFY(!QFileInfo::exists(file(QStringLiteral("questions/mine.que"))));
    QCOMPARE(owner(annsFile), m_student1);
    const QByteArray annsQuestions = [&] {
        QFile read(annsFile);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }();
    QVERIFY(annsQuestions.contains("Which bird hunts at night?"));

    // The other student may neither delete, rename nor write into it ...
    const auto shellAs = [this](const QString &user, const QString &command, const QString &path) {
        return run(user, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral("sh"), path}).exitCode;
    };
    shellAs(m_student2, QStringLiteral("rm -f \"$1\""), annsFile);
    QVERIFY(QFileInfo::exists(annsFile));
    QVERIFY(shellAs(m_student2, QStringLiteral("mv -f \"$1\" \"$1.gone\""), annsFile) != 0);
    QVERIFY(shellAs(m_student2, QStringLiteral("echo spoiled >> \"$1\""), annsFile) != 0);
    QVERIFY(shellAs(m_student2, QStringLiteral("echo spoiled > \"$1\""), annsFile) != 0);
    {
        QFile read(annsFile);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), annsQuestions);
    }
    // ... but deletes its own, and saves again.
    QCOMPARE(shellAs(m_student2, QStringLiteral("rm \"$1\""), bobsFile), 0);
    QVERIFY(!QFileInfo::exists(bobsFile));
    bobsFile = saveClassFile(m_student2);
    QVERIFY(!bobsFile.isEmpty());

    // The first teacher collects both and prints a paper test into their
    // documents; the class files are cleared away: deleted, or emptied where
    // the folder's sticky bit keeps them to their students.
    const Finished collected = runRole(m_teacher1, QStringLiteral("collect"));
    QVERIFY2(collected.exitCode == 0, qPrintable(collected.output));
    QCOMPARE(owner(file(QStringLiteral("questions/birds.que"))), m_teacher1);
    QVERIFY(QFileInfo(file(QStringLiteral("questions/birds.que"))).permissions().testFlag(QFile::WriteGroup));
    QVERIFY(QFileInfo(file(QStringLiteral("questions/birds.que"))).size() > 0);
    for (const QString &classFile : {annsFile, bobsFile})
        QVERIFY2(!QFileInfo::exists(classFile) || QFileInfo(classFile).size() == 0, qPrintable(classFile));
    QVERIFY(QFileInfo(home(m_teacher1) + QStringLiteral("/Documents/birds test.pdf")).size() > 0);
    // Nothing is left to collect.
    const Finished again = runRole(m_teacher2, QStringLiteral("collect"));
    QVERIFY2(again.output.contains(QStringLiteral("no class files")), qPrintable(again.output));
}

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--as") == 0) {
        EventDispatcher::preferPlain();
        QApplication app(argc, argv);
        return playRole(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TestAccounts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accounts.moc"
