/*
 * Drives Installation against distributions that InstallFixture writes into a temporary folder.
 * Afterwards it inspects the target folder, the totals and the signals caught by QSignalSpy. An
 * installation is begin followed by step calls until step returns false, which installAll does.
 * Other tests cover FileCopy's piecewise copy, the command-line run through Unattended,
 * Volumes::isNetwork and Installation::suggestedFolder. Every file the fixture writes holds its
 * own relative path, so reading a copy back tells which source file it came from.
 */
#include "filecopy.h"
#include "fulldisk.h"
#include "installation.h"
#include "installfixture.h"
#include "unattended.h"
#include "volumes.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

namespace {

// Runs an installation to its end, as the window's timer would.
bool installAll(Installation &installation, const QString &folder)
{
    // begin refuses an unusable list or target folder, and then there is nothing to step through.
    if (!installation.begin(folder))
        return false;
    // The cap of 100000 steps turns an installation that never ends into a failed test instead of
    // a hang.
    int pieces = 0;
    while (installation.step())
        if (++pieces > 100000)
            return false;
    return true;
}

QStringList entriesUnder(const QString &folder)
{
    QStringList found;
    QDir dir(folder);
    // Hidden and system entries are listed too, so a leftover temporary file would show up in the
    // comparisons.
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        found << info.fileName();
    // Sorted so that whole listings can be compared with a fixed list.
    found.sort();
    return found;
}

}  // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void createsFolderTreeAndCopies();
    void questionFilesEndInQuestions_data();
    void questionFilesEndInQuestions();
    void keepsWhatIsNotListed();
    void refusesEntries_data();
    void refusesEntries();
    void refusesLinkOutOfFolder();
    void unusableListCopiesNothing_data();
    void unusableListCopiesNothing();
    void refusesOwnFolder();
    void failedCopyKeepsOldFile();
    void copyKeepsRightsAndDate();
    void failedCopiesAreReportedAndSkipped();
    void diskThatFillsIsReportedTruly();
    void suggestion_data();
    void suggestion();
    void networkVolume_data();
    void networkVolume();
    void unattended_data();
    void unattended();
};

void TestInstallation::createsFolderTreeAndCopies()
{
    InstallFixture fx;
    // Four entries: a program, a file at the root, a picture under a folder name outside the
    // standard tree, and a game file.
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("help.txt"),
                         QStringLiteral("questions/tessarinimages/geo.queimages/1.GIF"),
                         QStringLiteral("gamedata/game1/game.txt")});
    Installation installation(fx.source());
    QSignalSpy started(&installation, &Installation::entryStarted);
    QVERIFY(installAll(installation, fx.target()));

    // These folders must exist although no listed file lands in most of them, for example
    // gamedata/game2 and cartoon.queimages.
    for (const char *folder : {"questions/tessarinimages/cartoon.queimages", "gamedata/game1", "gamedata/game2",
                               "CommonFiles/tessarinimages"})
        QVERIFY2(QFileInfo(fx.installed(QString::fromLatin1(folder))).isDir(), folder);
    // questns held nothing this time, so it went again.
    QVERIFY(!QFileInfo::exists(fx.installed(QStringLiteral("questns"))));
    // A picture folder the tree does not name is made for its pictures.
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("questions/tessarinimages/geo.queimages/1.GIF"))),
             QByteArray("questions/tessarinimages/geo.queimages/1.GIF"));
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("master"))), QByteArray("master"));
    // One copy and one entryStarted signal per list entry: four of each.
    QCOMPARE(installation.totals().copied, 4);
    QCOMPARE(started.size(), 4);
    // entryStarted carries the 1-based entry number, the entry count, the source path and the
    // target path. The last signal is entry 4 of 4, and the first names master, the first line of
    // the list.
    QCOMPARE(started.last().at(0).toInt(), 4);
    QCOMPARE(started.last().at(1).toInt(), 4);
    QCOMPARE(started.first().at(2).toString(), fx.source() + QStringLiteral("/master"));
    QCOMPARE(started.first().at(3).toString(), fx.installed(QStringLiteral("master")));
    // Nothing but the copies is left behind (no temporary files).
    QCOMPARE(entriesUnder(fx.target()),
             QStringList({QStringLiteral("CommonFiles"), QStringLiteral("gamedata"), QStringLiteral("help.txt"),
                          QStringLiteral("master"), QStringLiteral("questions")}));
}

// Each row gives the distribution's files and what must be found in questions and in questns
// afterwards.
void TestInstallation::questionFilesEndInQuestions_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("inQuestions");
    QTest::addColumn<QStringList>("inQuestns");

    // Both .que files move from questns to questions, which leaves questns empty, so it is
    // removed. In every row questions also holds tessarinimages.
    QTest::newRow("moved, questns removed")
        << QStringList{QStringLiteral("questns/geo.que"), QStringLiteral("questns/maths.que")}
        << QStringList{QStringLiteral("geo.que"), QStringLiteral("maths.que"), QStringLiteral("tessarinimages")}
        << QStringList{};
    // Only a name ending in exactly "que" is a question file.
    QTest::newRow("capital QUE stays, questns kept")
        << QStringList{QStringLiteral("questns/geo.que"), QStringLiteral("questns/OLD.QUE")}
        << QStringList{QStringLiteral("geo.que"), QStringLiteral("tessarinimages")}
        << QStringList{QStringLiteral("OLD.QUE")};
    // An entry already in questions is copied there and not deleted after.
    QTest::newRow("already in questions")
        << QStringList{QStringLiteral("questions/geo.que")}
        << QStringList{QStringLiteral("geo.que"), QStringLiteral("tessarinimages")} << QStringList{};
    // A question file at the list's root also ends in questions; the test below checks that the
    // root does not keep it.
    QTest::newRow("from the root")
        << QStringList{QStringLiteral("root.que")}
        << QStringList{QStringLiteral("root.que"), QStringLiteral("tessarinimages")} << QStringList{};
}

void TestInstallation::questionFilesEndInQuestions()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, inQuestions);
    QFETCH(QStringList, inQuestns);

    InstallFixture fx;
    fx.makeDistribution(files);
    Installation installation(fx.source());
    QVERIFY(installAll(installation, fx.target()));
    // questns must exist exactly when some file is expected to stay in it.
    QCOMPARE(entriesUnder(fx.installed(QStringLiteral("questions"))), inQuestions);
    QCOMPARE(QFileInfo::exists(fx.installed(QStringLiteral("questns"))), !inQuestns.isEmpty());
    if (!inQuestns.isEmpty())
        QCOMPARE(entriesUnder(fx.installed(QStringLiteral("questns"))), inQuestns);
    QCOMPARE(entriesUnder(fx.installed(QString())).contains(QStringLiteral("root.que")), false);
    QCOMPARE(installation.totals().failed, 0);
    // geo.que's contents end in "geo.que" whether it came from questns/geo.que or
    // questions/geo.que, so endsWith covers both rows.
    if (inQuestions.contains(QStringLiteral("geo.que")))
        QVERIFY(bytesOf(fx.installed(QStringLiteral("questions/geo.que"))).endsWith("geo.que"));
}

void TestInstallation::keepsWhatIsNotListed()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("questns/geo.que"),
                         QStringLiteral("gamedata/game1/game.txt")});
    // An installation laid out earlier, with its own spelling of the class-file folder.
    const QStringList kept = {QStringLiteral("questions/mine.que"), QStringLiteral("commonfiles/123456.que"),
                              QStringLiteral("gamedata/game1/topic.txt"), QStringLiteral("notes.txt")};
    // Files the list does not name, written before the run, must survive with their contents.
    for (const QString &file : kept)
        writeBytes(fx.installed(file), "teacher's " + file.toLatin1());
    // Files the list does name are replaced: master by the new master, and questions/geo.que by
    // the file moved from questns.
    writeBytes(fx.installed(QStringLiteral("master")), "old master");
    writeBytes(fx.installed(QStringLiteral("questions/geo.que")), "old geo");

    Installation installation(fx.source());
    QVERIFY(installAll(installation, fx.target()));
    for (const QString &file : kept)
        QCOMPARE(bytesOf(fx.installed(file)), "teacher's " + file.toLatin1());
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("master"))), QByteArray("master"));
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("questions/geo.que"))), QByteArray("questns/geo.que"));
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("gamedata/game1/game.txt"))),
             QByteArray("gamedata/game1/game.txt"));
    // The existing commonfiles is the class-file folder; no second one is made.
    QVERIFY(!entriesUnder(fx.target()).contains(QStringLiteral("CommonFiles")));
    // tessarinimages is made inside the lowercase commonfiles that already existed.
    QVERIFY(QFileInfo(fx.installed(QStringLiteral("commonfiles/tessarinimages"))).isDir());
}

// One bad entry per row. The rows cover parent steps, absolute and UNC paths, drive letters, a
// colon inside a name, device names with an extension or in lower case, empty or dot-only parts, a
// trailing separator and a tab.
void TestInstallation::refusesEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("parent") << QStringLiteral("..\\evil");
    QTest::newRow("parent inside") << QStringLiteral("questns\\..\\..\\evil");
    QTest::newRow("parent at end") << QStringLiteral("questns\\..");
    QTest::newRow("absolute unix") << QStringLiteral("/tmp/evil");
    QTest::newRow("absolute backslash") << QStringLiteral("\\evil");
    QTest::newRow("unc") << QStringLiteral("\\\\server\\share\\evil");
    QTest::newRow("drive") << QStringLiteral("C:\\evil");
    QTest::newRow("drive relative") << QStringLiteral("c:evil");
    QTest::newRow("stream") << QStringLiteral("master:evil");
    QTest::newRow("device") << QStringLiteral("CON");
    QTest::newRow("device with extension") << QStringLiteral("questns\\nul.que");
    QTest::newRow("device lower case") << QStringLiteral("com1.txt");
    QTest::newRow("empty name") << QStringLiteral("questns\\\\evil");
    QTest::newRow("folder only") << QStringLiteral("questns\\");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dots only") << QStringLiteral("questns\\....");
    QTest::newRow("control character") << QStringLiteral("ev\til");
}

void TestInstallation::refusesEntries()
{
    QFETCH(QString, entry);
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    // The bad entry sits between two good ones, so the run must go on past a refusal and install
    // both of them.
    fx.writeList("master\r\n" + entry.toLatin1() + "\r\nhelp.txt\r\n");
    writeBytes(fx.source() + QStringLiteral("/help.txt"), "help");
    // A file outside both folders, where "..\evil" seen from the distribution points; its contents
    // must not change.
    writeBytes(fx.dir.filePath(QStringLiteral("evil")), "outside");

    Installation installation(fx.source());
    QSignalSpy refused(&installation, &Installation::entryRefused);
    QVERIFY(installAll(installation, fx.target()));
    QCOMPARE(refused.size(), 1);
    // entryRefused gives the entry as written in the list and a reason that is not empty.
    QCOMPARE(refused.first().at(0).toString(), entry);
    QVERIFY(!refused.first().at(1).toString().isEmpty());
    QCOMPARE(installation.totals().refused, 1);
    // The entries around it are installed; nothing is written for it.
    QCOMPARE(installation.totals().copied, 2);
    QCOMPARE(bytesOf(fx.dir.filePath(QStringLiteral("evil"))), QByteArray("outside"));
    // Nothing is made beside the target either, such as school/evil for "..\evil".
    QCOMPARE(entriesUnder(fx.dir.filePath(QStringLiteral("school"))), QStringList{QStringLiteral("tessarin")});
    QCOMPARE(entriesUnder(fx.target()),
             QStringList({QStringLiteral("CommonFiles"), QStringLiteral("gamedata"), QStringLiteral("help.txt"),
                          QStringLiteral("master"), QStringLiteral("questions")}));
}

// gamedata inside the target is made a link to a folder outside it before the run. The copy into
// gamedata/game1 must then be refused, and nothing may be written through the link.
void TestInstallation::refusesLinkOutOfFolder()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("gamedata/game1/game.txt")});
    const QString outside = fx.dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(fx.target()));
    // QFile::link makes a symbolic link; where the file system cannot, the test is skipped.
    if (!QFile::link(outside, fx.installed(QStringLiteral("gamedata"))))
        QSKIP("This file system has no links");
    Installation installation(fx.source());
    QSignalSpy refused(&installation, &Installation::entryRefused);
    QVERIFY(installAll(installation, fx.target()));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(entriesUnder(outside), QStringList{});
}

void TestInstallation::unusableListCopiesNothing_data()
{
    // Three ways setup.lst can be unusable: absent, a folder of that name, or only blank and
    // whitespace lines.
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("empty") << QStringLiteral("empty");
}

void TestInstallation::unusableListCopiesNothing()
{
    QFETCH(QString, kind);
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master")});
    const QString list = fx.source() + QStringLiteral("/setup.lst");
    // The list the fixture wrote is removed first; the other two cases then put a folder or a
    // blank list in its place.
    QFile::remove(list);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(list));
    else if (kind == QLatin1String("empty"))
        fx.writeList("\r\n  \r\n");

    Installation installation(fx.source());
    QSignalSpy finished(&installation, &Installation::finished);
    // begin returns false, and its error names the list in native separators and says that nothing
    // was copied.
    QVERIFY(!installation.begin(fx.target()));
    QVERIFY2(installation.error().contains(QDir::toNativeSeparators(list)), qPrintable(installation.error()));
    QVERIFY(installation.error().contains(QStringLiteral("Nothing was copied")));
    QVERIFY(!installation.isRunning());
    // After a failed begin, step does nothing and returns false, and finished is never emitted.
    QVERIFY(!installation.step());
    // Not even the target's parent folder is created.
    QVERIFY(!QFileInfo::exists(fx.dir.filePath(QStringLiteral("school"))));
    QCOMPARE(finished.size(), 0);
}

void TestInstallation::refusesOwnFolder()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("questns/geo.que")});
    Installation installation(fx.source());
    // A target that is the source written with a trailing "/." is refused, as are a relative path
    // and an empty path.
    QVERIFY(!installation.begin(fx.source() + QStringLiteral("/.")));
    // The distribution's question file is still in place after the refusal.
    QVERIFY(QFileInfo::exists(fx.source() + QStringLiteral("/questns/geo.que")));
    QVERIFY(!installation.begin(QStringLiteral("relative/folder")));
    QVERIFY(!installation.begin(QString()));
}

void TestInstallation::failedCopyKeepsOldFile()
{
    InstallFixture fx;
    const QString source = fx.dir.filePath(QStringLiteral("big"));
    const QString target = fx.dir.filePath(QStringLiteral("target/big"));
    // 3 MiB copied in 1 MiB pieces, so the first copySome leaves work to do and returns More.
    writeBytes(source, QByteArray(3 << 20, 'n'));
    writeBytes(target, "old program");

    FileCopy copy(source, target);
    QCOMPARE(copy.copySome(1 << 20), FileCopy::Result::More);
    // The source is cut short under the copy, as when a share goes away.
    QVERIFY(QFile::resize(source, 10));
    // Copying on after the source shrinks to 10 bytes must end in Failed, not in a short target.
    FileCopy::Result result = FileCopy::Result::More;
    while (result == FileCopy::Result::More)
        result = copy.copySome(1 << 20);
    QCOMPARE(result, FileCopy::Result::Failed);
    QVERIFY(!copy.error().isEmpty());
    // The target keeps its old contents, and the folder holds only big, so no partial or temporary
    // file is left.
    QCOMPARE(bytesOf(target), QByteArray("old program"));
    QCOMPARE(entriesUnder(fx.dir.filePath(QStringLiteral("target"))), QStringList{QStringLiteral("big")});

    // An installation stopped half-way through a file leaves it whole too.
    {
        // stopped is destroyed at the closing brace after one 1 MiB piece of 3 MiB; its partial
        // copy must not replace the target.
        FileCopy stopped(fx.dir.filePath(QStringLiteral("other")), target);
        writeBytes(fx.dir.filePath(QStringLiteral("other")), QByteArray(3 << 20, 'x'));
        QCOMPARE(stopped.copySome(1 << 20), FileCopy::Result::More);
    }
    QCOMPARE(bytesOf(target), QByteArray("old program"));
    QCOMPARE(entriesUnder(fx.dir.filePath(QStringLiteral("target"))), QStringList{QStringLiteral("big")});
}

void TestInstallation::copyKeepsRightsAndDate()
{
    InstallFixture fx;
    const QString source = fx.dir.filePath(QStringLiteral("oldhistory.que"));
    const QString target = fx.dir.filePath(QStringLiteral("copy.que"));
    writeBytes(source, "World History\r\n");
    const QDateTime old(QDate(2005, 9, 1), QTime(12, 0));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is closed at the end of this scope, before its permissions change and before it
        // is copied.
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The owner's execute right is set so the copy can be checked for it.
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QVERIFY(QFile::setPermissions(source, executable));
    QString error;
    QVERIFY2(FileCopy::copy(source, target, &error), qPrintable(error));
    // The date tells the programs that this file has no picture lines.
    QCOMPARE(QFileInfo(target).lastModified(), old);
    QVERIFY(QFileInfo(target).permissions().testFlag(QFileDevice::ExeOwner));
}

void TestInstallation::failedCopiesAreReportedAndSkipped()
{
    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("student")});
    // master is listed but removed from the distribution, so its copy fails while student is still
    // copied.
    QFile::remove(fx.source() + QStringLiteral("/master"));
    Installation installation(fx.source());
    QSignalSpy failed(&installation, &Installation::copyFailed);
    QVERIFY(installAll(installation, fx.target()));
    QCOMPARE(failed.size(), 1);
    // copyFailed gives the source path, the target path and a reason that is not empty.
    QCOMPARE(failed.first().at(0).toString(), fx.source() + QStringLiteral("/master"));
    QCOMPARE(failed.first().at(1).toString(), fx.installed(QStringLiteral("master")));
    QVERIFY(!failed.first().at(2).toString().isEmpty());
    QCOMPARE(installation.totals().failed, 1);
    QCOMPARE(bytesOf(fx.installed(QStringLiteral("student"))), QByteArray("student"));

    // A second installation reads the list from its start again.
    QFile::copy(fx.source() + QStringLiteral("/student"), fx.source() + QStringLiteral("/master"));
    // The same Installation object runs again, now with a master in place, and its totals start
    // afresh: 2 copied, 0 failed.
    QVERIFY(installAll(installation, fx.target()));
    QCOMPARE(installation.totals().copied, 2);
    QCOMPARE(installation.totals().failed, 0);
}

void TestInstallation::diskThatFillsIsReportedTruly()
{
    // Skipped unless FullDisk::canMount says a small disk can be mounted.
    if (!FullDisk::canMount())
        QSKIP("needs a small tmpfs, which only root may mount here");
    InstallFixture fx;
    // 256 KiB of disk: master fits, the next two do not; the question file
    // fits but cannot move on, since a folder holds its place in questions.
    const QList<QPair<QString, int>> files{{"master", 100}, {"student", 200}, {"sub/deep/big", 200},
                                           {"questns/geo.que", 1}, {"help.txt", 1}};
    QByteArray list;
    // Sizes are in KiB. On 256 KiB, master's 100 fits; student's 200 would make 300, and
    // sub/deep/big cannot fit either. The two 1 KiB files fit.
    for (const auto &[file, kib] : files) {
        writeBytes(fx.source() + '/' + file, QByteArray(kib * 1024, 'x'));
        list += QString(file).replace('/', '\\').toLatin1() + "\r\n";
    }
    fx.writeList(list);
    FullDisk disk(fx.target(), FullDisk::Kind::Mount);
    QVERIFY(disk.ready());
    // A folder named questions/geo.que holds the place the moved question file needs, so the move
    // fails after the copy into questns succeeded.
    QDir().mkpath(fx.installed("questions/geo.que"));

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // A run with failures returns 1.
    QCOMPARE(Unattended::run(fx.source(), {"install", "--target", fx.target()}, out, err), 1);
    out.flush();
    // Each line is looked for as a substring of the output, so the move failure is matched only up
    // to its reason.
    const QStringList expected{
        "[1/5] copied master",
        "[2/5] FAILED " + fx.source() + "/student -> " + fx.installed("student") + ": No space left on device",
        "[3/5] FAILED " + fx.source() + "/sub/deep/big -> " + fx.installed("sub/deep/big") +
            ": No space left on device",
        "[4/5] FAILED to move " + fx.installed("questns/geo.que") + " to " + fx.installed("questions/geo.que") + ": ",
        "[5/5] copied help.txt",
        "Copied 2 of 5 files into " + fx.target() + "; 3 failed, 0 refused."};
    for (const QString &line : expected)
        QVERIFY2(outText.contains(line), qPrintable(line + "\n----\n" + outText));
    // No folder is left behind for the file that failed.
    QVERIFY(!QFileInfo::exists(fx.installed("sub")));
    // The question file stays in questns with all its 1024 bytes.
    QCOMPARE(bytesOf(fx.installed("questns/geo.que")).size(), 1024);
}

void TestInstallation::suggestion_data()
{
    // suggestedFolder appends tessarin to the chosen folder without doubling the separator at a
    // root: "/" gives "/tessarin", and "C:/" gives "C:/tessarin".
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/tessarin");
    QTest::newRow("share") << QStringLiteral("/mnt/share") << QStringLiteral("/mnt/share/tessarin");
    QTest::newRow("short name") << QStringLiteral("/ab") << QStringLiteral("/ab/tessarin");
    QTest::newRow("drive root") << QStringLiteral("C:/") << QStringLiteral("C:/tessarin");
    QTest::newRow("drive folder") << QStringLiteral("F:/eduvault/courses")
                                  << QStringLiteral("F:/eduvault/courses/tessarin");
}

void TestInstallation::suggestion()
{
    QFETCH(QString, folder);
    QFETCH(QString, suggested);
    QCOMPARE(Installation::suggestedFolder(folder), suggested);
}

void TestInstallation::networkVolume_data()
{
    // Each row pairs a file-system type and device with whether the volume counts as networked.
    // For NTFS the device decides: "\\server\share" is network, while a "\\?\Volume" device is
    // not.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("network");
    QTest::newRow("cifs") << QStringLiteral("cifs") << QStringLiteral("//server/share") << true;
    QTest::newRow("nfs4") << QStringLiteral("nfs4") << QStringLiteral("server:/export") << true;
    QTest::newRow("sshfs") << QStringLiteral("fuse.sshfs") << QStringLiteral("user@host:") << true;
    QTest::newRow("ext4") << QStringLiteral("ext4") << QStringLiteral("/dev/sda1") << false;
    QTest::newRow("tmpfs") << QStringLiteral("tmpfs") << QStringLiteral("tmpfs") << false;
    QTest::newRow("windows share") << QStringLiteral("NTFS") << QStringLiteral("\\\\server\\share") << true;
    QTest::newRow("windows disk") << QStringLiteral("NTFS") << QStringLiteral("\\\\?\\Volume{1234}\\") << false;
}

void TestInstallation::networkVolume()
{
    QFETCH(QString, type);
    QFETCH(QString, device);
    QFETCH(bool, network);
    QCOMPARE(Volumes::isNetwork(type, device), network);
}

void TestInstallation::unattended_data()
{
    // Each row gives a setup.lst (empty for none), the arguments after "install", the exit code
    // and text that must appear in the output. Exit 0 needs every file copied; a refusal, a failed
    // copy or a missing list give 1; "--target" without a folder gives 2.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("printed");

    // A relative target; the test sets the current folder to the fixture's folder, so it resolves
    // to the fixture's school/tessarin.
    const QStringList target{QStringLiteral("--target"), QStringLiteral("school/tessarin")};
    QTest::newRow("all copied") << QByteArray("master\r\nquestns\\geo.que\r\n") << target << 0
                                << QStringList{QStringLiteral("[1/2] copied master"),
                                               QStringLiteral("[2/2] copied questns\\geo.que -> "),
                                               QStringLiteral("Copied 2 of 2 files"),
                                               QStringLiteral("0 failed, 0 refused")};
    QTest::newRow("refused") << QByteArray("..\\master\r\nquestns\\geo.que\r\n") << target << 1
                             << QStringList{QStringLiteral("[1/2] REFUSED \"..\\master\""),
                                            QStringLiteral("Copied 1 of 2 files"),
                                            QStringLiteral("0 failed, 1 refused")};
    // student is listed, but the fixture made only master and geo.que, so entry 1 fails.
    QTest::newRow("missing file") << QByteArray("student\r\nmaster\r\n") << target << 1
                                  << QStringList{QStringLiteral("[1/2] FAILED "), QStringLiteral("1 failed")};
    QTest::newRow("no list") << QByteArray() << target << 1 << QStringList{QStringLiteral("setup.lst")};
    QTest::newRow("no folder") << QByteArray("master\r\n") << QStringList{QStringLiteral("--target")} << 2
                               << QStringList{QStringLiteral("--target")};
}

void TestInstallation::unattended()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, printed);

    InstallFixture fx;
    fx.makeDistribution({QStringLiteral("master"), QStringLiteral("questns/geo.que")});
    if (list.isEmpty())
        QFile::remove(fx.source() + QStringLiteral("/setup.lst"));
    else
        fx.writeList(list);
    // wanted must accept each row's arguments, including "--target" without a folder.
    QVERIFY(Unattended::wanted(QStringList{QStringLiteral("install")} + arguments));

    const QString before = QDir::currentPath();
    // The current folder is changed so the relative target lands in the temporary folder. It is
    // restored before any check, since a failing QVERIFY returns at once.
    QDir::setCurrent(fx.dir.path());
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const int code = Unattended::run(fx.source(), QStringList{QStringLiteral("install")} + arguments, out, err);
    QDir::setCurrent(before);
    out.flush();
    err.flush();
    QCOMPARE(code, exitCode);
    for (const QString &text : printed)
        QVERIFY2((outText + errText).contains(text), qPrintable(outText + errText));
    // When everything was copied, geo.que moved from questns into questions with its contents.
    if (exitCode == 0)
        QCOMPARE(bytesOf(fx.installed(QStringLiteral("questions/geo.que"))), QByteArray("questns/geo.que"));
}

// Runs the private slots in declaration order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
