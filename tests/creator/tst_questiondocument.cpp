/*
 * Exercises QuestionDocument, the in-memory list of numbered question records that the creator
 * edits, against a throwaway CreatorInstallation folder tree for each test. Each test builds a
 * fresh document and drives it through calls such as store, newquestion, insertPicture,
 * savequestionfile and loadfile, then checks the records, the saved flag and the files on disk.
 * The addQuestion helper commits the record already in progress before filling the next one, so a
 * run of calls leaves one record per question with no empty record after them. A few data-driven
 * tests check helpers from AnsiText, QuestionText and QuestionFile directly.
 */
#include "ansitext.h"
#include "creatorinstallation.h"
#include "questiondocument.h"
#include "questiontext.h"
#include "randomsource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Answers = std::array<QString, 5>;
// Lets the five-box answer array be a QTest data column and a QFETCH target; addColumn and QFETCH
// refuse types that are not registered metatypes.
Q_DECLARE_METATYPE(Answers)

namespace {

// Fills the document the way a user would. If the current record already holds a question,
// newquestion must accept it and open a new record; store then writes the boxes into whichever
// record is current. On a fresh document the first call therefore writes into record 1, and each
// later call adds one record.
void addQuestion(QuestionDocument &doc, const QString &question, const Answers &answers = {"a", "b", "c", "", ""})
{
    // A fresh or newly opened record has an empty question, so nothing is committed the first time
    // and no empty record is left behind.
    if (!doc.currentRecord().question.isEmpty())
        QCOMPARE(doc.newquestion(doc.currentRecord().question, doc.currentRecord().answers),
                 QuestionDocument::Complete);
    doc.store(question, answers);
}

}  // namespace

class TestQuestionDocument : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOneEmptyQuestion();
    void checkvalid_data();
    void checkvalid();
    void newquestion();
    void firstAndLast();
    void deletion();
    void lowerCase();
    void saveRoundTrip();
    void saveWithoutTitleWritesNothing();
    void saveFailures();
    void loadKeepsDocumentOnFailure();
    void pictureNames();
    void classFileNameAvoidsExistingFile();
    void classFileThroughALinkIsRefused_data();
    void classFileThroughALinkIsRefused();
    void deleteRemovesTheFileLastSaved();
    void printLines();
    void unkeepableCharacters_data();
    void unkeepableCharacters();
    void savedNames_data();
    void savedNames();
    void resaveKeepsPictureWhoseSourceHasGone();
    void classSaveKeepsTheStandAloneName();
};

// A new document holds one empty record, counts as saved, and takes its list, save and class
// folders from the installation root.
void TestQuestionDocument::startsWithOneEmptyQuestion()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.current(), 1);
    QVERIFY(doc.saved);
    QCOMPARE(doc.listFolder, inst.path("questions"));
    QCOMPARE(doc.saveFolder, inst.path("questions"));
    QCOMPARE(doc.classFolder(), inst.path("commonfiles"));
}

// result is the int value of checkvalid's answer. A missing question, or fewer than three filled
// boxes, gives 1. Any three filled boxes give 0, even with the first one empty, and a single space
// counts as filled. 1 wins over 2: "nothing typed" with an empty last record still gives 1.
void TestQuestionDocument::checkvalid_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("lastStarted");
    QTest::addColumn<int>("result");
    QTest::newRow("nothing typed") << "" << Answers{} << false << 1;
    QTest::newRow("no question") << "" << Answers{"a", "b", "c", "d", "e"} << true << 1;
    QTest::newRow("two answers") << "Q" << Answers{"a", "b", "", "", ""} << true << 1;
    QTest::newRow("three answers") << "Q" << Answers{"a", "b", "c", "", ""} << true << 0;
    QTest::newRow("correct answer empty") << "Q" << Answers{"", "b", "c", "d", ""} << true << 0;
    QTest::newRow("blanks count as filled") << "Q" << Answers{" ", " ", " ", "", ""} << true << 0;
    // Valid boxes give 2 when the last stored record is still empty.
    QTest::newRow("last record not started") << "Q" << Answers{"a", "b", "c", "", ""} << false << 2;
}

void TestQuestionDocument::checkvalid()
{
    QFETCH(QString, question);
    QFETCH(Answers, answers);
    QFETCH(bool, lastStarted);
    QFETCH(int, result);
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    // Putting any question into record 1 marks the last record as started; otherwise it keeps the
    // empty question it was created with.
    if (lastStarted)
        doc.record(1).question = "stored";
    QCOMPARE(int(doc.checkvalid(question, answers)), result);
}

void TestQuestionDocument::newquestion()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    // Empty boxes are refused and no record is added.
    QCOMPARE(doc.newquestion({}, {}), QuestionDocument::Incomplete);
    QCOMPARE(doc.count(), 1);

    // The boxes of the last record count even before they were stored.
    QCOMPARE(doc.newquestion("Q1", {"a", "b", "c", "", ""}), QuestionDocument::Complete);
    QCOMPARE(doc.count(), 2);
    QCOMPARE(doc.current(), 2);
    QCOMPARE(doc.record(1).question, QString("Q1"));
    QCOMPARE(doc.record(2), QuestionRecord());

    // Record 2 is still empty: from record 1 the new question goes to it.
    doc.setCurrent(1);
    // Record 2 is the empty last record, so the move goes to it and no third record is made.
    QCOMPARE(doc.newquestion("Q1", {"a", "b", "c", "", ""}), QuestionDocument::LastIncomplete);
    QCOMPARE(doc.current(), 2);
    QCOMPARE(doc.count(), 2);
}

// On a document with a single empty record, both first and last answer StartNewFile. With three
// records, Stayed and AtLast mean the current record is already at that end; Moved means it
// changed.
void TestQuestionDocument::firstAndLast()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    QCOMPARE(doc.first(), QuestionDocument::Move::StartNewFile);
    QCOMPARE(doc.last(), QuestionDocument::Move::StartNewFile);
    addQuestion(doc, "Q1");
    addQuestion(doc, "Q2");
    addQuestion(doc, "Q3");
    QCOMPARE(doc.last(), QuestionDocument::Move::AtLast);
    QCOMPARE(doc.first(), QuestionDocument::Move::Moved);
    QCOMPARE(doc.current(), 1);
    QCOMPARE(doc.first(), QuestionDocument::Move::Stayed);
    QCOMPARE(doc.last(), QuestionDocument::Move::Moved);
    QCOMPARE(doc.current(), 3);
}

void TestQuestionDocument::deletion()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Q1");
    addQuestion(doc, "Q2");
    doc.currentRecord().picture = "2.JPG";
    addQuestion(doc, "Q3");
    // Set by hand so the test can show that deleteCurrent clears it.
    doc.saved = true;

    // In the middle: the one that followed takes its place, picture and all.
    doc.setCurrent(1);
    doc.deleteCurrent();
    QVERIFY(!doc.saved);
    QCOMPARE(doc.count(), 2);
    QCOMPARE(doc.current(), 1);
    QCOMPARE(doc.currentRecord().question, QString("Q2"));
    QCOMPARE(doc.currentRecord().picture, QString("2.JPG"));
    // At the end: the one before becomes current.
    doc.setCurrent(2);
    doc.deleteCurrent();
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.current(), 1);
    QCOMPARE(doc.currentRecord().question, QString("Q2"));
    // The only one: an empty question stays.
    doc.deleteCurrent();
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.currentRecord(), QuestionRecord());
}

void TestQuestionDocument::lowerCase()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    // toLowerCase keeps the first letter of each box in capitals and lowers the rest. Accented
    // letters are lowered too, an empty box stays empty and a box of asterisks is unchanged.
    addQuestion(doc, "WHAT IS ROME?", {"ITALY'S CAPITAL", "a", "", "Ñandú ÉTÉ", "*****"});
    doc.saved = true;
    doc.toLowerCase();
    QVERIFY(!doc.saved);
    QCOMPARE(doc.record(1).question, QString("What is rome?"));
    QCOMPARE(doc.record(1).answers, (Answers{"Italy's capital", "a", "", "Ñandú été", "*****"}));
}

void TestQuestionDocument::saveRoundTrip()
{
    CreatorInstallation inst;
    QTemporaryDir pics;
    const QString picture = pics.filePath("eiffel.jpg");
    // The picture's bytes are never decoded; the save only copies the file.
    AnsiText::saveAtomically(picture, "not really a jpeg");

    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Q1", {"right", "", "w2", "", "w4"});
    // The timestamp fixes the picture's name, which is checked after the save as 324112205.JPG.
    doc.insertPicture(picture, QDateTime(QDate(2026, 3, 24), QTime(23, 22, 5)));
    doc.setPictureDescription("The tower at night");
    addQuestion(doc, "Q2", {"x", "y", "z", "", ""});
    addQuestion(doc, "Q3");
    doc.record(2).question.clear();  // an emptied record in the middle stays
    // The boxes of the last record are committed again and an empty fourth record is appended,
    // which is why the count is 4 before the save.
    QCOMPARE(doc.newquestion("Q3", {"a", "b", "c", "", ""}), QuestionDocument::Complete);
    QCOMPARE(doc.count(), 4);  // the trailing empty record is dropped at the save

    const QString folder = inst.path("questions");
    // After a successful save, record 1's empty boxes read back as ***** in memory as well. The
    // title is stored in upper case, and an emptied record is kept but written with blank_picture
    // as its picture entry.
    QCOMPARE(doc.savequestionfile(folder, "history.que", "Roman history"), QuestionDocument::SaveResult::Written);
    QVERIFY(doc.saved);
    QCOMPARE(doc.count(), 3);
    QCOMPARE(doc.current(), 3);
    QCOMPARE(doc.record(1).answers[1], QString("*****"));

    QuestionFileStatus status;
    const QuestionFile read = QuestionFile::read(QDir(folder).filePath("history.que"), &status);
    QVERIFY(status.ok());
    QCOMPARE(read.title, QString("ROMAN HISTORY"));
    QCOMPARE(read.records.size(), 3);
    QCOMPARE(read.records[0].answers, (Answers{"right", "*****", "w2", "*****", "w4"}));
    QCOMPARE(read.records[0].picture, QString("324112205.JPG"));
    QCOMPARE(read.records[1].question, QString());
    QCOMPARE(read.records[1].picture, QString("blank_picture"));
    QVERIFY(QFile::exists(QDir(folder).filePath("tessarinimages/history.queimages/324112205.JPG")));
    // The picture's description lies beside it; the question file is as before.
    QFile description(QDir(folder).filePath("tessarinimages/history.queimages/324112205.JPG.txt"));
    QVERIFY(description.open(QIODevice::ReadOnly));
    QCOMPARE(description.readAll(), QByteArray("The tower at night\n"));
    QFile questions(QDir(folder).filePath("history.que"));
    QVERIFY(questions.open(QIODevice::ReadOnly));
    QVERIFY(!questions.readAll().contains("tower"));

    // Reopened, the picture is shown from the picture folder.
    QuestionDocument again(inst.dir.path());
    // The name is given in capitals, yet loading succeeds and currentFileName takes the file's
    // name in lower case, as it was saved.
    QCOMPARE(again.loadfile(folder, "HISTORY.QUE", QuestionFile::Layout::Current),
             QuestionDocument::LoadResult::Loaded);
    QCOMPARE(again.title, QString("ROMAN HISTORY"));
    QCOMPARE(again.count(), 3);
    QCOMPARE(again.currentFileName, QString("history.que"));
    QCOMPARE(QFileInfo(again.picturePath(1)).canonicalFilePath(),
             QFileInfo(QDir(folder).filePath("tessarinimages/history.queimages/324112205.JPG")).canonicalFilePath());
    // Record 2 has no picture, so picturePath returns an empty string rather than a path to
    // blank_picture.
    QVERIFY(again.picturePath(2).isEmpty());
    QCOMPARE(again.record(1).pictureDescription, QString("The tower at night"));
}

void TestQuestionDocument::saveWithoutTitleWritesNothing()
{
    CreatorInstallation inst;
    QTemporaryDir pics;
    AnsiText::saveAtomically(pics.filePath("a.bmp"), "x");
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Q1");
    doc.insertPicture(pics.filePath("a.bmp"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    // An empty title stops the save before anything is written, not even the picture folder. It is
    // not counted as a failed save, so lastSaveSucceeded stays true while saved stays false.
    QCOMPARE(doc.savequestionfile(inst.path("questions"), "x.que", ""), QuestionDocument::SaveResult::NoTitle);
    QVERIFY(!doc.saved);
    QVERIFY(doc.lastSaveSucceeded);
    QCOMPARE(QDir(inst.path("questions")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestQuestionDocument::saveFailures()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Q1");
    // The folder does not exist, so nothing is attempted: NoPath, and lastSaveSucceeded turns
    // false.
    QCOMPARE(doc.savequestionfile(inst.path("nowhere"), "x.que", "T"), QuestionDocument::SaveResult::NoPath);
    QVERIFY(!doc.saved);
    QVERIFY(!doc.lastSaveSucceeded);
    // A folder in place of the file: the location cannot be written.
    QDir(inst.path("questions")).mkpath("taken.que");
    QCOMPARE(doc.savequestionfile(inst.path("questions"), "taken.que", "T"),
             QuestionDocument::SaveResult::NotWritable);
    QVERIFY(!doc.lastSaveSucceeded);
    // A later good save sets lastSaveSucceeded back to true.
    QCOMPARE(doc.savequestionfile(inst.path("questions"), "good.que", "T"), QuestionDocument::SaveResult::Written);
    QVERIFY(doc.lastSaveSucceeded);
}

void TestQuestionDocument::loadKeepsDocumentOnFailure()
{
    CreatorInstallation inst;
    const QString folder = inst.path("questions");
    // Only two answer lines follow the question, so the file is cut short and loads as Damaged.
    AnsiText::saveAtomically(QDir(folder).filePath("cut.que"), "TITLE\r\nQ\r\na\r\nb\r\n");
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Mine");
    doc.title = "MINE";
    doc.saved = false;
    // Neither a damaged nor a missing file touches the document: the title, the records and the
    // unsaved flag all stay as they were.
    QCOMPARE(doc.loadfile(folder, "cut.que", QuestionFile::Layout::Current), QuestionDocument::LoadResult::Damaged);
    QCOMPARE(doc.loadfile(folder, "gone.que", QuestionFile::Layout::Current), QuestionDocument::LoadResult::Missing);
    QCOMPARE(doc.title, QString("MINE"));
    QCOMPARE(doc.record(1).question, QString("Mine"));
    QVERIFY(!doc.saved);

    // A title-only file opens with one empty question; the old layout has no picture lines.
    AnsiText::saveAtomically(QDir(folder).filePath("old.que"), "OLD\r\nQ\r\na\r\nb\r\nc\r\nd\r\ne\r\n");
    // A successful load replaces the whole document and marks it saved.
    QCOMPARE(doc.loadfile(folder, "old.que", QuestionFile::Layout::Old), QuestionDocument::LoadResult::Loaded);
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.record(1).answers[4], QString("e"));
    QVERIFY(!doc.record(1).hasPicture());
    QVERIFY(doc.saved);
}

void TestQuestionDocument::pictureNames()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    const QDateTime when(QDate(2026, 3, 24), QTime(23, 22, 5));
    // The expected names follow the date and time given: month and day unpadded, then the hour on
    // a 12-hour clock, minute and second, with the source's extension in upper case. For example,
    // 24 March at 23:22:05 gives 3, 24, 11, 22, 05, and 1 December at 00:05:09 gives 12, 1, 12,
    // 05, 09.
    QCOMPARE(doc.uniquePictureName(when, "/pics/eiffel.jpg"), QString("324112205.JPG"));
    QCOMPARE(doc.uniquePictureName(QDateTime(QDate(2026, 12, 1), QTime(0, 5, 9)), "/p/x.Gif"),
             QString("121120509.GIF"));
    // A source without an extension gives a bare name with no dot.
    QCOMPARE(doc.uniquePictureName(when, "/pics/noextension"), QString("324112205"));

    // A second picture in the same second gets the next free number, also
    // past a picture already in the picture folder.
    addQuestion(doc, "Q1");
    // The sources under /pics need not exist. insertPicture only records the name and the source;
    // copying waits for the save.
    doc.insertPicture("/pics/a.jpg", when);
    addQuestion(doc, "Q2");
    doc.pictureFolder = inst.path("questions/tessarinimages/x.queimages");
    QDir().mkpath(doc.pictureFolder);
    // The file on disk is named in lower case, yet it still blocks 324112206.JPG. The name 205 is
    // already taken by record 1 in memory, so record 2 gets 207.
    AnsiText::saveAtomically(QDir(doc.pictureFolder).filePath("324112206.jpg"), "x");
    doc.insertPicture("/pics/b.JPG", when);
    QCOMPARE(doc.record(1).picture, QString("324112205.JPG"));
    QCOMPARE(doc.record(2).picture, QString("324112207.JPG"));
    QCOMPARE(doc.record(2).pictureSource, QString("/pics/b.JPG"));
}

void TestQuestionDocument::classFileNameAvoidsExistingFile()
{
    CreatorInstallation inst;
    AnsiText::saveAtomically(inst.path("commonfiles/000000.que"), "TAKEN\r\n");
    RandomSource random;
    // The first six draws give 000000.que, which already exists in commonfiles, so the next six
    // draws are used and give 444444.que.
    random.useSequence({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    QuestionDocument doc(inst.dir.path());
    QCOMPARE(doc.classFileName(random), QString("444444.que"));
    // Later saves of the run keep the first name.
    random.useSequence({0.9});
    QCOMPARE(doc.classFileName(random), QString("444444.que"));
}

void TestQuestionDocument::deleteRemovesTheFileLastSaved()
{
    CreatorInstallation inst;
    QTemporaryDir elsewhere;
    const QString folder = inst.path("questions");
    AnsiText::saveAtomically(QDir(folder).filePath("same.que"), "OPENED\r\n");
    QuestionDocument doc(inst.dir.path());
    // With no file opened or saved, there is nothing to delete and deleteFile returns false.
    QVERIFY(!doc.deleteFile());  // nothing opened or saved yet
    QCOMPARE(doc.loadfile(folder, "same.que", QuestionFile::Layout::Current), QuestionDocument::LoadResult::Loaded);
    addQuestion(doc, "Q1");
    // Saving under the same name in another folder makes that copy the file the document refers
    // to.
    QCOMPARE(doc.savequestionfile(elsewhere.path(), "same.que", "T"), QuestionDocument::SaveResult::Written);
    // Only the copy saved last is removed. The file that was opened stays, and afterwards the
    // document refers to no file.
    QVERIFY(doc.deleteFile());
    QVERIFY(!QFile::exists(elsewhere.filePath("same.que")));
    QVERIFY(QFile::exists(QDir(folder).filePath("same.que")));
    QVERIFY(doc.filePath().isEmpty());
}

// Each page starts with 4 header lines (3 on later pages) and each record takes 9 lines. With the
// 58-line page that the test's own comment gives, 4 + 6 × 9 = 58, so the seventh record opens page
// 2 at index 58.
void TestQuestionDocument::printLines()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    doc.title = "T";
    for (int i = 1; i <= 7; ++i)
        addQuestion(doc, QString("Q%1").arg(i), {"right", "*****", "w", "", "*****"});
    const QList<QuestionDocument::PrintLine> lines = doc.printLines();
    using L = QuestionDocument::PrintLine;
    // The two numbers in each PrintLine are compared as they are. Only the first line of a new
    // page has newPage set, and the first page has no such line.
    QCOMPARE(lines[0], (L{false, 12, 95, "Page  1"}));
    QCOMPARE(lines[1], (L{false, 14, 0, "T"}));
    QCOMPARE(lines[4].text, QString(" 1)   Q1"));
    QCOMPARE(lines[5].text, QString("            A) right"));
    QCOMPARE(lines[6].text, QString("     "));
    QCOMPARE(lines[7].text, QString("            C) w"));
    QCOMPARE(lines[11].text, QString(42, u'_'));
    // Six records fill a page of 58 lines: the seventh starts page 2, and
    // no empty numbered page follows the last record.
    QCOMPARE(lines.size(), 4 + 6 * 9 + 3 + 9);
    QCOMPARE(lines[4 + 6 * 9], (L{true, 12, 100, " 2"}));
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const L &l) { return l.newPage; }), 1);
}

void TestQuestionDocument::classFileThroughALinkIsRefused_data()
{
    // What a student made in commonfiles, leading into questions.
    QTest::addColumn<QString>("link");
    // The rows put a link from commonfiles into the questions folder at the class file itself, at
    // its picture root or at its picture folder. Any of the three must make classFileIsReal false;
    // with no link it is true.
    QTest::newRow("no link") << QString();
    QTest::newRow("class file") << "commonfiles/111111.que";
    QTest::newRow("class pictures") << "commonfiles/tessarinimages";
    QTest::newRow("picture folder") << "commonfiles/tessarinimages/111111.queimages";
}

void TestQuestionDocument::classFileThroughALinkIsRefused()
{
    QFETCH(QString, link);
    CreatorInstallation inst;
    if (!link.isEmpty()) {
        QDir().mkpath(QFileInfo(inst.path(link)).path());
        // The link's parent folders are created first so that QFile::link can place it; the test
        // fails if the link cannot be made.
        QVERIFY(QFile::link(inst.path("questions"), inst.path(link)));
    }
    const QuestionDocument doc(inst.dir.path());
    QCOMPARE(doc.classFileIsReal("111111.que"), link.isEmpty());
}

// Defined before the slots below; they are still run, since moc lists every slot declared in the
// class.
QTEST_GUILESS_MAIN(TestQuestionDocument)
#include "tst_questiondocument.moc"

void TestQuestionDocument::unkeepableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    // Any script and any sign is kept; only what would change the file's lines is not.
    QTest::newRow("western") << QString("Caf\u00e9 \u00bd \u20ac \u2013 \u00df") << QString();
    QTest::newRow("polish") << QString("\u0179r\u00f3d\u0142o") << QString();
    QTest::newRow("greek") << QString("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1") << QString();
    QTest::newRow("cyrillic") << QString("\u041f\u0440\u0438\u0432\u0435\u0442") << QString();
    QTest::newRow("chinese") << QString("\u4e2d\u6587") << QString();
    QTest::newRow("maths") << QString("\u03c0 \u221a2 \u2264 \u2265 \u2260 \u221e \u0394") << QString();
    QTest::newRow("beyond the basic plane") << QString("ok \U0001F600") << QString();
    QTest::newRow("tab") << QString("a\tb") << QString();
    QTest::newRow("line break") << QString("two\nlines") << QString("\n");
    QTest::newRow("carriage return") << QString("two\rlines") << QString("\r");
    // A lone high surrogate cannot be encoded, so it is returned on its own.
    QTest::newRow("half a surrogate pair") << QString("ok ") + QChar(0xD83D) << QString(QChar(0xD83D));
}

void TestQuestionDocument::unkeepableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, refused);
    QCOMPARE(AnsiText::firstUnwritable(text), refused);
    // The hint shown to the user must name the refused character itself.
    if (!refused.isEmpty())
        QVERIFY(QuestionText::unkeepableHint(refused).contains(refused));
}

void TestQuestionDocument::savedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // No extension or a trailing dot gets .que. An existing .que in any case, or any other
    // extension, is left as typed.
    QTest::newRow("no extension") << "myquiz" << "myquiz.que";
    QTest::newRow("trailing dot") << "myquiz." << "myquiz.que";
    QTest::newRow("question file") << "myquiz.que" << "myquiz.que";
    QTest::newRow("upper case") << "MYQUIZ.QUE" << "MYQUIZ.QUE";
    QTest::newRow("other extension kept") << "notes.txt" << "notes.txt";
}

void TestQuestionDocument::savedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(QuestionFile::withQueExtension(typed), saved);
}

void TestQuestionDocument::resaveKeepsPictureWhoseSourceHasGone()
{
    CreatorInstallation inst;
    QTemporaryDir stick;
    const QString flag = QDir(stick.path()).filePath("flag.png");
    AnsiText::saveAtomically(flag, "flag picture");
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Which flag?");
    // The two pictures are one second apart, so they are named 324112205.PNG and 324112206.PNG.
    doc.insertPicture(flag, QDateTime(QDate(2024, 3, 24), QTime(23, 22, 5)));
    addQuestion(doc, "Never copied");
    const QString lost = QDir(stick.path()).filePath("lost.png");
    AnsiText::saveAtomically(lost, "lost picture");
    doc.insertPicture(lost, QDateTime(QDate(2024, 3, 24), QTime(23, 22, 6)));
    // The second source disappears before any save, so its copy can never be made.
    QFile::remove(lost);

    QStringList failed;
    QCOMPARE(doc.savequestionfile(inst.path("questions"), "flags.que", "flags", nullptr, &failed),
             QuestionDocument::SaveResult::Written);
    // The save still reports Written; pictures that could not be copied are listed by name in
    // failed instead of failing the save.
    QCOMPARE(failed, QStringList({"324112206.PNG"}));
    const QString copy = inst.path("questions/tessarinimages/flags.queimages/324112205.PNG");
    QVERIFY(QFileInfo(copy).isFile());

    // The stick is gone: the re-save keeps the copy and reports nothing for it.
    stick.remove();
    doc.setCurrent(1);
    doc.currentRecord().question = "Which flag is shown?";
    QCOMPARE(doc.savequestionfile(inst.path("questions"), "flags.que", "flags", nullptr, &failed),
             QuestionDocument::SaveResult::Written);
    // After the re-save, failed holds just the lost picture. The picture already in the picture
    // folder is neither reported nor overwritten, and picturePath now points to that copy.
    QCOMPARE(failed, QStringList({"324112206.PNG"}));
    QVERIFY(QFileInfo(copy).isFile());
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("flag picture"));
    QCOMPARE(doc.picturePath(1), copy);
}

void TestQuestionDocument::classSaveKeepsTheStandAloneName()
{
    CreatorInstallation inst;
    QuestionDocument doc(inst.dir.path());
    addQuestion(doc, "Q1");
    // Set by hand to stand in for a name the user chose earlier.
    doc.currentFileName = "mine.que";
    // A save into the class folder under a generated six-digit name leaves currentFileName
    // unchanged, so later plain saves still use mine.que.
    QCOMPARE(doc.savequestionfile(inst.path("commonfiles"), "123456.que", "class"),
             QuestionDocument::SaveResult::Written);
    QCOMPARE(doc.currentFileName, QString("mine.que"));
}
