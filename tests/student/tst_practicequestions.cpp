/*
 * Tests PracticeQuestions. get_practice_questions reads a .que file, shuffling with a RandomSource
 * that each test can drive from a fixed sequence, and returns a Load whose result, caption and
 * message describe any failure. Other tests read every sample file of the distribution, parse the
 * reply to the "how many" question with howManyReply, and check the howManyPrompt text. Files are
 * written into the shared m_dir through write(), which returns the path to hand to the reader.
 */
#include "ansitext.h"
#include "paths.h"
#include "practicequestions.h"
#include "randomsource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using PracticeQuestions::Load;
using PracticeQuestions::Reply;

class TestPracticeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void shuffles_data();
    void shuffles();
    void threeStrips();
    void readFailures_data();
    void readFailures();
    void unreadable();
    void sampleFiles();
    void howMany_data();
    void howMany();
    void prompt();

private:
    QString write(const QString &name, const QStringList &lines);
    QTemporaryDir m_dir;
};

namespace {

// One record: the question line, the five answers in order, then a picture line, "blank_picture"
// unless one is given.
QStringList record(const QString &question, const QStringList &answers, const QString &picture = "blank_picture")
{
    return QStringList{question} + answers + QStringList{picture};
}

}  // namespace

QString TestPracticeQuestions::write(const QString &name, const QStringList &lines)
{
    const QString path = m_dir.filePath(name);
    AnsiText::writeLines(path, lines);
    return path;
}

void TestPracticeQuestions::shuffles_data()
{
    QTest::addColumn<QList<double>>("sequence");
    QTest::newRow("lowest") << QList<double>{0.0};
    // The values are reused in turn, so the draws vary from question to question.
    QTest::newRow("mixed") << QList<double>{0.91, 0.12, 0.55, 0.37, 0.78, 0.02, 0.66};
    // A constant 0.99 would draw only position 5; cycling lets the correct
    // answer find a real one.
    QTest::newRow("high") << QList<double>{0.99, 0.74, 0.99, 0.5, 0.25};
}

// Every question is kept once, the correct answer moves to a real answer in
// 2..5, the other answers stay with their question and "*****" never moves.
void TestPracticeQuestions::shuffles()
{
    QFETCH(QList<double>, sequence);
    // A title line first, then twelve records.
    QStringList lines{"GEOGRAPHY"};
    for (int i = 1; i <= 12; ++i) {
        QStringList answers{QString("right %1").arg(i), QString("w%1a").arg(i), QString("w%1b").arg(i),
                            QString("w%1c").arg(i), QString("w%1d").arg(i)};
        // Every third question blanks answer 3 and every fourth blanks answer 5, so question 12
        // has both blanks; these slots must stay put while the correct answer moves.
        if (i % 3 == 0)
            answers[2] = "*****";
        if (i % 4 == 0)
            answers[4] = "*****";
        lines += record(QString("question %1").arg(i), answers);
    }
    RandomSource random;
    random.useSequence(sequence);
    const Load load = PracticeQuestions::get_practice_questions(write("geo.que", lines), random);
    QCOMPARE(load.result, Load::Ok);
    QCOMPARE(load.questions.title, QString("GEOGRAPHY"));
    QCOMPARE(load.questions.fileName, QString("geo.que"));
    QCOMPARE(load.questions.questions.size(), 12);
    QSet<QString> seen;
    for (const PlayListQuestion &q : load.questions.questions) {
        // "question " is nine characters, so mid(9) leaves the number, e.g. "question 12" gives
        // 12.
        const int i = q.question.mid(9).toInt();
        seen.insert(q.question);
        QVERIFY2(q.correctPosition >= 2 && q.correctPosition <= 5, qPrintable(q.question));
        // correctPosition counts from 1 while answers is indexed from 0, so position 2 is
        // answers[1].
        QCOMPARE(q.answers[q.correctPosition - 1], QString("right %1").arg(i));
        QCOMPARE(q.answers[2] == "*****", i % 3 == 0);
        QCOMPARE(q.answers[4] == "*****", i % 4 == 0);
        // Answers are matched by prefix, so each one must be a blank, a wrong answer from this
        // record or a correct answer.
        for (const QString &answer : q.answers)
            QVERIFY(answer == "*****" || answer.startsWith(QString("w%1").arg(i)) || answer.startsWith("right"));
    }
    // Twelve distinct question texts show that none was dropped or repeated by the shuffle.
    QCOMPARE(seen.size(), 12);
}

// Answers 4 and 5 empty: the correct answer lands in 2 or 3.
void TestPracticeQuestions::threeStrips()
{
    const QString path = write("three.que", QStringList{"SCIENCE"} +
                                                record("Water boils at", {"100 C", "50 C", "20 C", "*****", "*****"}));
    // Each first draw covers a different part of the range, yet blanks in positions 4 and 5 must
    // limit the correct answer to 2 or 3 every time.
    for (double first : {0.0, 0.3, 0.6, 0.9}) {
        RandomSource random;
        random.useSequence({first, 0.8, 0.1, 0.45});
        const Load load = PracticeQuestions::get_practice_questions(path, random);
        QCOMPARE(load.result, Load::Ok);
        const PlayListQuestion &q = load.questions.questions.first();
        QVERIFY(q.correctPosition == 2 || q.correctPosition == 3);
        QCOMPARE(q.answers[q.correctPosition - 1], QString("100 C"));
        QCOMPARE(q.answers[3], QString("*****"));
        QCOMPARE(q.answers[4], QString("*****"));
    }
}

void TestPracticeQuestions::readFailures_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstQuestion");

    const QStringList one = record("Capital of France?", {"Paris", "Rome", "Oslo", "*****", "*****"});
    // The title is cut at the comma: the Ok branch below expects "HISTORY", and the records after
    // it are still read in place.
    QTest::newRow("comma in title") << QStringList{"HISTORY, BOOK 2"} + one << int(Load::Ok) << "" << ""
                                    << "Capital of France?";
    // The second record ends after two answers, so the load is Damaged and the message names the
    // file by its title.
    QTest::newRow("cut short") << QStringList{"HISTORY"} + one + QStringList{"Second?", "a", "b"} << int(Load::Damaged)
                               << "Input past end of file" << "The file HISTORY is corrupt" << "";
    // With an empty title line and a record cut to four lines, the message falls back to the file
    // name.
    QTest::newRow("cut short, no title") << QStringList{""} + one.first(4) << int(Load::Damaged)
                                         << "Input past end of file" << "The file bad.que is corrupt" << "";
    // A question whose wrong answers are all "*****" makes the whole load Corrupt, with a caption
    // and message unlike those of a cut-short file.
    QTest::newRow("no real wrong answer")
        << QStringList{"HISTORY"} + one + record("Alone?", {"yes", "*****", "*****", "*****", "*****"})
        << int(Load::Corrupt) << "Practice" << "This file appears to be corrupt" << "";
    QTest::newRow("title only") << QStringList{"EMPTY"} << int(Load::NoQuestions) << "No questions"
                                << "The file EMPTY has no questions" << "";
}

void TestPracticeQuestions::readFailures()
{
    QFETCH(QStringList, lines);
    QFETCH(int, result);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QString, firstQuestion);
    RandomSource random;
    // A fixed sequence makes each row's shuffle repeatable.
    random.useSequence({0.2, 0.7, 0.4});
    const Load load = PracticeQuestions::get_practice_questions(write("bad.que", lines), random);
    QCOMPARE(int(load.result), result);
    QCOMPARE(load.caption, caption);
    QCOMPARE(load.message, message);
    // Only an Ok load has a title and questions worth checking.
    if (result == Load::Ok) {
        QCOMPARE(load.questions.title, QString("HISTORY"));
        QCOMPARE(load.questions.questions.first().question, firstQuestion);
    }
}

void TestPracticeQuestions::unreadable()
{
    RandomSource random;
    // This name is never written, so opening fails; the caption is only required to be non-empty.
    const Load load = PracticeQuestions::get_practice_questions(m_dir.filePath("gone.que"), random);
    QCOMPARE(load.result, Load::Unreadable);
    QCOMPARE(load.message, QString("The file gone.que could not be opened"));
    QVERIFY(!load.caption.isEmpty());
}

// Every sample question file of the distribution can be practised, with
// its pictures in place; oldhistory.que is installed with a date before
// March 2006, so it is read in the layout without picture lines.
void TestPracticeQuestions::sampleFiles()
{
    const QDir dist(TESSARIN_DIST_DIR "/questions");
    const QStringList names = dist.entryList({"*.que"}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        // QFile::copy will not overwrite an existing file, so any copy of the same name is removed
        // first.
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        QVERIFY(QFile::copy(dist.filePath(name), path));
        // The fresh copy has a new modification time, so the old-layout sample is stamped old
        // again to be read without picture lines.
        if (name == "oldhistory.que") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2005, 9, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
        }
        RandomSource random;
        const Load load = PracticeQuestions::get_practice_questions(path, random);
        QVERIFY2(load.result == Load::Ok, qPrintable(name + ": " + load.message));
        QVERIFY(!load.questions.title.isEmpty());
        // Pictures are looked up in the folder Paths::pictureFolder gives for the distribution and
        // that file, and "blank_picture" means none.
        for (const PlayListQuestion &q : load.questions.questions)
            if (q.picture != "blank_picture")
                QVERIFY2(QFile::exists(Paths::pictureFolder(dist.path(), name) + "/" + q.picture),
                         qPrintable(name + ": " + q.picture));
    }
}

void TestPracticeQuestions::howMany_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // Cancelling, an empty reply, zero and text that is not a number all end the program, each
    // with a count of 0.
    QTest::newRow("cancel") << true << "" << int(Reply::EndProgram) << 0;
    QTest::newRow("empty") << false << "" << int(Reply::EndProgram) << 0;
    QTest::newRow("zero") << false << "0" << int(Reply::EndProgram) << 0;
    QTest::newRow("words") << false << "lots" << int(Reply::EndProgram) << 0;
    // Whole numbers from 1 to the 12 available are used; a leading blank and "3.0" still read as
    // numbers.
    QTest::newRow("five") << false << "5" << int(Reply::Use) << 5;
    QTest::newRow("all, with blank") << false << " 12" << int(Reply::Use) << 12;
    QTest::newRow("whole with point") << false << "3.0" << int(Reply::Use) << 3;
    // Above 12, negative, fractional or below one: the question is asked again and the count stays
    // 0.
    QTest::newRow("too many") << false << "13" << int(Reply::AskAgain) << 0;
    QTest::newRow("negative") << false << "-2" << int(Reply::AskAgain) << 0;
    QTest::newRow("fraction") << false << "2.5" << int(Reply::AskAgain) << 0;
    QTest::newRow("below one") << false << "0.5" << int(Reply::AskAgain) << 0;
}

void TestPracticeQuestions::howMany()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, reply);
    QFETCH(int, kind);
    QFETCH(int, count);
    // A cancelled dialog is passed as nullopt, unlike an empty reply, though both end the program.
    const Reply answer =
        PracticeQuestions::howManyReply(cancelled ? std::nullopt : std::optional<QString>(reply), 12);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.count, count);
}

void TestPracticeQuestions::prompt()
{
    // The prompt has two blanks before the count and two after "questions.", then a line break.
    QCOMPARE(PracticeQuestions::howManyPrompt(12), QString("There are  12 questions.  \nHow many would you like to use"));
}

QTEST_GUILESS_MAIN(TestPracticeQuestions)
#include "tst_practicequestions.moc"
