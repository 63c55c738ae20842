/*
 * Tests the Collector, which reads the class files in a program folder's commonfiles, checks them,
 * and gathers one title's questions into a collection. The collection can be edited and saved as a
 * question file, with the pictures copied next to it. The helpers build class files at seven lines
 * per question, a temporary Classroom folder to hold them, and byte snapshots of folders so a test
 * can compare a folder before and after. Each test builds its own Classroom and then a Collector
 * on it. A Collector reads the class files once, when it is built: files written later only show
 * in a new Collector.
 */
#include "ansitext.h"
#include "classfilecheck.h"
#include "collector.h"
#include "paths.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A class file's lines: the title, then per question its seven lines.
QByteArray classFile(const QString &title, const QStringList &questions, const QStringList &pictures = {})
{
    // The title comes first. Each question then adds seven lines: the question, "<question>
    // right", three wrong answers with an empty fifth answer among them, and a picture name. For
    // example, classFile("T", {"Q1"}) gives eight lines.
    QStringList lines{title};
    // pictures.value falls back to blank_picture, so a pictures list shorter than the questions
    // leaves the rest without a picture.
    for (qsizetype q = 0; q < questions.size(); ++q)
        lines << questions[q] << questions[q] + QStringLiteral(" right") << QStringLiteral("wrong a")
              << QStringLiteral("wrong b") << QString() << QStringLiteral("wrong c")
              << pictures.value(q, QStringLiteral("blank_picture"));
    return AnsiText::joinLines(lines);
}

// A program folder with commonfiles and the class files' picture folders.
class Classroom
{
public:
    // commonfiles exists from the start, so a Collector built on a room with no class files still
    // finds its folder.
    Classroom() { QDir(dir.path()).mkpath(QStringLiteral("commonfiles")); }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    void file(const QString &name, const QByteArray &bytes) const { writeBytes(path("commonfiles/" + name), bytes); }
    void picture(const QString &classFile, const QString &name, const QByteArray &bytes = "picture bytes") const
    {
        // The picture folder is named after the class file's full name plus "images", for example
        // 111111.queimages for 111111.que.
        writeBytes(path("commonfiles/tessarinimages/" + classFile + "images/" + name), bytes);
    }
    // The class files in the order the file system lists them.
    QStringList listed() const
    {
        // Unsorted gives the same order the Collector meets, so tests build their expected orders
        // from this list instead of assuming alphabetical order.
        return QDir(path("commonfiles")).entryList({"*.que"}, QDir::Files, QDir::Unsorted);
    }
    // The QTemporaryDir deletes the whole room when the Classroom goes out of scope.
    QTemporaryDir dir;
};

// Every file under folder with its bytes, to see that nothing there changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files and every subfolder are included, so any file added or changed anywhere under
    // the folder makes two snapshots differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys are relative to folder, so snapshots of one folder taken at different times compare
        // directly. A file that cannot be opened is stored as "?", so its presence still counts.
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// The question texts in collection order, for comparing whole collections at once.
QStringList questionsOf(const Collector &collector)
{
    QStringList texts;
    for (const QuestionRecord &record : collector.collected())
        texts << record.question;
    return texts;
}

// An AskDelete that fails the test if called, for gatherings where no class file may be reported
// as cut after its answers.
const Collector::AskDelete neverAsked = [](const QString &, const QString &) {
    // QFAIL expands to a plain return, which does not compile in a lambda returning bool, so it
    // runs inside a void lambda that is called at once.
    [] { QFAIL("no file should be reported"); }();
    return false;
};

}  // namespace

class TestCollector : public QObject
{
    Q_OBJECT

private slots:
    void checkvalid_data();
    void checkvalid();
    void validationAndCategories();
    void gatheringAddsOrReplaces();
    void gatheringAFileCutAfterItsAnswers();
    void gatheringStopsAtTheGameLimit();
    void selectionAfterDelete_data();
    void selectionAfterDelete();
    void questionListAndClicks();
    void saveRoundTripWithPictures();
    void saveFailureKeepsTheOldFile();
    void picturesOfOneNameKeepApart();
    void deleteFilesKeepsFoldersWithPictures();
    void linksFromCommonfilesLeadNowhere_data();
    void linksFromCommonfilesLeadNowhere();
    void classFilesReadOnceAndBounded();
    void emptyingFollowsNoLink();
};

// Each row gives the bytes to check, the expected verdict, the title, the number of records, and
// the last record's picture.
void TestCollector::checkvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("lastPicture");

    // one is a single complete record with picture 1.JPG; the cut rows below append a partial
    // second record to it.
    const QByteArray one = classFile("PLANTS", {"Q1"}, {"1.JPG"});
    const QByteArray two = classFile("PLANTS", {"Q1", "Q2"});
    QTest::newRow("intact") << two << int(ClassFileCheck::Intact) << "PLANTS" << 2 << "blank_picture";
    // A title with no records is Intact with zero records, while an empty byte array (the empty
    // row) is Empty.
    QTest::newRow("title only") << QByteArray("PLANTS\r\n") << int(ClassFileCheck::Intact) << "PLANTS" << 0 << "";
    QTest::newRow("no line end") << QByteArray("PLANTS") << int(ClassFileCheck::Intact) << "PLANTS" << 0 << "";
    // LF-only line ends are read like CRLF: the same single record comes back.
    QTest::newRow("line feeds only") << QByteArray(one).replace("\r\n", "\n") << int(ClassFileCheck::Intact)
                                     << "PLANTS" << 1 << "1.JPG";
    QTest::newRow("empty") << QByteArray() << int(ClassFileCheck::Empty) << "" << 0 << "";
    QTest::newRow("empty title") << QByteArray("\r\n") << int(ClassFileCheck::Intact) << "" << 0 << "";
    // Ending after a question, after four answers, or in the middle of a line is CutShort. Only
    // the complete first record is kept.
    QTest::newRow("cut after the question") << one + "Q2\r\n" << int(ClassFileCheck::CutShort) << "PLANTS" << 1
                                            << "1.JPG";
    QTest::newRow("cut after the fourth answer")
        << one + "Q2\r\na\r\nb\r\nc\r\nd\r\n" << int(ClassFileCheck::CutShort) << "PLANTS" << 1 << "1.JPG";
    QTest::newRow("cut inside a line") << one + "Q2\r\na\r\nb" << int(ClassFileCheck::CutShort) << "PLANTS" << 1
                                       << "1.JPG";
    // Ending after all five answers but with no picture line is NoPictureAtEnd, not damage. The
    // partial record is kept as a second record, with blank_picture.
    QTest::newRow("cut after the fifth answer")
        << one + "Q2\r\na\r\nb\r\nc\r\nd\r\ne\r\n" << int(ClassFileCheck::NoPictureAtEnd) << "PLANTS" << 2
        << "blank_picture";
    // A trailing empty line counts as the start of another record that is cut short.
    QTest::newRow("empty line after the last record")
        << one + "\r\n" << int(ClassFileCheck::CutShort) << "PLANTS" << 1 << "1.JPG";
}

void TestCollector::checkvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, verdict);
    QFETCH(QString, title);
    QFETCH(int, records);
    QFETCH(QString, lastPicture);
    // checkvalid works on bytes alone, with no file or folder involved.
    const ClassFileCheck check = ClassFileCheck::checkvalid(bytes);
    QCOMPARE(int(check.verdict), verdict);
    // Only CutShort counts as damaged. NoPictureAtEnd and Empty do not.
    QCOMPARE(check.damaged(), verdict == ClassFileCheck::CutShort);
    QCOMPARE(check.title, title);
    QCOMPARE(check.records.size(), records);
    if (records > 0) {
        QCOMPARE(check.records.last().picture, lastPicture);
        // classFile writes the fifth answer as an empty line, yet no checked record keeps it
        // empty.
        QCOMPARE(check.records.last().answers[4].isEmpty(), false);
    }
}

void TestCollector::validationAndCategories()
{
    Classroom room;
    // 111111 and 333333 share the title SCIENCE, and 222222 differs only in case. 444444 ends
    // after one answer of H3, so it is CutShort. 555555 is NoPictureAtEnd, and 666666 is empty.
    room.file("111111.que", classFile("SCIENCE", {"S1"}));
    room.file("222222.que", classFile("Science", {"s1"}));
    room.file("333333.que", classFile("SCIENCE", {"S2"}));
    room.file("444444.que", classFile("HISTORY", {"H1", "H2"}, {"h.JPG"}) + "H3\r\nan answer\r\n");
    room.picture("444444.que", "h.JPG");
    room.file("555555.que", classFile("MATH", {"M1"}) + "M2\r\na\r\nb\r\nc\r\nd\r\ne\r\n");
    room.file("666666.que", QByteArray());
    // A damaged file of that name was moved aside before.
    writeBytes(room.path("commonfiles/damaged/444444.que"), "older damaged file");

    Collector collector(room.dir.path());
    const QStringList listed = room.listed();
    // classFiles lists every .que in listing order, including the empty file and the damaged file
    // that checkfilevalidity moves later.
    QCOMPARE(collector.classFiles(), listed);

    // Only the file that ends inside a record's answers is damaged; it is
    // moved aside with its pictures, under a free name, nothing deleted.
    const QList<Collector::Damaged> damaged = collector.checkfilevalidity();
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(damaged[0].fileName, QStringLiteral("444444.que"));
    // The damaged file's picture folder moves with it and takes the new name, 444444-2.queimages.
    QCOMPARE(damaged[0].movedTo, room.path("commonfiles/damaged/444444-2.que"));
    QVERIFY(bytesOf(damaged[0].movedTo).startsWith("HISTORY\r\nH1\r\n"));
    QCOMPARE(bytesOf(room.path("commonfiles/damaged/444444.que")), QByteArray("older damaged file"));
    QCOMPARE(bytesOf(room.path("commonfiles/damaged/tessarinimages/444444-2.queimages/h.JPG")),
             QByteArray("picture bytes"));
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/444444.que")));
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/tessarinimages/444444.queimages")));
    // The empty file stays where it is and is not listed.
    QVERIFY(QFileInfo::exists(room.path("commonfiles/666666.que")));
    // A second check finds nothing, because the damaged file has already left commonfiles.
    QVERIFY(collector.checkfilevalidity().isEmpty());

    // Titles in listing order of their first file, case mattering.
    const QHash<QString, QString> titles{{"111111.que", "SCIENCE"},
                                         {"222222.que", "Science"},
                                         {"333333.que", "SCIENCE"},
                                         {"555555.que", "MATH"}};
    // Each title appears once, at the place of its first file in the listing, and SCIENCE and
    // Science stay apart. HISTORY left with its file and the empty file has no title, which leaves
    // three.
    QStringList expected;
    for (const QString &name : room.listed())
        if (titles.contains(name) && !expected.contains(titles[name]))
            expected << titles[name];
    QCOMPARE(collector.categories(), expected);
    // This guards against the loop silently merging titles, for example by ignoring case.
    QCOMPARE(expected.size(), 3);
}

void TestCollector::gatheringAddsOrReplaces()
{
    Classroom room;
    // The second picture climbs out with "..". The others use a backslash folder, a device name
    // and a drive prefix. The Collector turns each of them into blank_picture.
    room.file("111111.que", classFile("SCIENCE", {"S1", "S2"}, {"a.JPG", "../../../secret.txt"}));
    room.file("222222.que", classFile("SCIENCE", {"S3"}, {"sub\\b.gif"}));
    room.file("333333.que", classFile("Science", {"s1"}, {"CON.jpg"}));
    room.file("444444.que", classFile("ART", {"A1"}, {"C:a.jpg"}));
    room.picture("111111.que", "a.JPG");

    Collector collector(room.dir.path());
    // The second argument false adds to the collection. Only the two SCIENCE files count, 3
    // questions, because Science differs in case.
    Collector::Gathered gathered = collector.movefilesleft("SCIENCE", false, neverAsked);
    QCOMPARE(gathered.added, 3);
    // Files of one category in listing order, each file's questions in order.
    QStringList expected;
    for (const QString &name : room.listed()) {
        if (name == "111111.que")
            expected << "S1" << "S2";
        if (name == "222222.que")
            expected << "S3";
    }
    QCOMPARE(questionsOf(collector), expected);
    const QuestionRecord &s1 = collector.collected()[expected.indexOf("S1")];
    QCOMPARE(s1.picture, QStringLiteral("a.JPG"));
    // picturePath takes a 1-based question number and resolves the picture inside its own class
    // file's picture folder.
    QCOMPARE(collector.picturePath(expected.indexOf("S1") + 1),
             room.path("commonfiles/tessarinimages/111111.queimages/a.JPG"));
    // Picture names with a folder part are no pictures.
    QCOMPARE(collector.collected()[expected.indexOf("S2")].picture, QStringLiteral("blank_picture"));
    QCOMPARE(collector.collected()[expected.indexOf("S3")].picture, QStringLiteral("blank_picture"));

    // Adding appends after the old questions; replacing starts anew.
    collector.movefilesleft("Science", false, neverAsked);
    QCOMPARE(questionsOf(collector), expected + QStringList{"s1"});
    QCOMPARE(collector.collected().last().picture, QStringLiteral("blank_picture"));  // a device name
    collector.movefilesleft("ART", true, neverAsked);
    QCOMPARE(questionsOf(collector), QStringList{"A1"});
    QCOMPARE(collector.collected().last().picture, QStringLiteral("blank_picture"));  // a drive
    // Titles match with case, so "science" gathers nothing.
    QVERIFY(collector.movefilesleft("science", true, neverAsked).added == 0);
}

void TestCollector::gatheringAFileCutAfterItsAnswers()
{
    Classroom room;
    // No picture line after five answers: NoPictureAtEnd, which checkfilevalidity leaves in place.
    const QByteArray cut = classFile("MATH", {"M1"}) + "M2\r\na\r\nb\r\nc\r\nd\r\ne\r\n";
    room.file("555555.que", cut);
    Collector collector(room.dir.path());
    QVERIFY(collector.checkfilevalidity().isEmpty());

    // It is reported; No keeps it, and its last question joins without a picture.
    QStringList asked;
    // Gathering reports such a file through the callback, with its file name and title. Returning
    // false keeps the file unchanged, and its partial last question is still gathered.
    collector.movefilesleft("MATH", true, [&](const QString &file, const QString &title) {
        asked << file + "/" + title;
        return false;
    });
    QCOMPARE(asked, QStringList{"555555.que/MATH"});
    QCOMPARE(questionsOf(collector), (QStringList{"M1", "M2"}));
    QCOMPARE(collector.collected().last().answers[4], QStringLiteral("e"));
    QCOMPARE(collector.collected().last().picture, QStringLiteral("blank_picture"));
    QCOMPARE(bytesOf(room.path("commonfiles/555555.que")), cut);

    // Yes deletes the class file; the gathered questions stay.
    collector.movefilesleft("MATH", true, [](const QString &, const QString &) { return true; });
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/555555.que")));
    QCOMPARE(collector.count(), 2);
}

void TestCollector::gatheringStopsAtTheGameLimit()
{
    Classroom room;
    QStringList many;
    for (int q = 1; q <= 250; ++q)
        many << QStringLiteral("Q%1").arg(q);
    room.file("111111.que", classFile("BIG", many));
    Collector collector(room.dir.path());
    // The first gathering takes all 250 questions. The second stops at the limit: 250 + 50 = 300 =
    // maxQuestions, and the other 200 are left out.
    QCOMPARE(collector.movefilesleft("BIG", false, neverAsked).leftOut, 0);
    const Collector::Gathered second = collector.movefilesleft("BIG", false, neverAsked);
    QCOMPARE(second.added, 50);
    QCOMPARE(second.leftOut, 200);
    QCOMPARE(collector.count(), Collector::maxQuestions);
    // An intact class file is never offered for deletion, so it stays on disk.
    QVERIFY(QFileInfo::exists(room.path("commonfiles/111111.que")));
}

void TestCollector::selectionAfterDelete_data()
{
    // Question numbers are 1-based. After a delete, the selection is the question now at the
    // deleted place, or the new last one if the last was deleted, and 0 once the collection is
    // empty.
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("selected");
    QTest::newRow("first of three") << 1 << 3 << 1;
    QTest::newRow("middle of three") << 2 << 3 << 2;
    QTest::newRow("last of three") << 3 << 3 << 2;
    QTest::newRow("last of two") << 2 << 2 << 1;
    QTest::newRow("the only one") << 1 << 1 << 0;
}

void TestCollector::selectionAfterDelete()
{
    QFETCH(int, deleted);
    QFETCH(int, countBefore);
    QFETCH(int, selected);
    // The static rule is checked first, then the same rule through deletequestion on a real
    // collection and through current().
    QCOMPARE(Collector::selectionAfterDelete(deleted, countBefore), selected);

    Classroom room;
    QStringList questions;
    for (int q = 1; q <= countBefore; ++q)
        questions << QStringLiteral("Q%1").arg(q);
    room.file("111111.que", classFile("T", questions));
    Collector collector(room.dir.path());
    collector.movefilesleft("T", false, neverAsked);
    QCOMPARE(collector.deletequestion(deleted), selected);
    questions.removeAt(deleted - 1);
    QCOMPARE(questionsOf(collector), questions);
    QCOMPARE(collector.current(), selected);
}

void TestCollector::questionListAndClicks()
{
    Classroom room;
    room.file("111111.que", classFile("T", {"First?", "Second?"}));
    Collector collector(room.dir.path());
    collector.movefilesleft("T", false, neverAsked);
    // Each question takes six rows: " n)  " with the question, then its five answers indented nine
    // spaces. The picture line is not shown. Two questions give 12 rows, and row r belongs to
    // question r / 6 + 1.
    const QStringList rows = collector.rows();
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.mid(0, 6), (QStringList{" 1)  First?", "         First? right", "         wrong a",
                                          "         wrong b", "         ", "         wrong c"}));
    QCOMPARE(rows[6], QStringLiteral(" 2)  Second?"));
    QCOMPARE(collector.countText(), QStringLiteral(" 2 Questions"));

    // A question's picture is loaded on the first click on any of its rows.
    QVERIFY(collector.click(0));
    QVERIFY(!collector.click(5));
    QCOMPARE(collector.current(), 1);
    QVERIFY(collector.click(6));
    QCOMPARE(collector.current(), 2);
    QVERIFY(!collector.click(11));
    // Gathering again renumbers the list: the next click shows anew.
    collector.movefilesleft("T", true, neverAsked);
    // After regathering, Q2 shows again although it was the last question clicked.
    QVERIFY(collector.click(6));
}

void TestCollector::saveRoundTripWithPictures()
{
    Classroom room;
    // p2.gif's question is deleted below, and gone.bmp has no file.
    room.file("111111.que", classFile("Plants", {"P1", "P2", "P3"}, {"p1.JPG", "p2.gif", "gone.bmp"}));
    room.picture("111111.que", "p1.JPG", "first picture");
    room.picture("111111.que", "p2.gif", "second picture");
    // A link in a class picture folder must not lead a copy out of it.
    QFile outside(room.path("secret.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("secret");
    outside.close();
    room.file("222222.que", classFile("Plants", {"P4"}, {"link.jpg"}));
    QDir().mkpath(room.path("commonfiles/tessarinimages/222222.queimages"));
    // link.jpg is a symbolic link to a file outside the picture folders, so its question must get
    // no picture path and no copy.
    QVERIFY(QFile::link(room.path("secret.txt"), room.path("commonfiles/tessarinimages/222222.queimages/link.jpg")));

    Collector collector(room.dir.path());
    collector.movefilesleft("Plants", false, neverAsked);
    collector.deletequestion(questionsOf(collector).indexOf("P2") + 1);
    const int p3 = questionsOf(collector).indexOf("P3") + 1;
    // The empty answers are stored as "*****", which the saved file and the collection both show.
    collector.edit(p3, "P3 edited", {"right", "", "wrong", "", "wrong too"});
    QCOMPARE(collector.picturePath(questionsOf(collector).indexOf("P4") + 1), QString());

    const QString questions = room.path("questions");
    QDir().mkpath(questions);
    // collectionsaved is cleared so the test can see that a successful save sets it.
    collector.collectionsaved = false;
    // The second round saves over the first save's file and pictures.
    for (int round = 0; round < 2; ++round) {
        const Collector::Saved saved = collector.savequestionfile(questions, "plants.que", "Green plants");
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QVERIFY(collector.collectionsaved);
        QuestionFileStatus status;
        const QuestionFile file = QuestionFile::read(room.path("questions/plants.que"), &status);
        QVERIFY(status.ok());
        // The title is saved in upper case.
        QCOMPARE(file.title, QStringLiteral("GREEN PLANTS"));
        QCOMPARE(file.records.size(), 3);
        QCOMPARE(file.records, collector.collected());
        const QuestionRecord &edited = file.records[p3 - 1];
        QCOMPARE(edited.answers, (std::array<QString, 5>{"right", "*****", "wrong", "*****", "wrong too"}));
        // A picture name is kept in its record even when no file could be copied for it.
        QCOMPARE(edited.picture, QStringLiteral("gone.bmp"));
        // Both saves copy from the class files' picture folders.
        const QString pictures = room.path("questions/tessarinimages/plants.queimages/");
        QCOMPARE(bytesOf(pictures + "p1.JPG"), QByteArray("first picture"));
        QVERIFY(!QFileInfo::exists(pictures + "p2.gif"));
        QVERIFY(!QFileInfo::exists(pictures + "gone.bmp"));
        QVERIFY(!QFileInfo::exists(pictures + "link.jpg"));
        // The copy is changed between rounds. Round two expects the original bytes again, so each
        // save copies from the class files' folders and not from the earlier copy.
        writeBytes(pictures + "p1.JPG", "changed in between");
    }
    // The collection keeps the markers it wrote.
    QCOMPARE(collector.collected()[p3 - 1].answers[1], QStringLiteral("*****"));

    // A removed picture is written as none; the class file's picture stays.
    collector.removepicture(1);
    QVERIFY(collector.savequestionfile(questions, "plants.que", "Green plants").ok);
    QCOMPARE(QuestionFile::read(room.path("questions/plants.que"), nullptr).records[0].picture,
             QStringLiteral("blank_picture"));
    QVERIFY(QFileInfo::exists(room.path("commonfiles/tessarinimages/111111.queimages/p1.JPG")));
}

void TestCollector::saveFailureKeepsTheOldFile()
{
    Classroom room;
    room.file("111111.que", classFile("T", {"Q1"}));
    Collector collector(room.dir.path());
    collector.movefilesleft("T", false, neverAsked);
    collector.collectionsaved = false;
    // The name is taken by a folder: the write fails and nothing is replaced.
    QDir().mkpath(room.path("questions/taken.que"));
    const Collector::Saved saved = collector.savequestionfile(room.path("questions"), "taken.que", "T");
    QVERIFY(!saved.ok);
    QVERIFY(!saved.error.isEmpty());
    // A failed save leaves collectionsaved false, so the window goes on asking to save.
    QVERIFY(!collector.collectionsaved);
    QVERIFY(QFileInfo(room.path("questions/taken.que")).isDir());
}

void TestCollector::picturesOfOneNameKeepApart()
{
    // Two students inserted a picture in the same second: one name, two pictures.
    Classroom room;
    // Q1 and Q2 share one picture from 111111. Q3's picture in 222222 has a name that differs only
    // in case.
    room.file("111111.que", classFile("T", {"Q1", "Q2"}, {"324112205.JPG", "324112205.JPG"}));
    room.file("222222.que", classFile("T", {"Q3"}, {"324112205.jpg"}));
    room.picture("111111.que", "324112205.JPG", "first student");
    room.picture("222222.que", "324112205.jpg", "second student");
    Collector collector(room.dir.path());
    collector.movefilesleft("T", false, neverAsked);
    QDir().mkpath(room.path("questions"));
    QVERIFY(collector.savequestionfile(room.path("questions"), "t.que", "T").ok);

    const QuestionFile file = QuestionFile::read(room.path("questions/t.que"), nullptr);
    QHash<QString, QString> pictureOf;
    for (const QuestionRecord &record : file.records)
        pictureOf[record.question] = record.picture;
    QCOMPARE(pictureOf["Q1"], QStringLiteral("324112205.JPG"));
    // Two questions from the same class file and the same name share one saved picture.
    QCOMPARE(pictureOf["Q2"], pictureOf["Q1"]);
    const QString second = pictureOf["Q3"];
    // The second student's picture gets a name that differs even without case, so both files
    // survive in one folder where case is ignored.
    QVERIFY(second.compare(pictureOf["Q1"], Qt::CaseInsensitive) != 0);
    const QString pictures = room.path("questions/tessarinimages/t.queimages/");
    QCOMPARE(bytesOf(pictures + pictureOf["Q1"]), QByteArray("first student"));
    QCOMPARE(bytesOf(pictures + second), QByteArray("second student"));
}

void TestCollector::deleteFilesKeepsFoldersWithPictures()
{
    Classroom room;
    // 111111's picture folder holds a picture, and 222222's picture folder is empty. 333333 has
    // the title "t" and 444444 has "U", so neither matches T.
    room.file("111111.que", classFile("T", {"Q1"}, {"a.JPG"}));
    room.picture("111111.que", "a.JPG");
    room.file("222222.que", classFile("T", {"Q2"}));
    QDir().mkpath(room.path("commonfiles/tessarinimages/222222.queimages"));
    room.file("333333.que", classFile("t", {"Q3"}));
    room.file("444444.que", classFile("U", {"Q4"}));

    Collector collector(room.dir.path());
    collector.movefilesleft("T", false, neverAsked);
    int notices = 0;
    // The callback counts two notices for the two T files deleted here.
    collector.deletecategory("T", [&] { ++notices; });
    QCOMPARE(notices, 2);
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/111111.que")));
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/222222.que")));
    QVERIFY(QFileInfo::exists(room.path("commonfiles/333333.que")));
    QVERIFY(QFileInfo::exists(room.path("commonfiles/444444.que")));
    QVERIFY(QFileInfo::exists(room.path("commonfiles/tessarinimages/111111.queimages/a.JPG")));
    // An empty picture folder is removed with its class file, while one that still holds a picture
    // is kept.
    QVERIFY(!QFileInfo::exists(room.path("commonfiles/tessarinimages/222222.queimages")));
    QStringList left = collector.categories();
    left.sort();
    QCOMPARE(left, (QStringList{"U", "t"}));

    // The gathered questions remain and still save with their pictures.
    QCOMPARE(questionsOf(collector).size(), 2);
    QDir().mkpath(room.path("questions"));
    // The kept folder still supplies a.JPG to the save after its class file is gone.
    QVERIFY(collector.savequestionfile(room.path("questions"), "t.que", "T").ok);
    QCOMPARE(bytesOf(room.path("questions/tessarinimages/t.queimages/a.JPG")), QByteArray("picture bytes"));
}



void TestCollector::linksFromCommonfilesLeadNowhere_data()
{
    // A student makes link (in commonfiles, which students write) lead to
    // target in the teachers' questions folder.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    // damaged is a link, so a damaged file's move would land in questions. The other rows link the
    // picture root, one picture folder, one picture and one class file.
    QTest::newRow("damaged") << "commonfiles/damaged" << "questions";
    QTest::newRow("class pictures") << "commonfiles/tessarinimages" << "questions/tessarinimages";
    QTest::newRow("picture folder") << "commonfiles/tessarinimages/history.queimages"
                                    << "questions/tessarinimages/history.queimages";
    QTest::newRow("picture") << "commonfiles/tessarinimages/history.queimages/1.JPG"
                             << "questions/tessarinimages/history.queimages/1.JPG";
    QTest::newRow("class file") << "commonfiles/333333.que" << "questions/secret.que";
}

void TestCollector::linksFromCommonfilesLeadNowhere()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    Classroom room;
    // The teachers' files that a followed link would read or change.
    writeBytes(room.path("questions/history.que"), classFile("HISTORY", {"H1"}, {"1.JPG"}));
    writeBytes(room.path("questions/secret.que"), classFile("SECRET", {"Exam answer"}));
    writeBytes(room.path("questions/tessarinimages/history.queimages/1.JPG"), "teacher's picture");
    // 111111 ends after one answer, so it is reported as damaged and its move meets the damaged
    // link in the first row.
    room.file("111111.que", classFile("PLANTS", {"P1"}) + "P2\r\nright\r\n");
    // This picture's name matches the teacher's history.queimages/1.JPG, which several links aim
    // at.
    room.file("history.que", classFile("PLANTS", {"P3"}, {"1.JPG"}));
    // The link's parent folder must exist before QFile::link can create the link.
    QDir().mkpath(QFileInfo(room.path(link)).path());
    QVERIFY(QFile::link(room.path(target), room.path(link)));
    const QMap<QString, QByteArray> teachers = snapshot(room.path("questions"));

    // Everything the collector does, with every question answered Yes.
    Collector collector(room.dir.path());
    const QList<Collector::Damaged> damaged = collector.checkfilevalidity();
    QCOMPARE(damaged.size(), 1);
    QCOMPARE(damaged.first().fileName, QStringLiteral("111111.que"));
    // With damaged as a link, the file is not moved, the error names the link's path, and the
    // class file stays.
    if (link == QLatin1String("commonfiles/damaged")) {
        QVERIFY(damaged.first().movedTo.isEmpty());
        QVERIFY2(damaged.first().error.contains(QDir::toNativeSeparators(room.path(link))),
                 qPrintable(damaged.first().error));
        QVERIFY(QFileInfo::exists(room.path("commonfiles/111111.que")));
    }
    // Only PLANTS is listed. The class file linked to secret.que never counts as a class file.
    QCOMPARE(collector.categories(), QStringList{"PLANTS"});
    collector.movefilesleft("PLANTS", true, [](const QString &, const QString &) { return true; });
    // No gathered question gets a picture path, whichever link is present.
    for (int k = 1; k <= collector.count(); ++k)
        QVERIFY(collector.picturePath(k).isEmpty());
    QDir().mkpath(room.path("out"));
    const Collector::Saved saved = collector.savequestionfile(room.path("out"), "plants.que", "Plants");
    QVERIFY(saved.ok);
    // The one picture named in a class file is listed as not copied, with its reason in
    // parentheses.
    QCOMPARE(saved.picturesNotCopied.size(), 1);
    QVERIFY(saved.picturesNotCopied.first().startsWith("1.JPG ("));
    collector.deletecategory("PLANTS", [] {});

    // After every step, with every question answered Yes, the questions folder holds the same
    // files with the same bytes.
    QCOMPARE(snapshot(room.path("questions")), teachers);
    QVERIFY(!snapshot(room.path("out")).values().contains("teacher's picture"));
    QVERIFY(!questionsOf(collector).contains("Exam answer"));
}

void TestCollector::classFilesReadOnceAndBounded()
{
    Classroom room;
    room.file("111111.que", classFile("SMALL", {"S1"}));
    // One byte past the limit, appended after a valid record.
    const QByteArray big = classFile("BIG", {"B1"}) + QByteArray(Collector::maxClassFileBytes, 'x');
    room.file("222222.que", big);
    // Small on disk, but more questions than a game plays.
    QStringList many;
    // The loop runs from 0 to maxQuestions inclusive, which gives maxQuestions + 1 questions
    // (301).
    for (int q = 0; q <= Collector::maxQuestions; ++q)
        many << "M";
    room.file("333333.que", classFile("MANY", many));

    Collector collector(room.dir.path());
    QCOMPARE(collector.categories(), QStringList{"SMALL"});
    QList<Collector::Skipped> skipped = collector.takeSkipped();
    // The skipped files come in listing order, so they are sorted by name before the check.
    std::sort(skipped.begin(), skipped.end(), [](const auto &a, const auto &b) { return a.fileName < b.fileName; });
    QCOMPARE(skipped.size(), 2);
    QCOMPARE(skipped[0].fileName, QStringLiteral("222222.que"));
    // Each reason names its file and the limit it broke, and fits on one line.
    QVERIFY(skipped[0].reason.contains("222222.que") && skipped[0].reason.contains("2 MB"));
    QCOMPARE(skipped[1].fileName, QStringLiteral("333333.que"));
    QVERIFY(skipped[1].reason.contains("333333.que") && skipped[1].reason.contains("300 questions"));
    for (const Collector::Skipped &file : skipped)
        QVERIFY(!file.reason.contains('\n'));
    // takeSkipped hands the list over once, and a second call finds it empty.
    QVERIFY(collector.takeSkipped().isEmpty());
    collector.movefilesleft("BIG", true, neverAsked);
    QVERIFY(collector.isEmpty());
    // The big file stays where the student left it, even after Delete Files.
    collector.deletecategory("BIG", [] {});
    QCOMPARE(bytesOf(room.path("commonfiles/222222.que")), big);

    // Read once for this opening: a change on disk shows at the next one.
    room.file("111111.que", classFile("CHANGED", {"C1"}));
    QCOMPARE(collector.categories(), QStringList{"SMALL"});
    collector.movefilesleft("SMALL", true, neverAsked);
    QCOMPARE(questionsOf(collector), QStringList{"S1"});
    QCOMPARE(Collector(room.dir.path()).categories(), QStringList{"CHANGED"});
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestCollector)
// A class file the teacher may not delete is emptied in place; a link a
// student put there leads the emptying nowhere.
void TestCollector::emptyingFollowsNoLink()
{
#ifndef Q_OS_UNIX
    // QSKIP ends this test on other systems.
    QSKIP("Class files are emptied only where Linux rights keep them to their students");
#else
    QTemporaryDir dir;
    const QByteArray bytes = classFile("PLANTS", {"Q1"});
    const QString own = dir.filePath("123456.que");
    const QString other = dir.filePath("other.que");
    // Both files are written with the same class file content, so their sizes can be compared
    // after the emptying.
    QVERIFY(AnsiText::saveAtomically(own, bytes) && AnsiText::saveAtomically(other, bytes));
    // emptyClassFile empties a regular file in place, so it stays with size 0 rather than being
    // removed.
    QVERIFY(Collector::emptyClassFile(own));
    QCOMPARE(QFileInfo(own).size(), 0);
    const QString link = dir.filePath("654321.que");
    QVERIFY(QFile::link(other, link));
    // Given a symbolic link, it refuses and returns false, and the link's target keeps every byte.
    QVERIFY(!Collector::emptyClassFile(link));
    QCOMPARE(QFileInfo(other).size(), bytes.size());
    QVERIFY(QDir(dir.path()).mkdir("111111.que"));
    // A folder with a class file's name is refused too.
    QVERIFY(!Collector::emptyClassFile(dir.filePath("111111.que")));
#endif
}

#include "tst_collector.moc"
