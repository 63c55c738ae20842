/*
 * Tests Launcher::choose and Launcher::run against throwaway folders. choose returns "master" when
 * the given root holds a questions folder where this user can create a file, and "student"
 * otherwise. When a probe file is made, it is left with "Test\r\n" in it, and a test.jnk that
 * cannot be replaced is left as it was. run passes each program name to a start callback in turn.
 * A teacher's run tries master first and falls back to student, and it returns the name that
 * started or an empty string. Each test makes its own QTemporaryDir, so no state carries from one
 * to the next.
 */
#include "launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void writableFolderGetsMaster();
    void missingFolderGetsStudent();
    void testFileOfAnotherUserStillGetsMaster();
    void readOnlyFolderGetsStudent();
    void fallsBackToStudent_data();
    void fallsBackToStudent();
};

void TestLauncher::writableFolderGetsMaster()
{
    QTemporaryDir dir;
    // The folder is made as "Questions". The probe file is then read back from that same spelling,
    // so choose must write test.jnk into the folder it found.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Questions")));
    QCOMPARE(Launcher::choose(dir.path()), QStringLiteral("master"));
    QFile test(dir.filePath(QStringLiteral("Questions/test.jnk")));
    QVERIFY(test.open(QIODevice::ReadOnly));
    QCOMPARE(test.readAll(), QByteArray("Test\r\n"));
}

void TestLauncher::missingFolderGetsStudent()
{
    QTemporaryDir dir;
    QCOMPARE(Launcher::choose(dir.path()), QStringLiteral("student"));
    // choose only looks: when the folder is missing it must not create it.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("questions"))));
}

void TestLauncher::testFileOfAnotherUserStillGetsMaster()
{
    // A test.jnk this user cannot replace (another teacher's file, here a
    // folder of that name) does not matter: whoever may create files in
    // questions is the teacher, and no probe file is left behind.
    QTemporaryDir dir;
    // mkpath makes test.jnk a directory, so opening it as a file for writing cannot succeed.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("questions/test.jnk")));
    QCOMPARE(Launcher::choose(dir.path()), QStringLiteral("master"));
    // The only entry left is the directory test.jnk, so choose has not left any probe file of its
    // own behind.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("questions"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("test.jnk")});
}

void TestLauncher::readOnlyFolderGetsStudent()
{
    QTemporaryDir dir;
    const QString questions = dir.filePath(QStringLiteral("questions"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("questions")));
    QFile old(questions + QStringLiteral("/test.jnk"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // The file is made read-only and the folder loses its write bits, so for an ordinary user
    // neither replacing test.jnk nor creating a new file can work.
    QFile::setPermissions(old.fileName(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(questions, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup);
    QFile probe(old.fileName());
    // If the read-only file can still be opened for appending, this user ignores permissions, and
    // the expected "student" cannot be checked.
    const bool rightsIgnored = probe.open(QIODevice::WriteOnly | QIODevice::Append);
    probe.close();
    const QString chosen = Launcher::choose(dir.path());
    // Write rights are given back before QSKIP or QCOMPARE can return, so that QTemporaryDir can
    // delete the folder's contents when dir goes out of scope.
    QFile::setPermissions(questions, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(old.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (rightsIgnored)
        QSKIP("this user may write read-only files (administrator)");
    QCOMPARE(chosen, QStringLiteral("student"));
}

void TestLauncher::fallsBackToStudent_data()
{
    // teacher decides whether a questions folder exists; startable lists what the callback reports
    // as started; tried and started are the expected attempts in order and the return value.
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QString>("started");

    QTest::newRow("teacher") << true << QStringList{"master", "student"} << QStringList{"master"} << "master";
    QTest::newRow("teacher, master missing") << true << QStringList{"student"} << QStringList{"master", "student"}
                                             << "student";
    QTest::newRow("student") << false << QStringList{"master", "student"} << QStringList{"student"} << "student";
    // Nothing starts: a teacher tries both and run returns a null QString.
    QTest::newRow("nothing startable") << true << QStringList{} << QStringList{"master", "student"} << QString();
    // A student never tries master, even when master could start.
    QTest::newRow("student not startable") << false << QStringList{"master"} << QStringList{"student"} << QString();
}

void TestLauncher::fallsBackToStudent()
{
    QFETCH(bool, teacher);
    QFETCH(QStringList, startable);
    QTemporaryDir dir;
    if (teacher)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("questions")));
    QStringList tried;
    // The callback records each attempt and reports success only for the names in startable.
    const QString started = Launcher::run(dir.path(), [&](const QString &program) {
        tried << program;
        return startable.contains(program);
    });
    QTEST(tried, "tried");
    QTEST(started, "started");
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
