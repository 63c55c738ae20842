/*
 * Checks QuestionCatalog against real files in a throwaway installation. Each test writes question
 * files and picture folders under questions/, builds a catalog on the installation path, and then
 * inspects both the returned results and the files left on disk. The tests cover listing,
 * deletion, copying a topic into a game slot, converting the old layout and importing from
 * elsewhere, plus the pure reselect rule. questionFile produces the current seven-line layout.
 * makeOld marks a file as old layout by its modification time alone, and the import test shows
 * needsConversion going by that time even for current-layout content.
 */
#include "ansitext.h"
#include "questioncatalog.h"
#include "testfiles.h"
#include "testinstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A question file in the current layout with count questions.
QByteArray questionFile(const QString &title, int count)
{
    // One title line comes first, then seven lines per question: the question, the correct answer,
    // two wrong answers, two empty markers and the picture name. Two questions therefore give 15
    // lines.
    QStringList lines{title};
    for (int q = 1; q <= count; ++q)
        lines << QStringLiteral("Question %1").arg(q) << "right" << "wrong 1" << "wrong 2" << "*****" << "*****"
              << "blank_picture";
    // Lines are joined with CR LF, which the LF-only test replaces and the torn-file test chops
    // by.
    return AnsiText::joinLines(lines);
}

// Gives the file an early modification time without changing its bytes. Append mode opens it
// without truncating, and setFileTime needs an open file. QVERIFY returns only from this helper,
// so a failure here is logged while the calling test carries on.
void makeOld(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.setFileTime(QDateTime(QDate(2005, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
}

class Installation : public TestInstallation
{
public:
    // Returns a path inside the installation's questions folder. The default empty name yields the
    // folder itself, with a trailing slash.
    QString questions(const QString &name = {}) const { return filePath(QStringLiteral("questions/") + name); }
};

}  // namespace

class TestQuestionCatalog : public QObject
{
    Q_OBJECT

private slots:
    void categoriesByCharacterCode();
    void reselection_data();
    void reselection();
    void deleteTakesPicturesAndFolder();
    void deleteKeepsAFolderWithOtherFiles();
    void setgametopicCopiesAndLoads();
    void setgametopicReportsDamageAndMissingSlot();
    void oldFileIsConverted();
    void importNeverOverwrites();
};

void TestQuestionCatalog::categoriesByCharacterCode()
{
    Installation inst;
    writeBytes(inst.questions("a.que"), questionFile("banana", 1));
    writeBytes(inst.questions("b.que"), questionFile("Zebra", 1));
    writeBytes(inst.questions("c.que"), questionFile("Apple", 2));
    // The upper-case extension is listed too, so matching the extension ignores case.
    writeBytes(inst.questions("d.QUE"), questionFile("Apple", 3));
    // Neither the empty .que file nor the .txt file appears in the result.
    writeBytes(inst.questions("empty.que"), {});
    writeBytes(inst.questions("other.txt"), questionFile("Aardvark", 1));
    QuestionCatalog catalog(inst.path());
    QCOMPARE(catalog.update(), 0);
    QStringList titles;
    for (const TitleEntry &entry : catalog.entries())
        titles << entry.title;
    // Titles are ordered by character code, not alphabetically: upper-case Z sorts before
    // lower-case b, and both equal titles are kept.
    QCOMPARE(titles, (QStringList{"Apple", "Apple", "Zebra", "banana"}));
}

void TestQuestionCatalog::reselection_data()
{
    // Each row gives the index selected before, the entry count after a change, and the index
    // reselect should choose. A count of zero yields -1, an index past the end falls to the last
    // entry (7 with 3 entries gives 2), and deleting index 1 of five selects 2.
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::newRow("first opening") << 0 << 5 << 0;
    QTest::newRow("last of five deleted") << 4 << 4 << 3;
    QTest::newRow("first of five deleted") << 0 << 4 << 0;
    QTest::newRow("fourth of five deleted") << 3 << 4 << 3;
    QTest::newRow("middle deleted, the one after next") << 1 << 4 << 2;
    QTest::newRow("only one deleted") << 0 << 0 << -1;
    QTest::newRow("many vanished") << 7 << 3 << 2;
}

void TestQuestionCatalog::reselection()
{
    QFETCH(int, previous);
    QFETCH(int, count);
    QTEST(QuestionCatalog::reselect(previous, count), "selected");
}

void TestQuestionCatalog::deleteTakesPicturesAndFolder()
{
    Installation inst;
    writeBytes(inst.questions("rock.que"), questionFile("ROCK", 1));
    const QString pictures = inst.questions("tessarinimages/rock.queimages/");
    for (const char *name : {"324112205.JPG", "a.bmp", "b.gif"})
        writeBytes(pictures + QLatin1String(name), "picture");
    QuestionCatalog catalog(inst.path());
    const QuestionCatalog::Deletion deletion = catalog.deleteFile(QStringLiteral("rock.que"));
    QVERIFY(deletion.pictureFolderExisted);
    QVERIFY(deletion.pictureFolderRemoved);
    QVERIFY(deletion.fileRemoved);
    QVERIFY(!QFileInfo::exists(pictures));
    QVERIFY(!QFileInfo::exists(inst.questions("rock.que")));
    // Only the file's own picture folder goes; the shared tessarinimages parent stays.
    QVERIFY(QFileInfo(inst.questions("tessarinimages")).isDir());

    // A file that never had pictures: nothing to remove, nothing to report.
    writeBytes(inst.questions("sea.que"), questionFile("SEA", 1));
    const QuestionCatalog::Deletion plain = catalog.deleteFile(QStringLiteral("sea.que"));
    QVERIFY(!plain.pictureFolderExisted);
    QVERIFY(plain.fileRemoved);
}

void TestQuestionCatalog::deleteKeepsAFolderWithOtherFiles()
{
    Installation inst;
    writeBytes(inst.questions("rock.que"), questionFile("ROCK", 1));
    const QString pictures = inst.questions("tessarinimages/rock.queimages/");
    writeBytes(pictures + "a.jpg", "picture");
    // a.jpg is removed but notes.png survives, so the folder is not empty and is kept, which
    // pictureFolderRemoved reports as false.
    writeBytes(pictures + "notes.png", "kept");
    QuestionCatalog catalog(inst.path());
    const QuestionCatalog::Deletion deletion = catalog.deleteFile(QStringLiteral("rock.que"));
    QVERIFY(deletion.pictureFolderExisted);
    QVERIFY(!deletion.pictureFolderRemoved);
    QVERIFY(!QFileInfo::exists(pictures + "a.jpg"));
    QVERIFY(QFileInfo::exists(pictures + "notes.png"));
}

void TestQuestionCatalog::setgametopicCopiesAndLoads()
{
    Installation inst;
    // LF-only lines are read and written back with CR LF.
    writeBytes(inst.questions("rock.que"), questionFile("ROCK", 3).replace("\r\n", "\n"));
    // reset with an empty callback prepares the slot; the missing-slot test below shows
    // setgametopic failing until reset has run.
    const GameSlot slot(inst.path(), 2);
    QVERIFY(slot.reset([] {}));
    QuestionCatalog catalog(inst.path());
    QuestionFile loaded;
    QCOMPARE(catalog.setgametopic(QStringLiteral("rock.que"), slot, &loaded).kind, QuestionCatalog::Topic::Ok);
    // topic.txt holds the CR LF form, equal to questionFile's output rather than the LF bytes on
    // disk.
    QCOMPARE(bytesOf(slot.filePath("topic.txt")), questionFile("ROCK", 3));
    QCOMPARE(loaded.title, QStringLiteral("ROCK"));
    // The out parameter receives the parsed title and one record per question.
    QCOMPARE(loaded.records.size(), 3);
    QCOMPARE(loaded.records[2].question, QStringLiteral("Question 3"));
}

void TestQuestionCatalog::setgametopicReportsDamageAndMissingSlot()
{
    Installation inst;
    QByteArray torn = questionFile("ROCK", 2);
    // Cuts the last two lines of the second question, leaving its record incomplete.
    torn.chop(QByteArray("*****\r\nblank_picture\r\n").size());
    writeBytes(inst.questions("torn.que"), torn);
    writeBytes(inst.questions("rock.que"), questionFile("ROCK", 2));
    // The slot is built before gamedata is removed, so the first setgametopic finds no slot folder
    // and reports TopicNotWritten.
    const GameSlot slot(inst.path(), 1);
    QuestionCatalog catalog(inst.path());
    QuestionFile loaded;
    // No gamedata folder yet.
    QVERIFY(QDir(inst.filePath(QStringLiteral("gamedata"))).removeRecursively());
    QCOMPARE(catalog.setgametopic(QStringLiteral("rock.que"), slot, &loaded).kind,
             QuestionCatalog::Topic::TopicNotWritten);
    // After reset the call gets past the slot and stops at the torn content.
    QVERIFY(slot.reset([] {}));
    QCOMPARE(catalog.setgametopic(QStringLiteral("torn.que"), slot, &loaded).kind, QuestionCatalog::Topic::Damaged);
    QCOMPARE(catalog.preview(QStringLiteral("torn.que")).status.kind, QuestionFileStatus::Damaged);
    // preview counts only complete records, so the torn file shows 1 of its 2 questions.
    QCOMPARE(catalog.preview(QStringLiteral("torn.que")).count, 1);
}

void TestQuestionCatalog::oldFileIsConverted()
{
    Installation inst;
    // Old layout: six lines per question, with no picture line.
    writeBytes(inst.questions("old.que"),
               AnsiText::joinLines({"OLD", "Q1", "right", "w1", "w2", "*****", "*****", "Q2", "r", "a", "b", "c", "d"}));
    makeOld(inst.questions("old.que"));
    QuestionCatalog catalog(inst.path());
    // preview reads the old layout too and counts both questions before any conversion.
    QCOMPARE(catalog.preview(QStringLiteral("old.que")).count, 2);
    QVERIFY(catalog.needsConversion(QStringLiteral("old.que")));
    QString error;
    QVERIFY2(catalog.convert(QStringLiteral("old.que"), &error), qPrintable(error));
    QVERIFY(!catalog.needsConversion(QStringLiteral("old.que")));
    // Conversion appends blank_picture to each record and creates the empty picture folder.
    QCOMPARE(bytesOf(inst.questions("old.que")),
             AnsiText::joinLines({"OLD", "Q1", "right", "w1", "w2", "*****", "*****", "blank_picture", "Q2", "r", "a",
                                  "b", "c", "d", "blank_picture"}));
    QVERIFY(QFileInfo(inst.questions("tessarinimages/old.queimages")).isDir());
}

void TestQuestionCatalog::importNeverOverwrites()
{
    Installation inst;
    QTemporaryDir elsewhere;
    writeBytes(inst.questions("ROCK.que"), questionFile("ROCK", 3));
    writeBytes(elsewhere.filePath("ROCK.que"), questionFile("OTHER ROCK", 4));
    writeBytes(elsewhere.filePath("tessarinimages/ROCK.queimages/1.JPG"), "picture");
    // Only the outside copy gets the early time; its content is already in the current layout.
    makeOld(elsewhere.filePath("ROCK.que"));
    QuestionCatalog catalog(inst.path());

    const QuestionCatalog::Import copied = catalog.importFile(elsewhere.filePath("ROCK.que"));
    QVERIFY2(copied.ok, qPrintable(copied.error));
    QCOMPARE(copied.how, QuestionCatalog::Import::Copied);
    // The name is taken and the content differs, so the copy gets " (2)" before the extension and
    // its picture folder is renamed to match.
    QCOMPARE(copied.fileName, QStringLiteral("ROCK (2).que"));
    QCOMPARE(bytesOf(inst.questions("ROCK.que")), questionFile("ROCK", 3));
    QCOMPARE(bytesOf(inst.questions("ROCK (2).que")), questionFile("OTHER ROCK", 4));
    QCOMPARE(bytesOf(inst.questions("tessarinimages/ROCK (2).queimages/1.JPG")), QByteArray("picture"));
    QVERIFY2(catalog.needsConversion(copied.fileName), "the copy keeps the date that tells its layout");

    // Taken again: the earlier copy is found, no third file.
    const QuestionCatalog::Import again = catalog.importFile(elsewhere.filePath("ROCK.que"));
    // The match is the copy with equal bytes, not ROCK.que, which has the same name but other
    // content.
    QCOMPARE(again.how, QuestionCatalog::Import::AlreadyThere);
    QCOMPARE(again.fileName, QStringLiteral("ROCK (2).que"));

    writeBytes(elsewhere.filePath("same.que"), questionFile("SAME", 3));
    writeBytes(inst.questions("same.que"), questionFile("SAME", 3));
    const QuestionCatalog::Import same = catalog.importFile(elsewhere.filePath("same.que"));
    // Same name and same bytes count as already present, so no copy is made.
    QCOMPARE(same.how, QuestionCatalog::Import::AlreadyThere);
    QCOMPARE(same.fileName, QStringLiteral("same.que"));

    // A path already inside the questions folder is taken as it is.
    const QuestionCatalog::Import inPlace = catalog.importFile(inst.questions("ROCK.que"));
    QCOMPARE(inPlace.how, QuestionCatalog::Import::InPlace);
    QCOMPARE(inPlace.fileName, QStringLiteral("ROCK.que"));
}

QTEST_GUILESS_MAIN(TestQuestionCatalog)
#include "tst_questioncatalog.moc"
