/*
 * Unit tests for QuestionMaker that run without any window. Each test writes question files into a
 * QTemporaryDir with writeSource and loads one with fillleftside. It then moves questions between
 * the source list and the new file by row numbers of the current view. The checks cover record
 * order, the rows of both views, counts, the unsaved flag, the move limit, how a bad source is
 * reported, and what fileToSave writes. questionsOf and numbered turn records and expected
 * question numbers into string lists that QCOMPARE can check in order.
 */
#include "ansitext.h"
#include "questionmaker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A question file of count questions "<prefix>1", "<prefix>2", ... whose
// correct answers are "right <prefix>1", ...
QString writeSource(const QTemporaryDir &dir, const QString &name, const QString &prefix, int count)
{
    // The title line comes first, then seven lines per question: question, correct answer, four
    // answer slots with "*****" in the fourth, and a picture name. So count 2 gives 1 + 14 = 15
    // lines.
    QStringList lines{QStringLiteral("Title ") + prefix};
    for (int q = 1; q <= count; ++q)
        lines << prefix + QString::number(q) << QStringLiteral("right ") + prefix + QString::number(q) << "wrong a"
              << "wrong b" << "*****" << "wrong c" << "0324112205.JPG";
    const QString path = dir.filePath(name);
    AnsiText::writeLines(path, lines);
    return path;
}

// Keeps only the question text, in list order, so each comparison checks order as well as which
// questions are present.
QStringList questionsOf(const QList<QuestionRecord> &records)
{
    QStringList result;
    for (const QuestionRecord &record : records)
        result << record.question;
    return result;
}

// numbered("A", {1, 3}) gives {"A1", "A3"}.
QStringList numbered(const QString &prefix, const QList<int> &numbers)
{
    QStringList result;
    for (int n : numbers)
        result << prefix + QString::number(n);
    return result;
}

}  // namespace

class TestQuestionMaker : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfBothViews();
    void moves_data();
    void moves();
    void limitStopsAMultiMove_data();
    void limitStopsAMultiMove();
    void movingBackAppendsToTheCurrentSource();
    void filesavedFollowsTheNewFile();
    void damagedOrMissingSourceChangesNothing_data();
    void damagedOrMissingSourceChangesNothing();
    void noFixedTables();
    void savedFileHasNoPictures();
};

void TestQuestionMaker::rowsOfBothViews()
{
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 2)));
    QCOMPARE(maker.sourceTitle(), QStringLiteral("Title A"));
    // The plain view shows one row per question and no answers.
    QCOMPARE(maker.rows(QuestionMaker::Side::Source), (QStringList{"A1", "A2"}));
    maker.setShowComplete(true);
    // The complete view puts each question's five answers under it, each indented by five spaces,
    // and leaves out the picture. That makes six rows per question.
    QCOMPARE(maker.rows(QuestionMaker::Side::Source),
             (QStringList{"A1", "     right A1", "     wrong a", "     wrong b", "     *****", "     wrong c", "A2",
                          "     right A2", "     wrong a", "     wrong b", "     *****", "     wrong c"}));
    // Row 9 falls in the second block (rows 6 to 11), so its block starts at 6. Row 5 is the last
    // answer of the first block, so it maps to 0.
    QCOMPARE(maker.blockStart(9), 6);
    QCOMPARE(maker.blockStart(5), 0);
    // countText counts the new file, which is still empty here. The text keeps its leading space.
    QCOMPARE(maker.countText(), QStringLiteral(" 0 questions"));
}

void TestQuestionMaker::moves_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QList<int>>("rows");
    // Each list is selected rows of the current view, then the question numbers expected in the
    // new file and in the source afterwards.
    QTest::addColumn<QList<int>>("right");  // question numbers in the new file afterwards
    QTest::addColumn<QList<int>>("left");

    // In the plain view, rows 0, 2, 3 and 5 are questions 1, 3, 4 and 6.
    QTest::newRow("plain, four in list order") << false << QList<int>{0, 2, 3, 5} << QList<int>{1, 3, 4, 6}
                                               << QList<int>{2, 5};
    // The selection order does not matter: {5, 0, 3} still arrives as 1, 4, 6, in source order.
    QTest::newRow("plain, selected bottom up") << false << QList<int>{5, 0, 3} << QList<int>{1, 4, 6}
                                               << QList<int>{2, 3, 5};
    QTest::newRow("plain, nothing selected") << false << QList<int>{} << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6};
    // Row 9 lies in block 6 to 11, which is question 2, so selecting an answer row moves its whole
    // question.
    QTest::newRow("complete, an answer row moves its question") << true << QList<int>{9} << QList<int>{2}
                                                                << QList<int>{1, 3, 4, 5, 6};
    // Row 13 is in question 3's block and row 35 in question 6's block. Rows 6 and 8 both belong
    // to question 2, which moves only once.
    QTest::newRow("complete, rows of two blocks") << true << QList<int>{13, 6, 8, 35} << QList<int>{2, 3, 6}
                                                  << QList<int>{1, 4, 5};
    // The plain view of six questions has rows 0 to 5, so rows 6 and 40 are dropped and only row 1
    // (question 2) moves.
    QTest::newRow("rows past the end are ignored") << false << QList<int>{1, 6, 40} << QList<int>{2}
                                                   << QList<int>{1, 3, 4, 5, 6};
}

void TestQuestionMaker::moves()
{
    QFETCH(bool, complete);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, right);
    QFETCH(QList<int>, left);
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 6)));
    maker.setShowComplete(complete);
    const QuestionMaker::Moved moved = maker.moveRight(rows);
    QCOMPARE(moved.count, right.size());
    QVERIFY(!moved.limitReached);
    QCOMPARE(questionsOf(maker.newFile()), numbered("A", right));
    QCOMPARE(questionsOf(maker.source()), numbered("A", left));
    // The new file's view follows the same mode: one row per question in the plain view, six in
    // the complete view.
    QCOMPARE(maker.rows(QuestionMaker::Side::NewFile).size(), right.size() * (complete ? 6 : 1));
    // The moved record keeps its correct answer in the first slot.
    QCOMPARE(maker.newFile().value(0).answers[0], right.isEmpty() ? QString() : "right A" + QString::number(right[0]));

    // And back again: the same selection rules, appended at the end.
    QList<int> all(maker.rows(QuestionMaker::Side::NewFile).size());
    // Selects every row of the new file's view. In the complete view the answer rows collapse to
    // their questions, so each question goes back once.
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(maker.moveLeft(all).count, right.size());
    // Questions moved back are appended after the ones still in the source. For example, the first
    // row ends as A2, A5 followed by A1, A3, A4, A6.
    QCOMPARE(questionsOf(maker.source()), numbered("A", left) + numbered("A", right));
    QCOMPARE(maker.rightcount(), 0);
}

void TestQuestionMaker::limitStopsAMultiMove_data()
{
    // The limit is 100 questions in the new file. A selected value of -1 calls moveAllRight
    // instead of moveRight.
    QTest::addColumn<int>("before");    // questions already in the new file
    QTest::addColumn<int>("selected");  // then selected at once
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("message");

    QTest::newRow("below the limit") << 90 << 9 << 9 << false;
    // From 97 questions, five are selected but only three move, reaching 100, and limitReached
    // reports it.
    QTest::newRow("the 100th stops the move") << 97 << 5 << 3 << true;
    // moveAllRight on 150 questions stops at exactly 100.
    QTest::newRow("==> stops at the 100th") << 0 << -1 << 100 << true;
    // With 100 already in the new file, a four-row selection still moves one question and raises
    // the flag, so the file grows past 100 one question at a time.
    QTest::newRow("past the limit one at a time") << 100 << 4 << 1 << true;
}

void TestQuestionMaker::limitStopsAMultiMove()
{
    QFETCH(int, before);
    QFETCH(int, selected);
    QFETCH(int, moved);
    QFETCH(bool, message);
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 150)));
    // Row 0 is always the source's first question, so A1 to A<before> enter the new file in order.
    for (int i = 0; i < before; ++i)
        maker.moveRight({0});
    QCOMPARE(maker.rightcount(), before);
    // std::max turns -1 into an empty list, which moveAllRight does not use anyway.
    QList<int> rows(std::max(selected, 0));
    std::iota(rows.begin(), rows.end(), 0);
    const QuestionMaker::Moved result = selected < 0 ? maker.moveAllRight() : maker.moveRight(rows);
    QCOMPARE(result.count, moved);
    QCOMPARE(result.limitReached, message);
    QCOMPARE(maker.rightcount(), before + moved);
    QCOMPARE(maker.source().size(), 150 - before - moved);
    // The questions that were not moved stay first in the source list.
    QCOMPARE(maker.source().first().question, "A" + QString::number(before + moved + 1));
}

void TestQuestionMaker::movingBackAppendsToTheCurrentSource()
{
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 3)));
    // Row 1 of the plain view is A2.
    maker.moveRight({1});
    // Opening a second source replaces the source list and its title but leaves the new file as it
    // is.
    QVERIFY(maker.fillleftside(writeSource(dir, "b.que", "B", 2)));
    QCOMPARE(maker.sourceTitle(), QStringLiteral("Title B"));
    QCOMPARE(maker.sourcePath(), dir.filePath("b.que"));
    QCOMPARE(questionsOf(maker.newFile()), QStringList{"A2"});  // the new file is kept
    maker.moveRight({0});
    QCOMPARE(questionsOf(maker.newFile()), (QStringList{"A2", "B1"}));
    // A2 goes back to the end of the source that is open now (B), not to the file it came from.
    maker.moveLeft({0});
    QCOMPARE(questionsOf(maker.source()), (QStringList{"B2", "A2"}));
    // Only B1 is left in the new file.
    QCOMPARE(maker.countText(), QStringLiteral(" 1 questions"));
}

// The new file counts as unsaved after every move that changes it, either
// way; opening a source, the view and empty moves leave it alone.
void TestQuestionMaker::filesavedFollowsTheNewFile()
{
    QTemporaryDir dir;
    QuestionMaker maker;
    // A fresh maker counts as saved.
    QVERIFY(maker.filesaved());
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 3)));
    maker.setShowComplete(true);
    // An empty selection, and a move left from an empty new file, change nothing, so the flag
    // stays set.
    maker.moveRight({});
    maker.moveLeft({0});
    QVERIFY(maker.filesaved());
    maker.moveRight({0});
    QVERIFY(!maker.filesaved());
    // setFilesaved marks the current new file as saved, so the next move must clear the flag
    // again.
    maker.setFilesaved();
    maker.moveLeft({0});
    QVERIFY(!maker.filesaved());
    maker.setFilesaved();
    maker.moveAllRight();
    QVERIFY(!maker.filesaved());
    maker.setFilesaved();
    maker.moveAllLeft();
    QVERIFY(!maker.filesaved());
    maker.moveRight({0});
    // clearNewFile empties the new file and counts as saved.
    maker.clearNewFile();
    QVERIFY(maker.filesaved());
    QCOMPARE(maker.rightcount(), 0);
}

void TestQuestionMaker::damagedOrMissingSourceChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Title, then a question with a correct answer and one more line: the file ends before the
    // record is complete.
    QTest::newRow("ends inside a record") << QByteArray("T\r\nQ\r\nR\r\nW\r\n") << "Badly structured file"
                                          << "The file %1 is corrupt";
    // One whole seven-line record, then a second record of six lines with no picture line.
    QTest::newRow("last picture line missing")
        << QByteArray("T\r\nQ\r\nR\r\nW\r\nX\r\nY\r\nZ\r\nblank_picture\r\nQ2\r\nR\r\nW\r\nX\r\nY\r\nZ\r\n")
        << "Badly structured file"
        << "The file %1 is corrupt";
    // With empty content the file is never written, so opening it fails as unreadable rather than
    // corrupt.
    QTest::newRow("missing") << QByteArray() << "Open" << "The file %1 cannot be read";
}

void TestQuestionMaker::damagedOrMissingSourceChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QuestionMaker maker;
    const QString good = writeSource(dir, "a.que", "A", 2);
    QVERIFY(maker.fillleftside(good));
    const QString bad = dir.filePath("bad.que");
    if (!content.isEmpty())
        QVERIFY(AnsiText::saveAtomically(bad, content));
    QString errorTitle, errorText;
    // On failure fillleftside returns false and fills the optional title and text out-parameters.
    QVERIFY(!maker.fillleftside(bad, &errorTitle, &errorText));
    QCOMPARE(errorTitle, title);
    // Only the start of the text is compared, with the path in native separators, since the
    // message may go on after it.
    QVERIFY2(errorText.startsWith(text.arg(QDir::toNativeSeparators(bad))), qPrintable(errorText));
    // The source loaded earlier stays: its path, title and questions are unchanged.
    QCOMPARE(maker.sourcePath(), good);
    QCOMPARE(maker.sourceTitle(), QStringLiteral("Title A"));
    QCOMPARE(questionsOf(maker.source()), (QStringList{"A1", "A2"}));
}

// Neither list has a fixed size: a source of 350 questions opens whole and
// all of them can go into the new file (past 100 one move at a time).
void TestQuestionMaker::noFixedTables()
{
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "big.que", "Q", 350)));
    QCOMPARE(maker.source().size(), 350);
    // A single call stops at the 100-question limit, so the loop calls again until the source is
    // empty.
    while (!maker.source().isEmpty())
        maker.moveAllRight();
    QCOMPARE(maker.rightcount(), 350);
    QCOMPARE(maker.newFile().last().question, QStringLiteral("Q350"));
}

void TestQuestionMaker::savedFileHasNoPictures()
{
    QTemporaryDir dir;
    QuestionMaker maker;
    QVERIFY(maker.fillleftside(writeSource(dir, "a.que", "A", 3)));
    // {2, 0} moves A3 and A1, which arrive in source order as A1, A3.
    maker.moveRight({2, 0});
    QuestionFile file = maker.fileToSave(QStringLiteral("my Mixed title"));
    const QString saved = dir.filePath("new.que");
    // TitleCase::AsTyped writes the title with the case exactly as typed.
    QVERIFY(file.write(saved, QuestionFile::TitleCase::AsTyped));
    const AnsiText::ReadResult text = AnsiText::readLines(saved);
    // Each record ends in blank_picture in place of the source's picture name.
    QCOMPARE(text.lines,
             (QStringList{"my Mixed title", "A1", "right A1", "wrong a", "wrong b", "*****", "wrong c", "blank_picture",
                          "A3", "right A3", "wrong a", "wrong b", "*****", "wrong c", "blank_picture"}));
    // Saving creates no picture folder beside the new file.
    QVERIFY(!QDir(dir.filePath("tessarinimages")).exists());

    QuestionMaker again;
    // Reading the saved file back gives the same records that fileToSave produced.
    QVERIFY(again.fillleftside(saved));
    QCOMPARE(again.source(), file.records);
}

// Runs the tests with a core application and no widgets, which is all QuestionMaker needs.
QTEST_GUILESS_MAIN(TestQuestionMaker)
#include "tst_questionmaker.moc"
