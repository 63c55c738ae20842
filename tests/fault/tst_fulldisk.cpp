// Saves onto a full disk: the slot files the master writes and a question
// file. The old file stays whole, no temporary file is left behind, and the
// teacher is told. Each case runs on a real full tmpfs where the test may
// mount one, and through the writer's seam everywhere.
#include "fulldisk.h"
#include "scripteddialogs.h"

#include "ansitext.h"
#include "gameslot.h"
#include "master.h"
#include "paths.h"
#include "questionfile.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Registers Kind so it can be a column in QTest data and be read back with QFETCH.
Q_DECLARE_METATYPE(FullDisk::Kind)

namespace {

// The files of a folder and its subfolders, the filler left out.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    // Hidden files are listed too, so a temporary file left next to the target still shows. Names
    // starting with "filler" are dropped because fill creates them, and the sort makes the two
    // snapshots comparable.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir()) {
            for (const QString &inner : filesIn(info.filePath()))
                files.append(info.fileName() + u'/' + inner);
        } else if (!info.fileName().startsWith(QStringLiteral("filler"))) {
            files.append(info.fileName());
        }
    }
    files.sort();
    return files;
}

// Replaces %1 with each index. For example, manyLines(2, "x %1") gives "x 0" and "x 1".
QStringList manyLines(int count, const QString &text)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(text.arg(i));
    return lines;
}

// An installation folder with its questions folder, on a disk of the row's
// kind that the test fills when it is ready.
struct FullInstallation {
    // Member order matters: dir is built first, folder comes from its path, and disk is then set
    // up on folder. Destruction runs in reverse, so the disk is unmounted before the temporary
    // directory is removed.
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("install"));
    FullDisk disk;

    explicit FullInstallation(FullDisk::Kind kind)
        : disk(folder, kind)
    {
        QDir().mkpath(QDir(folder).filePath(QStringLiteral("questions")));
    }
};

// The Mount row is added only when this machine can mount a tmpfs; the Seam row is always added.
void addKindRows(const char *what)
{
    if (FullDisk::canMount())
        QTest::newRow(qPrintable(QStringLiteral("%1 on a full tmpfs").arg(QLatin1String(what)))) << FullDisk::Kind::Mount
                                                                                                 << QString::fromLatin1(what);
    QTest::newRow(qPrintable(QStringLiteral("%1 through the seam").arg(QLatin1String(what)))) << FullDisk::Kind::Seam
                                                                                             << QString::fromLatin1(what);
}

}  // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveKeepsTheOldFile_data();
    void saveKeepsTheOldFile();
    void masterTellsTheTeacher_data();
    void masterTellsTheTeacher();
};

void TestFullDisk::initTestCase()
{
    // Set before any Master is created in this process.
    qputenv("TESSARIN_HOST_ADDRESS", "127.0.0.1");
    qputenv("TESSARIN_PORT", "41071");
    if (!FullDisk::canMount())
        qInfo("no tmpfs can be mounted here: the full disk is the writer's seam only");
}

void TestFullDisk::saveKeepsTheOldFile_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::addColumn<QString>("what");
    for (const char *what : {"general.txt", "game.txt", "speed.txt", "question file"})
        addKindRows(what);
    // MountNoInodes rows are only added where a tmpfs can be mounted.
    if (FullDisk::canMount()) {
        QTest::newRow("general.txt on a tmpfs without free files") << FullDisk::Kind::MountNoInodes
                                                                   << QStringLiteral("general.txt");
        QTest::newRow("question file on a tmpfs without free files") << FullDisk::Kind::MountNoInodes
                                                                     << QStringLiteral("question file");
    }
}

void TestFullDisk::saveKeepsTheOldFile()
{
    QFETCH(FullDisk::Kind, kind);
    QFETCH(QString, what);
    FullInstallation inst(kind);
    // A failed mount fails the row here, rather than letting the test run on an ordinary folder.
    QVERIFY(inst.disk.ready());
    const GameSlot slot(inst.folder, 1);
    // The slot's gamedata/game1 folder must exist before the first save; an empty result counts as
    // failure.
    QVERIFY(!Paths::ensureFolder(inst.folder, {QStringLiteral("gamedata"), QStringLiteral("game1")}).isEmpty());

    QString path;
    std::function<bool(int, QString *)> save;
    if (what == QStringLiteral("general.txt")) {
        path = slot.filePath(what);
        save = [&slot](int n, QString *error) {
            return slot.writeGeneral(manyLines(n, QStringLiteral("play list line %1")), error);
        };
    } else if (what == QStringLiteral("game.txt")) {
        path = slot.filePath(what);
        // Here n sets the size: 3000 repeats of "ROCK" make 12000 characters.
        save = [&slot](int n, QString *error) {
            return slot.writeAnnouncement(QStringLiteral("ROCK").repeated(n), QStringLiteral("127.0.0.1"),
                                          QStringLiteral("Smith"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), error);
        };
    } else if (what == QStringLiteral("speed.txt")) {
        path = slot.filePath(what);
        // The content of speed.txt hardly grows, so n only picks the value, 2000 before the fill
        // and 1500 after. The failure then comes from the full disk, not from a larger file.
        save = [&slot](int n, QString *error) { return slot.writeSpeed(n == 1 ? 2000 : 1500, error); };
    } else {
        path = QDir(inst.folder).filePath(QStringLiteral("questions/rocks.que"));
        save = [&path](int n, QString *error) {
            QuestionFile file;
            file.title = QStringLiteral("ROCKS");
            for (int i = 0; i < n; ++i) {
                QuestionRecord record;
                record.question = QStringLiteral("Rock %1?").arg(i);
                record.answers = {QStringLiteral("Granite"), QStringLiteral("Chalk"), QStringLiteral("Clay"), QString(),
                                  QString()};
                file.records.append(record);
            }
            return file.write(path, QuestionFile::TitleCase::Upper, error);
        };
    }

    QString error;
    // The first save, with n equal to 1 on the empty disk, must succeed; its bytes are the old
    // file that must survive.
    QVERIFY2(save(1, &error), qPrintable(error));
    const QByteArray old = bytesOf(path);
    const QStringList files = filesIn(inst.folder);
    inst.disk.fill();
    // With n equal to 3000 the save must fail and report a reason.
    QVERIFY(!save(3000, &error));
    QVERIFY(!error.isEmpty());
    // The old file is byte for byte unchanged, and no new file was left anywhere in the
    // installation.
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(filesIn(inst.folder), files);
}

void TestFullDisk::masterTellsTheTeacher_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::addColumn<QString>("what");
    addKindRows("game.txt");
    addKindRows("general.txt");
}

// The set-up writes game.txt, the start general.txt: on a full disk the
// teacher gets the game file message and the slot stays as it was.
void TestFullDisk::masterTellsTheTeacher()
{
    QFETCH(FullDisk::Kind, kind);
    QFETCH(QString, what);
    FullInstallation inst(kind);
    QVERIFY(inst.disk.ready());
    // Both slots start out reset, with an empty callback.
    for (int slot : {1, 2})
        QVERIFY(GameSlot(inst.folder, slot).reset([] {}));
    ScriptedDialogs dialogs;
    auto master = std::make_unique<Master>(MasterOptions{inst.folder});
    QVERIFY(master->load());
    // For general.txt the game is announced while the disk still has room, so game.txt is written
    // and only startagame meets the full disk.
    if (what == QStringLiteral("general.txt"))
        QVERIFY(master->announcegame(3, QStringLiteral("Smith"), GameSetup::AnswerTime::Medium));
    const QString path = GameSlot(inst.folder, 1).filePath(what);
    const QByteArray old = bytesOf(path);
    const qsizetype shown = dialogs.shown.size();
    inst.disk.fill();
    // Its result is not checked here; the single new dialog below is the evidence.
    if (what == QStringLiteral("general.txt"))
        master->startagame();
    else
        QVERIFY(!master->announcegame(3, QStringLiteral("Smith"), GameSetup::AnswerTime::Medium));
    // Exactly one new dialog, carrying the game file error text.
    QCOMPARE(dialogs.shown.size(), shown + 1);
    QCOMPARE(dialogs.shown.last().title, QStringLiteral("Game file error"));
    QVERIFY2(dialogs.shown.last().text.contains(QStringLiteral("cannot be written (")), qPrintable(dialogs.shown.last().text));
    QCOMPARE(bytesOf(path), old);
    // Master is destroyed explicitly while the folder is still full and mounted, before inst is
    // torn down.
    master.reset();
}

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
