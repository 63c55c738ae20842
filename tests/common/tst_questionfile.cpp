/*
 * Exercises QuestionFile with real files in temporary folders: each test writes the exact bytes of
 * a .que file with writeBytes, then checks what read, write, converttopicfile and the name helpers
 * make of them. A .que file is a title line followed by records of a question, five answer lines
 * and, in the current layout only, a picture line, every line ended by CR LF. The layout is judged
 * by the file's modification time, so layoutByDate sets that time on disk before asking.
 */
#include "ansitext.h"
#include "questionfile.h"
#include "randomsource.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one record's bytes: the question, the right answer, two wrong ones and two "*****" lines
// for unused answers; a null picture gives the old layout's record, which has no picture line at
// all.
QByteArray record(const char *q, const char *picture = nullptr)
{
    QByteArray bytes = QByteArray(q) + "\r\nright\r\nwrong1\r\nwrong2\r\n*****\r\n*****\r\n";
    if (picture)
        bytes += QByteArray(picture) + "\r\n";
    return bytes;
}

}  // namespace

class TestQuestionFile : public QObject
{
    Q_OBJECT

private slots:
    void layoutByDate_data();
    void layoutByDate();
    void read_data();
    void read();
    void writeThenReadIsIdentical();
    void writeFillsMarkersAndCopiesPictures();
    void converttopicfile();
    void pictureName_data();
    void pictureName();
    void classFileName();
    void titleList();
};

// The rows sit on either side of the boundary: the last second of 28 February 2006 is still the
// old layout, and midnight on 1 March 2006 is already the current one.
void TestQuestionFile::layoutByDate_data()
{
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<bool>("current");
    QTest::newRow("2005") << QDateTime(QDate(2005, 12, 31), QTime(23, 59)) << false;
    QTest::newRow("last of February 2006") << QDateTime(QDate(2006, 2, 28), QTime(23, 59, 59)) << false;
    QTest::newRow("1 March 2006") << QDateTime(QDate(2006, 3, 1), QTime(0, 0)) << true;
    QTest::newRow("2026") << QDateTime(QDate(2026, 12, 13), QTime(9, 0)) << true;
}

void TestQuestionFile::layoutByDate()
{
    QFETCH(QDateTime, modified);
    QFETCH(bool, current);
    // The same date must give the same answer whether asked directly or through the modification
    // time that filehaspictures reads from the file on disk.
    QCOMPARE(QuestionFile::hasPicturesByDate(modified), current);

    QTemporaryDir dir;
    const QString path = dir.filePath("f.que");
    writeBytes(path, "T\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // setFileTime needs the file open, hence the ReadWrite open just before it.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(QuestionFile::filehaspictures(path), current);
}

// The layout comes from the old column, not from the file's date. A damaged file still yields the
// records read before the fault: a missing picture line and a trailing empty line each leave one
// record.
void TestQuestionFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("old");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("lastPicture");
    QTest::newRow("title only") << QByteArray("GEOGRAPHY\r\n") << false << int(QuestionFileStatus::Ok) << 0 << "";
    QTest::newRow("current") << QByteArray("T\r\n") + record("q1", "blank_picture") + record("q2", "1.GIF") << false
                             << int(QuestionFileStatus::Ok) << 2 << "1.GIF";
    // The old layout has no picture lines, yet each record read from it is expected to carry
    // "blank_picture".
    QTest::newRow("old") << QByteArray("T\r\n") + record("q1") + record("q2") << true << int(QuestionFileStatus::Ok) << 2
                         << "blank_picture";
    QTest::newRow("picture line missing") << QByteArray("T\r\n") + record("q1", "blank_picture") + record("q2") << false
                                          << int(QuestionFileStatus::Damaged) << 1 << "blank_picture";
    QTest::newRow("empty line after the last record")
        << QByteArray("T\r\n") + record("q1", "blank_picture") + "\r\n" << false << int(QuestionFileStatus::Damaged) << 1
        << "blank_picture";
    // Bytes above 0x7F in the title and the question must not make the file count as damaged.
    QTest::newRow("bytes outside ascii") << QByteArray("CAF\xc9\r\n") + record("\x80\xff", "blank_picture") << false
                                         << int(QuestionFileStatus::Ok) << 1 << "blank_picture";
}

void TestQuestionFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, old);
    QFETCH(int, kind);
    QFETCH(int, records);
    QFETCH(QString, lastPicture);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.que");
    writeBytes(path, bytes);
    QuestionFileStatus status;
    const QuestionFile file =
        QuestionFile::read(path, old ? QuestionFile::Layout::Old : QuestionFile::Layout::Current, &status);
    QCOMPARE(int(status.kind), kind);
    QCOMPARE(file.records.size(), records);
    // last() and first() must not be called on an empty list, so the record checks run only when
    // records are expected.
    if (records > 0) {
        QCOMPARE(file.records.last().picture, lastPicture);
        QCOMPARE(file.records.first().answers[0], QStringLiteral("right"));
    }
}

void TestQuestionFile::writeThenReadIsIdentical()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.que");
    // The question holds bytes above 0x7F and the compare at the end is on raw bytes, so whatever
    // conversion read applies, write with AsTyped must undo it exactly.
    const QByteArray bytes = QByteArray("SCIENCE\r\n") + record("Which gas?", "blank_picture") +
                             record("\xc9t\xe9?", "blank_picture");
    writeBytes(path, bytes);
    QuestionFileStatus status;
    QuestionFile file = QuestionFile::read(path, &status);
    QVERIFY(status.ok());
    const QString copy = dir.filePath("copy.que");
    QVERIFY(file.write(copy, QuestionFile::TitleCase::AsTyped));
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bytes);
    QuestionFile back = QuestionFile::read(copy, &status);
    QCOMPARE(back.title, file.title);
    QCOMPARE(back.records, file.records);
}

void TestQuestionFile::writeFillsMarkersAndCopiesPictures()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.gif");
    writeBytes(source, "GIF89a");
    QuestionFile file;
    file.title = "mixed Case";
    QuestionRecord withPicture;
    withPicture.question = "q";
    withPicture.answers = {"a", "b", "c", "", ""};
    withPicture.picture = "324112205.GIF";
    withPicture.pictureSource = source;
    // A copy whose picture name carries a path, used to check that write never copies it outside
    // the picture folder.
    QuestionRecord unsafe = withPicture;
    unsafe.picture = "../escape.GIF";
    file.records = {withPicture, unsafe};
    QVERIFY(QDir(dir.path()).mkpath("questions"));
    const QString path = dir.filePath("questions/new.que");
    QVERIFY(file.write(path, QuestionFile::TitleCase::Upper));

    // write changes the records it is given: the empty fourth answer is replaced by emptyAnswer in
    // the record itself, and on disk the fourth and fifth answer lines read "*****".
    QCOMPARE(file.records[0].answers[3], QuestionFile::emptyAnswer);
    const QStringList lines = AnsiText::readLines(path).lines;
    // TitleCase::Upper turns the title into capitals; the record lines below are written as typed.
    QCOMPARE(lines[0], QStringLiteral("MIXED CASE"));
    QCOMPARE(lines.mid(1, 7), (QStringList{"q", "a", "b", "c", "*****", "*****", "324112205.GIF"}));
    // Pictures go under a folder beside the .que file, named after it: questions/new.que puts them
    // in questions/tessarinimages/new.queimages/.
    QVERIFY(QFile::exists(dir.filePath("questions/tessarinimages/new.queimages/324112205.GIF")));
    // A picture name that is not a bare file name is never used as a path.
    QVERIFY(!QFile::exists(dir.filePath("questions/tessarinimages/escape.GIF")));
}

void TestQuestionFile::converttopicfile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.que");
    // converttopicfile rewrites the file in place, adding a "blank_picture" line after each record
    // and leaving every other byte as it was.
    writeBytes(path, QByteArray("OLD\r\n") + record("q1") + record("q2"));
    QVERIFY(QuestionFile::converttopicfile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("OLD\r\n") + record("q1", "blank_picture") + record("q2", "blank_picture"));
}

void TestQuestionFile::pictureName_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    // The name is month, day, hour on a 12-hour clock, then two-digit minute and second, then the
    // source's extension in capitals; month, day and hour are not padded and the year is not used:
    // 23:22:05 on 24 March gives 3, 24, 11, 22, 05, so 324112205.JPG.
    QTest::newRow("evening jpg") << QDateTime(QDate(2026, 3, 24), QTime(23, 22, 5)) << "c:/pics/cat.jpg"
                                 << "324112205.JPG";
    // Hour 0 is written as 12: 00:05:09 on 1 December gives 12, 1, 12, 05, 09.
    QTest::newRow("midnight hour is 12") << QDateTime(QDate(2026, 12, 1), QTime(0, 5, 9)) << "x.Gif" << "121120509.GIF";
    QTest::newRow("noon") << QDateTime(QDate(2026, 1, 9), QTime(12, 0, 0)) << "y.bmp" << "19120000.BMP";
}

void TestQuestionFile::pictureName()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QCOMPARE(QuestionFile::pictureName(when, source), name);
}

void TestQuestionFile::classFileName()
{
    RandomSource random;
    // useSequence fixes the random draws, so the name is the same on every run.
    random.useSequence({0.0, 0.999, 0.5, 0.11, 0.89, 0.3});
    QCOMPARE(QuestionFile::classFileName(random), QStringLiteral("084082.que"));
}

// Only .que files with a title are listed: notes.txt and the empty file are left out. ZOO coming
// before beta lower shows the sort is case-sensitive, putting capitals before small letters.
void TestQuestionFile::titleList()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("b.que"), "beta lower\r\n");
    writeBytes(dir.filePath("a.que"), "ZOO\r\n");
    writeBytes(dir.filePath("c.que"), "ANIMALS\r\n");
    writeBytes(dir.filePath("empty.que"), "");
    writeBytes(dir.filePath("notes.txt"), "AAA\r\n");
    QStringList titles;
    // ::titleList calls the free function, not this slot of the same name.
    for (const TitleEntry &entry : ::titleList(dir.path()))
        titles << entry.title;
    QCOMPARE(titles, (QStringList{"ANIMALS", "ZOO", "beta lower"}));
}

QTEST_GUILESS_MAIN(TestQuestionFile)
#include "tst_questionfile.moc"
