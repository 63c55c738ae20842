/*
 * Tests PracticeList over a folder of .que files. Each test swaps in a fresh QTemporaryDir, writes
 * its files with write(), builds a PracticeList on that folder and calls updatelistbox1() to scan
 * it. It then checks the titles, paths and problems, or the preview of one entry. m_dir is shared
 * by every test, so files must be written after the swap and before the list is built.
 */
#include "ansitext.h"
#include "practicelist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPracticeList : public QObject
{
    Q_OBJECT

private slots:
    void sortedTitles();
    void preview_data();
    void preview();

private:
    // Writes the lines as a file named name in m_dir. An empty list gives a zero-byte file, and a
    // valid modified time is stamped on afterwards.
    void write(const QString &name, const QStringList &lines, const QDateTime &modified = {});
    QTemporaryDir m_dir;
};

void TestPracticeList::write(const QString &name, const QStringList &lines, const QDateTime &modified)
{
    const QString path = m_dir.filePath(name);
    // With no lines the file is only created and left empty, which the scan must report as
    // corrupt.
    if (lines.isEmpty())
        QFile(path).open(QIODevice::WriteOnly);
    else
        QVERIFY(AnsiText::writeLines(path, lines));
    // The time is set after writing, because writing would move the modification time again.
    if (modified.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

namespace {

// A question, its five answers with "*****" in the unused slots, then five spare lines; each file
// adds a picture line after it.
const QStringList record{"Largest planet?", "Jupiter", "Mars", "Venus", "*****", "*****"};

}  // namespace

// Titles in character order (capitals first); an empty file is reported as
// corrupt and the others are still listed.
void TestPracticeList::sortedTitles()
{
    // Each test gets its own folder, so files left by other tests never show up in the listing.
    QTemporaryDir dir;
    m_dir.swap(dir);
    write("b.que", QStringList{"science"} + record + QStringList{"blank_picture"});
    write("c.que", QStringList{"Math"} + record + QStringList{"blank_picture"});
    write("a.que", QStringList{"art"} + record + QStringList{"blank_picture"});
    write("empty.que", {});
    PracticeList list(m_dir.path());
    const QList<PracticeList::Problem> problems = list.updatelistbox1();
    // "Math" comes before "art" because capitals sort before lower case, which puts c.que at index
    // 0.
    QCOMPARE(list.titles(), (QStringList{"Math", "art", "science"}));
    QCOMPARE(list.filePath(0), m_dir.filePath("c.que"));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().caption, QString("Input past end of file"));
    QCOMPARE(problems.first().message, QString("The file empty.que is corrupt"));
}

void TestPracticeList::preview_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("numquests");
    QTest::addColumn<QString>("problem");
    const QStringList second{"Smallest planet?", "Mercury", "Earth", "Pluto", "*****", "*****"};
    // Combined with the old layout row, this modification time makes the file read as records
    // without picture lines.
    const QDateTime old(QDate(2005, 6, 1), QTime(12, 0));
    QTest::newRow("current layout") << QStringList{"SPACE, VOLUME 1"} + record + QStringList{"1.JPG"} + second +
                                           QStringList{"blank_picture"}
                                    << QDateTime() << " 2 questions" << "";
    QTest::newRow("old layout") << QStringList{"SPACE, VOLUME 1"} + record + second << old << " 2 questions" << "";
    // The second record stops after its question and two answers, so one question counts and the
    // file is corrupt.
    QTest::newRow("cut short") << QStringList{"SPACE, VOLUME 1"} + record + QStringList{"blank_picture"} +
                                      second.first(3)
                               << QDateTime() << " 1 questions" << "The file space.que is corrupt";
}

void TestPracticeList::preview()
{
    QFETCH(QStringList, lines);
    QFETCH(QDateTime, modified);
    QFETCH(QString, numquests);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    m_dir.swap(dir);
    write("space.que", lines, modified);
    PracticeList list(m_dir.path());
    // The scan reports nothing for any row, the cut-short file included; its damage shows only in
    // the preview's problems.
    QVERIFY(list.updatelistbox1().isEmpty());
    const PracticeList::Preview preview = list.preview(0);
    QCOMPARE(preview.title, QString("SPACE, VOLUME 1"));
    // The preview holds the first record's lines, each ended by a newline, without its picture
    // line.
    QCOMPARE(preview.questions, QString("Largest planet?\nJupiter\nMars\nVenus\n*****\n*****\n"));
    // The count has a leading blank and keeps "questions" even for one, as in " 1 questions".
    QCOMPARE(preview.numquests, numquests);
    QCOMPARE(preview.problems.isEmpty(), problem.isEmpty());
    if (!problem.isEmpty())
        QCOMPARE(preview.problems.first().message, problem);
}

QTEST_GUILESS_MAIN(TestPracticeList)
#include "tst_practicelist.moc"
