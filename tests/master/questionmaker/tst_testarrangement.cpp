/*
 * Exercises TestArrangement's reordering of questions and answers and TestLayout's text export,
 * preview, printed pages and answer key. Helpers build QuestionRecord and TestQuestion values with
 * exactly five answer slots. Every randomized case loads RandomSource with a fixed list of draws
 * through useSequence before the call under test, so the expected arrangement follows from those
 * draws taken in order. Page cases use a hand-made Measure, with 80 characters a line, 50 lines a
 * page and one known picture, so page breaks and block counts can be checked without a printer.
 */
#include "randomsource.h"
#include "testarrangement.h"
#include "testlayout.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Always fills five answer slots. QStringList::value returns an empty QString past the list's end,
// so record("Q2", {"R2"}) holds "R2" followed by four empty answers.
QuestionRecord record(const QString &question, const QStringList &answers)
{
    QuestionRecord result;
    result.question = question;
    for (int i = 0; i < 5; ++i)
        result.answers[i] = answers.value(i);
    return result;
}

// Copies the five answer slots into a QStringList, so a whole arrangement can be checked with a
// single QCOMPARE.
QStringList answersOf(const TestQuestion &question)
{
    return QStringList(question.answers.begin(), question.answers.end());
}

// Builds a TestQuestion directly, without fromRecords. The third aggregate field is keyposition,
// 1-based, so the default key of 1 names the first answer. The picture defaults to none.
TestQuestion testQuestion(const QString &question, const QStringList &answers, int key = 1,
                          const QString &picture = {})
{
    TestQuestion result{question, {}, key, picture};
    for (int i = 0; i < 5; ++i)
        result.answers[i] = answers.value(i);
    return result;
}

}  // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestTestArrangement : public QObject
{
    Q_OBJECT

private slots:
    void scramblequestionsFollowsTheDraws();
    void setnormalSkipsEmptyAnswers();
    void setcorrect_data();
    void setcorrect();
    void arrangeKeepsEveryAnswer_data();
    void arrangeKeepsEveryAnswer();
    void textExport();
    void previewHeading_data();
    void previewHeading();
    void previewRows();
    void pagesKeepBlocksWhole_data();
    void pagesKeepBlocksWhole();
    void printedLines();
    void pieceColumns_data();
    void pieceColumns();
    void answerKey();
};

// Traced: the swaps turn Q1,Q2,Q3 into Q3,Q2,Q1, then Q2,Q3,Q1, then Q2,Q1,Q3. That is the order
// checked below.
void TestTestArrangement::scramblequestionsFollowsTheDraws()
{
    QList<TestQuestion> questions = TestArrangement::fromRecords(
        {record("Q1", {"R1", "a", "b", "c", "d"}), record("Q2", {"R2"}), record("Q3", {"R3"})});
    RandomSource random;
    random.useSequence({0.9, 0.0, 0.5});  // 1<->3, 2<->1, 3<->2
    TestArrangement::scramblequestions(questions, random);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[0].question, QStringLiteral("Q2"));
    QCOMPARE(questions[1].question, QStringLiteral("Q1"));
    QCOMPARE(questions[2].question, QStringLiteral("Q3"));
    QCOMPARE(answersOf(questions[1]), (QStringList{"R1", "a", "b", "c", "d"}));  // answers travel along
}

// The correct answer in slot 1 is never drawn for. Traced: R,W1,W2,*****,W4 is unchanged at j=2
// and becomes R,W2,W1,*****,W4 at j=3. At j=5, W1 and W4 trade, giving the expected
// R,W2,W4,*****,W1.
void TestTestArrangement::setnormalSkipsEmptyAnswers()
{
    QList<TestQuestion> questions{testQuestion("Q", {"R", "W1", "W2", "*****", "W4"})};
    RandomSource random;
    // j=2 meets the empty 4; j=3 trades with 2; the empty j=4 stays; j=5 trades with 3.
    random.useSequence({0.5, 0.0, 0.99, 0.3});
    TestArrangement::setnormal(questions, random);
    QCOMPARE(answersOf(questions[0]), (QStringList{"R", "W2", "W4", "*****", "W1"}));
}

// Each row moves the correct answer from slot 1 to slot key by trading it with the answer already
// there. In the first row, draw 0.6 gives key 4, so R and W3 change places.
void TestTestArrangement::setcorrect_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<double>>("sequence");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("arranged");

    QTest::newRow("first draw") << QStringList{"R", "W1", "W2", "W3", "W4"} << QList<double>{0.6} << 4
                                << QStringList{"W3", "W1", "W2", "R", "W4"};
    // Markers: ending in "*" or beginning with "***".
    QTest::newRow("one real wrong answer") << QStringList{"R", "*****", "***junk", "W3", "x*"}
                                           << QList<double>{0.0, 0.3, 0.99, 0.6} << 4
                                           << QStringList{"W3", "*****", "***junk", "R", "x*"};
    QTest::newRow("one real wrong answer, other draws")
        << QStringList{"R", "*****", "***junk", "W3", "x*"} << QList<double>{0.99, 0.26, 0.0, 0.74, 0.5} << 4
        << QStringList{"W3", "*****", "***junk", "R", "x*"};
    // When every wrong answer is a marker, the first draw stands even though it lands on a marker.
    // Here 0.3 gives slot 3.
    QTest::newRow("no real wrong answer takes the first draw")
        << QStringList{"R", "*****", "*****", "******", "*"} << QList<double>{0.3} << 3
        << QStringList{"*****", "*****", "R", "******", "*"};
    // With a single draw of 0.0, the key still ends on slot 3, which is the first slot after R
    // that holds a real answer.
    QTest::newRow("draws that keep missing end at the next real answer")
        << QStringList{"R", "*****", "W3", "*****", "W5"} << QList<double>{0.0} << 3
        << QStringList{"W3", "*****", "R", "*****", "W5"};
}

void TestTestArrangement::setcorrect()
{
    QFETCH(QStringList, answers);
    QFETCH(QList<double>, sequence);
    QFETCH(int, key);
    QFETCH(QStringList, arranged);
    QList<TestQuestion> questions{testQuestion("Q", answers)};
    RandomSource random;
    random.useSequence(sequence);
    TestArrangement::setcorrect(questions, random);
    QCOMPARE(questions[0].keyposition, key);
    // '@' is the character just before 'A', so key 1 gives 'A' and key 4 gives 'D'.
    QCOMPARE(questions[0].keyLetter(), QChar(u'@' + key));
    QCOMPARE(answersOf(questions[0]), arranged);
}

// Each draw list is used once with scrambling and once without, so both paths meet the same draws.
void TestTestArrangement::arrangeKeepsEveryAnswer_data()
{
    QTest::addColumn<bool>("scramble");
    QTest::addColumn<QList<double>>("sequence");
    QTest::newRow("in order, spread") << false << QList<double>{0.1, 0.7, 0.35, 0.9, 0.55, 0.05, 0.8, 0.62, 0.27};
    QTest::newRow("in order, low") << false << QList<double>{0.0, 0.01, 0.2};
    QTest::newRow("scrambled, spread") << true << QList<double>{0.1, 0.7, 0.35, 0.9, 0.55, 0.05, 0.8, 0.62, 0.27};
    QTest::newRow("scrambled, high") << true << QList<double>{0.999, 0.76, 0.5};
}

// Whatever the draws: the key letter is never A and names the correct
// answer; scrambled tests keep each question's wrong answers in their
// order but for the one that traded places with the correct answer;
// unscrambled ones keep the question order. The new file is not touched.
void TestTestArrangement::arrangeKeepsEveryAnswer()
{
    QFETCH(bool, scramble);
    QFETCH(QList<double>, sequence);
    // The five records cover every case: all real answers, some markers, a single real wrong
    // answer (Q3), and none at all (Q4).
    const QList<QuestionRecord> newFile{record("Q1", {"R1", "a1", "b1", "c1", "d1"}),
                                        record("Q2", {"R2", "a2", "*****", "c2", "*****"}),
                                        record("Q3", {"R3", "*****", "*****", "*****", "d3"}),
                                        record("Q4", {"R4", "*****", "*****", "*****", "*****"}),
                                        record("Q5", {"R5", "a5", "b5", "c5", "d5"})};
    // A copy taken before arrange runs, so the comparison below can detect any change made through
    // newFile.
    const QList<QuestionRecord> before = newFile;
    RandomSource random;
    random.useSequence(sequence);
    const QList<TestQuestion> test = TestArrangement::arrange(newFile, scramble, random);
    QCOMPARE(newFile, before);
    QCOMPARE(test.size(), newFile.size());
    QStringList order;
    for (const TestQuestion &question : test) {
        order << question.question;
        // Finds the source record by the question's name: "Q3".mid(1) is "3", which gives index 2.
        // This works only because the names are Q1 to Q5.
        const QuestionRecord &original = newFile[question.question.mid(1).toInt() - 1];
        QVERIFY(question.keyposition >= 2 && question.keyposition <= 5);
        QCOMPARE(question.answers[question.keyposition - 1], original.answers[0]);
        QStringList sorted = answersOf(question);
        QStringList expected(original.answers.begin(), original.answers.end());
        // In the scrambled case, the exact order must equal the original with slot 1 and the key
        // slot traded.
        if (scramble) {
            expected.swapItemsAt(0, question.keyposition - 1);
            QCOMPARE(sorted, expected);
        }
        else {
            sorted.sort();
            expected.sort();
            QCOMPARE(sorted, expected);
        }
        if (question.question == QStringLiteral("Q3"))
            QCOMPARE(question.keyposition, 5);  // the one real wrong answer's place
    }
    if (!scramble)
        QCOMPARE(order, (QStringList{"Q1", "Q2", "Q3", "Q4", "Q5"}));
}

// Q1 holds two markers ("******" and "*****"). The test checks how the text export prints them.
void TestTestArrangement::textExport()
{
    const QList<QuestionRecord> newFile{record("Q1", {"R1", "W1", "******", "*****", "W4"}),
                                        record("Q2", {"R2", "A", "B", "C", "D"})};
    RandomSource random;
    // Order: 1<->2, 2 stays. Correct answers: Q2 to B; Q1 misses C (empty), then E.
    random.useSequence({0.7, 0.7, 0.1, 0.4, 0.9});
    const QStringList lines = TestLayout::textTest(TestArrangement::arrangeForText(newFile, random));
    // Each question is one numbered line, its five answers and two empty lines. Markers are
    // printed as a single space. Q2 reads A,R2 because R2 traded with A for key B. Q1 reads
    // W4,W1,_,_,R1 because R1 traded with W4 for key E.
    QCOMPARE(lines, (QStringList{"1)   Q2", "A", "R2", "B", "C", "D", "", "",  //
                                 "2)   Q1", "W4", "W1", " ", " ", "R1", "", ""}));

    // The correct answer is never first, whatever the draws.
    for (double r : {0.0, 0.2, 0.5, 0.8, 0.999}) {
        random.useSequence({r, 1 - r, r / 2});
        // Only the correct answers R1 and R2 begin with 'R', so a leading 'R' means the correct
        // answer is still first.
        for (const TestQuestion &question : TestArrangement::arrangeForText(newFile, random))
            QVERIFY(!question.answers[0].startsWith(u'R'));
    }
}

void TestTestArrangement::previewHeading_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("spacesBeforeTitle");
    QTest::addColumn<int>("spacesAfterTitle");

    // In these rows the leading spaces drop from 91 for a 9-character title (100 − 9) to none at
    // 100 characters. The 50 trailing spaces are gone at 155 characters.
    QTest::newRow("short title") << QStringLiteral("Chemistry") << 91 << 50;
    QTest::newRow("100 characters") << QString(100, u't') << 0 << 50;
    QTest::newRow("155 characters") << QString(155, u't') << 0 << 0;
}

void TestTestArrangement::previewHeading()
{
    QFETCH(QString, title);
    QFETCH(int, spacesBeforeTitle);
    QFETCH(int, spacesAfterTitle);
    const QString date = QStringLiteral("12/13/2026");
    // The heading is a single string: the date, padding, the title, padding, then the name field.
    QCOMPARE(TestLayout::previewHeading(date, title), date + QString(spacesBeforeTitle, u' ') + title +
                                                          QString(spacesAfterTitle, u' ') +
                                                          QStringLiteral("Name __________________"));
}

void TestTestArrangement::previewRows()
{
    // Key 3 puts R in slot C. "*****" and "x***" are markers, so slots B and D are expected as
    // blank rows.
    const QList<TestQuestion> test{testQuestion("Q", {"W1", "*****", "R", "x***", "W4"}, 3)};
    const QStringList rows = TestLayout::previewRows(QStringLiteral("d"), QStringLiteral("t"), test);
    // mid(1) drops the heading row. The question row carries "Answer = C" after 31 spaces, and
    // each real answer is indented under its letter. Four five-space rows close the block.
    QCOMPARE(rows.mid(1), (QStringList{"", "", " 1)   Q" + QString(31, u' ') + "Answer = C", "            A)  W1",
                                       "     ", "            C)  R", "     ", "            E)  W4", "     ", "     ",
                                       "     ", "     "}));
}

// A printer of 80 characters a line and 50 lines a page; "tall.png" takes
// 12 lines and "bad.png" cannot be read.
TestLayout::Measure measure80(int linesPerPage = 50)
{
    TestLayout::Measure measure;
    // Counts the characters of all pieces and rounds up to whole 80-character lines, with a
    // minimum of 1. For example, 81 characters give (81+79)/80 = 2 lines, and an empty line still
    // counts as 1.
    measure.lines = [](const TestLayout::Line &line) {
        qsizetype characters = 0;
        for (const TestLayout::Piece &piece : line)
            characters += piece.text.size();
        return int(std::max<qsizetype>(1, (characters + 79) / 80));
    };
    // -1 marks a picture that cannot be read. "bad.png" and every other name get it.
    measure.pictureLines = [](const QString &picture) { return picture == "tall.png" ? 12 : -1; };
    measure.linesPerPage = linesPerPage;
    return measure;
}

void TestTestArrangement::pagesKeepBlocksWhole_data()
{
    QTest::addColumn<QList<TestQuestion>>("test");
    QTest::addColumn<QList<int>>("questionsPerPage");
    const TestQuestion shortOne = testQuestion("Q", {"W1", "*****", "R", "W3", "W4"}, 3);
    // The 400-character question and the 200-character answer each wrap over several 80-character
    // lines, so this block is much taller than a short one.
    const TestQuestion longOne = testQuestion(QString(400, u'x'), {"W1", QString(200, u'y'), "R", "W3", "W4"}, 3);
    const TestQuestion withPicture = testQuestion("Which flag?", {"W1", "W2", "R", "W3", "W4"}, 3, "tall.png");
    const TestQuestion lostPicture = testQuestion("Which flag?", {"W1", "W2", "R", "W3", "W4"}, 3, "bad.png");
    QTest::newRow("five short ones fill a page") << QList<TestQuestion>(6, shortOne) << QList<int>{5, 1};
    QTest::newRow("a long one goes whole to the next page")
        << QList<TestQuestion>{shortOne, shortOne, shortOne, shortOne, longOne} << QList<int>{4, 1};
    QTest::newRow("a picture counts its height")
        << QList<TestQuestion>{withPicture, shortOne, shortOne, shortOne} << QList<int>{3, 1};
    QTest::newRow("a picture that cannot be read takes its note's line")
        << QList<TestQuestion>(5, lostPicture) << QList<int>{4, 1};
    // Eleven short blocks expect five, five and one a page, so the break falls in the same place
    // on every page.
    QTest::newRow("eleven short ones") << QList<TestQuestion>(11, shortOne) << QList<int>{5, 5, 1};
}

void TestTestArrangement::pagesKeepBlocksWhole()
{
    QFETCH(QList<TestQuestion>, test);
    QFETCH(QList<int>, questionsPerPage);
    const TestLayout::Measure measure = measure80();
    const QList<TestLayout::Page> pages = TestLayout::testPages("12/13/2026", "Title", test, measure);
    // Matches a block's first line, such as " 1)   Q": optional spaces, a number, ')' and three
    // spaces.
    const QRegularExpression questionStart("^ *\\d+\\)   ");
    QList<int> counted;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        int lines = 0;
        int starts = 0;
        int ends = 0;
        for (const TestLayout::Line &line : pages[p]) {
            // A line that is a single picture piece is measured by the picture's height. Any other
            // line is measured by its text.
            const bool picture = line.size() == 1 && !line[0].picture.isEmpty();
            lines += picture ? measure.pictureLines(line[0].picture) : measure.lines(line);
            if (line.size() == 1 && questionStart.match(line[0].text).hasMatch())
                ++starts;
            // Each block ends with a line of 42 underscores, as printedLines shows. When starts
            // equals ends, no block is split across two pages.
            if (line.size() == 1 && line[0].text == QString(42, u'_'))
                ++ends;
        }
        // Every page is numbered, holds whole blocks only and fits.
        QCOMPARE(pages[p][0][0].text.trimmed(), p == 0 ? QString("Page  1").trimmed() : QString::number(p + 1));
        QCOMPARE(starts, ends);
        QVERIFY2(lines <= measure.linesPerPage, qPrintable(QString::number(lines)));
        counted << starts;
    }
    QCOMPARE(counted, questionsPerPage);
}

// Pieces on a line 83 columns wide: the heading's date, title and name.
void TestTestArrangement::pieceColumns_data()
{
    using TestLayout::Line;
    using TestLayout::Piece;
    QTest::addColumn<Line>("line");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("starts");
    const Line heading{Piece{-1, "12/13/26"}, Piece{50, "title"}, Piece{80, "Name"}};
    QTest::newRow("short title at its column, name pulled to the edge")
        << heading << QList<double>{8, 9, 23} << QList<double>{-1, 50, 60};
    QTest::newRow("long title moves left of the name")
        << heading << QList<double>{8, 37, 23} << QList<double>{-1, 22, 60};
    QTest::newRow("key heading: after the title, then both pulled in")
        << Line{Piece{-1, "12/13/26"}, Piece{50, "title"}, Piece{60, "Answer Key"}} << QList<double>{8, 37, 10}
        << QList<double>{-1, 35, 73};
    // A piece asked for at column 100 is pulled back to 83 − 2 = 81.
    QTest::newRow("page number past the edge") << Line{Piece{100, " 1"}} << QList<double>{2} << QList<double>{81};
    QTest::newRow("too long: the title goes before the date's end, to the next line")
        << heading << QList<double>{8, 80, 23} << QList<double>{-1, 0, 60};
}

void TestTestArrangement::pieceColumns()
{
    QFETCH(TestLayout::Line, line);
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, starts);
    QCOMPARE(TestLayout::pieceColumns(line, widths, 83), starts);
}

void TestTestArrangement::printedLines()
{
    const QList<TestQuestion> test{testQuestion("Which flag?", {"W1", "*****", "R", "W3", "W4"}, 3, "tall.png"),
                                   testQuestion("Lost", {"W1", "W2", "R", "W3", "W4"}, 3, "/x/bad.png")};
    // The first question's picture is readable. The second names "/x/bad.png", which is measured
    // as unreadable.
    const QList<TestLayout::Page> pages = TestLayout::testPages("12/13/2026", "Title", test, measure80());
    using TestLayout::Line;
    using TestLayout::Piece;
    QCOMPARE(pages.size(), 1);
    // Every page opens with the page number piece at 95, the three-piece heading and two empty
    // lines. The first block therefore begins at index 4.
    QCOMPARE(pages[0].mid(0, 4), (QList<Line>{Line{Piece{95, "Page  1"}},
                                              Line{Piece{-1, "12/13/2026"}, Piece{50, "Title"},
                                                   Piece{80, "Name __________________"}},
                                              Line{}, Line{}}));
    // Wrapped lines hang under the question text and the answer text.
    QCOMPARE(pages[0].mid(4, 10),
             (QList<Line>{Line{Piece{-1, " 1)   Which flag?", 6}}, Line{Piece{6, {}, 0, "tall.png"}},
                          Line{Piece{-1, "            A) W1", 15}}, Line{Piece{-1, "     "}},
                          Line{Piece{-1, "            C) R", 15}}, Line{Piece{-1, "            D) W3", 15}},
                          Line{Piece{-1, "            E) W4", 15}}, Line{Piece{-1, "     "}},
                          Line{Piece{-1, QString(42, u'_')}}, Line{Piece{-1, "     "}}}));
    // The note names only the file name "bad.png", not the "/x/" path given in the question.
    QCOMPARE(pages[0][15], (Line{Piece{6, "(The picture bad.png cannot be printed.)"}}));
}

void TestTestArrangement::answerKey()
{
    // The answers are empty because the key uses only each question's text and keyposition: 3
    // gives C and 5 gives E.
    const QList<TestQuestion> test{testQuestion("Q1", {}, 3), testQuestion("Q2", {}, 5)};
    using TestLayout::Line;
    using TestLayout::Piece;
    // The key's heading uses the same piece columns as the test heading, with "Answer Key" in
    // place of the name field.
    QCOMPARE(TestLayout::answerKey("d", "t", test),
             (QList<Line>{Line{Piece{-1, "d"}, Piece{50, "t"}, Piece{60, "Answer Key"}}, Line{},
                          Line{Piece{-1, QString(42, u'_')}}, Line{Piece{-1, "     "}}, Line{Piece{-1, " 1)   Q1 .... C"}},
                          Line{Piece{-1, " 2)   Q2 .... E"}}}));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTestArrangement)
#include "tst_testarrangement.moc"
