/*
 * Checks Paths' case-insensitive folder lookup and its file-name guards. resolve and the named
 * folder helpers return an existing folder with the case it has on disk, and the canonical
 * spelling when it does not exist. ensureFolder reuses existing parts and creates the rest.
 * isBareFileName accepts only a plain name, with no folder part, drive, control character or
 * reserved device name. picturePath gives an empty path for such rejected names and for
 * blank_picture, and otherwise finds the picture in the folder with its case on disk.
 */
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void foldersMatchWithoutCase();
    void ensureFolderCreatesCanonicalName();
    void bareFileName_data();
    void bareFileName();
    void pictureFolder();
    void picturePath_data();
    void picturePath();
};

void TestPaths::foldersMatchWithoutCase()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("CommonFiles/TessarinImages"));
    // Asked for in lower case, the lookup still returns the spelling on disk, CommonFiles.
    QCOMPARE(Paths::commonFilesFolder(dir.path()), dir.filePath("CommonFiles"));
    QCOMPARE(Paths::resolve(dir.path(), {"commonfiles", "tessarinimages"}), dir.filePath("CommonFiles/TessarinImages"));
    // A folder that does not exist keeps the canonical name.
    QCOMPARE(Paths::questionsFolder(dir.path()), dir.filePath("questions"));
}

void TestPaths::ensureFolderCreatesCanonicalName()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("GameData"));
    // GameData already exists, so it is reused as spelled on disk. Only game2 is created, in the
    // spelling asked for.
    const QString slot = Paths::ensureFolder(dir.path(), {"gamedata", "game2"});
    QCOMPARE(slot, dir.filePath("GameData/game2"));
    QVERIFY(QFileInfo(slot).isDir());
}

void TestPaths::bareFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");
    QTest::newRow("picture") << "324112205.JPG" << true;
    QTest::newRow("blank inside") << "my picture.gif" << true;
    // Empty names, dot names and names made only of dots and blanks are refused along with path
    // forms.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent path") << "../secret.txt" << false;
    QTest::newRow("backslash") << "..\\secret.txt" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:boot.ini" << false;
    QTest::newRow("control character") << "a\tb.gif" << false;
    QTest::newRow("dots and blanks") << ". ." << false;
    // Device names are refused whatever their case, even with an extension or a blank before the
    // dot. Longer words such as console, port number 10 and a device name used as the extension
    // are allowed.
    QTest::newRow("device") << "CON" << false;
    QTest::newRow("device lower case") << "nul" << false;
    QTest::newRow("device with extension") << "aux.jpg" << false;
    QTest::newRow("device with blank") << "COM1 .gif" << false;
    QTest::newRow("printer port") << "lpt9.bmp" << false;
    QTest::newRow("device console") << "CONOUT$" << false;
    QTest::newRow("device word inside") << "console.jpg" << true;
    QTest::newRow("port ten") << "com10.gif" << true;
    QTest::newRow("device after dot") << "picture.con" << true;
}

void TestPaths::bareFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(Paths::isBareFileName(name), bare);
}

void TestPaths::pictureFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("questions/TessarinImages/history.queimages"));
    const QString file = dir.filePath("questions/history.que");
    // The picture folder is the TessarinImages folder beside the question file, named after the
    // file with images appended.
    QCOMPARE(Paths::pictureFolder(file), dir.filePath("questions/TessarinImages/history.queimages"));
    // The two-argument form builds the same path from a folder and a file name, here for a file
    // that was never created.
    QCOMPARE(Paths::pictureFolder(dir.filePath("questions"), "new.que"),
             dir.filePath("questions/TessarinImages/new.queimages"));
}

void TestPaths::picturePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // relative to the picture folder; "-" for none
    QTest::newRow("plain") << "324112205.JPG" << "324112205.JPG";
    // MAP.GIF exists on disk, so the lower-case name resolves to the file's real spelling.
    QTest::newRow("case matched") << "map.gif" << "MAP.GIF";
    // blank_picture gives an empty path, like the names that are not bare.
    QTest::newRow("no picture") << "blank_picture" << "-";
    QTest::newRow("empty line") << "" << "-";
    QTest::newRow("folder part") << "sub/map.gif" << "-";
    QTest::newRow("parent") << ".." << "-";
    QTest::newRow("backslash") << "..\\secret.txt" << "-";
    QTest::newRow("drive") << "C:map.gif" << "-";
}

void TestPaths::picturePath()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Each row gets a fresh folder that holds only MAP.GIF.
    QTemporaryDir dir;
    QFile existing(dir.filePath("MAP.GIF"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString path = Paths::picturePath(dir.path(), name);
    QCOMPARE(path, expected == "-" ? QString() : dir.filePath(expected));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
