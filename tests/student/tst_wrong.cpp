/*
 * Tests the summary window built from a PracticeSummary: the labels it derives from the question
 * count, wrong answers and points, its Tab order, its printed result and the endProgram signal on
 * leaving. Each test builds its summary with the local helper, so the player and topic are fixed
 * and only the counts vary. The labels test is data driven, one row per score case. The print test
 * needs the pdftotext tool and reads the generated PDF back as text.
 */
#include "gameclock.h"
#include "textprinter.h"
#include "wrong.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestWrong : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void resultsOnTheTabPath();
    void printout();
    void closingEnds();
};

namespace {

// Builds a summary with wrongCount numbered wrong questions, so the correct count the window shows
// is n minus wrongCount.
PracticeSummary summary(int n, int wrongCount, int points)
{
    PracticeSummary s;
    s.playerName = "Ann";
    s.topic = "WORLD HISTORY";
    s.numQuestions = n;
    s.totalPoints = points;
    for (int i = 1; i <= wrongCount; ++i)
        s.wrong.append(QString("Wrong question %1").arg(i));
    return s;
}

// Looks a label up by object name, so the checks follow the window's widget names rather than its
// layout.
QString text(const wrong &w, const char *name)
{
    return w.findChild<QLabel *>(name)->text();
}

}  // namespace

void TestWrong::labels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("wrongCount");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("finalscore");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("pointotal");
    // Row 1 traced: 10 questions with 2 wrong gives 8 correct and 8/10 = 80%; the points maximum
    // is 1000 a question, 10000. Every expected string includes its exact spacing.
    QTest::newRow("8 of 10") << 10 << 2 << 5400 << "Your score was  8 out of  10" << " 80%" << "Points: 5400 /  10000";
    QTest::newRow("2 of 3") << 3 << 1 << 1200 << "Your score was  2 out of  3" << " 67%" << "Points: 1200 /  3000";
    // All 5 wrong gives 0 correct and 0%; a negative total is printed with no space after the
    // colon.
    QTest::newRow("negative total") << 5 << 5 << -500 << "Your score was  0 out of  5" << " 0%" << "Points:-500 /  5000";
    // 0.125 and 0.375 are exact halves: they go to the even neighbour.
    QTest::newRow("half down") << 8 << 7 << 0 << "Your score was  1 out of  8" << " 12%" << "Points: 0 /  8000";
    // 3 correct of 8 is 37.5%, shown as 38%.
    QTest::newRow("half up") << 8 << 5 << 0 << "Your score was  3 out of  8" << " 38%" << "Points: 0 /  8000";
    QTest::newRow("all correct") << 4 << 0 << 4000 << "Your score was  4 out of  4" << " 100%" << "Points: 4000 /  4000";
}

void TestWrong::labels()
{
    QFETCH(int, n);
    QFETCH(int, wrongCount);
    QFETCH(int, points);
    QFETCH(QString, finalscore);
    QFETCH(QString, average);
    QFETCH(QString, pointotal);
    const wrong w(summary(n, wrongCount, points));
    QCOMPARE(w.windowTitle(), QString("Summary Data"));
    QCOMPARE(text(w, "Label1"), QString("Your anwsers to these questions were incorrect "));
    QCOMPARE(text(w, "nameofplayer"), QString("Ann"));
    QCOMPARE(text(w, "finalscore"), finalscore);
    QCOMPARE(text(w, "average"), average);
    QCOMPARE(text(w, "pointotal"), pointotal);
    QCOMPARE(w.findChild<QListWidget *>("List1")->count(), wrongCount);
    QCOMPARE(w.findChild<QPushButton *>("Command1")->text(), QString("&Print Test Result"));
    QCOMPARE(w.findChild<QPushButton *>("Command2")->text(), QString("&Quit"));
}

// A screen reader reads the score, its share and the points as Tab reaches them.
void TestWrong::resultsOnTheTabPath()
{
    wrong w(summary(3, 1, 1200));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Focus starts on the list so the next three Tab presses must land on the three result labels,
    // in this order.
    w.findChild<QListWidget *>("List1")->setFocus();
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"pointotal", "finalscore", "average"}));
}

void TestWrong::printout()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    // The clock is fixed so the date on the printout is known in advance; it is cleared once
    // printing is done.
    GameClock::setNowForTesting(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    PracticeSummary s = summary(10, 2, 5400);
    const QString longQuestion = QString("Which river ").repeated(40) + "ends here?";
    s.wrong.append(longQuestion);
    // The long question makes 3 wrong of 11, so 8 correct and 8/11 ≈ 72.7%, printed as 73%.
    s.numQuestions = 11;
    const wrong w(s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("result.pdf");
    QVERIFY(TextPrinter::printToPdf(pdf, [&](TextPrinter &out) { w.printTestResult(out); }));
    GameClock::setNowForTesting({});

    QProcess process;
    process.start(pdftotext, {pdf, "-"});
    QVERIFY(process.waitForFinished(20000));
    // simplified() folds line breaks and runs of spaces into single spaces, so wrapped lines still
    // match the one-line expectation.
    const QString page = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    const QString expected = "Ann WORLD HISTORY 03-04-2026 "
                             "Number of Questions: 11 Correct Answers : 8 Test Result : 73% "
                             "Questions answered incorrectly Wrong question 1 Wrong question 2 ";
    QVERIFY2(page.startsWith(expected), qPrintable(page));
    // The long question wraps instead of running off the page.
    QCOMPARE(page.count("Which river"), 40);
    QVERIFY(page.endsWith("ends here?"));
}

void TestWrong::closingEnds()
{
    wrong w(summary(3, 1, 0));
    QSignalSpy ended(&w, &wrong::endProgram);
    w.show();
    w.findChild<QPushButton *>("Command2")->click();
    QCOMPARE(ended.count(), 1);

    // A second window checks that closing it directly, not only the Quit button, emits endProgram
    // exactly once.
    wrong other(summary(3, 1, 0));
    QSignalSpy closed(&other, &wrong::endProgram);
    other.show();
    // close() returns true only when the window accepted the close.
    QVERIFY(other.close());
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(TestWrong)
#include "tst_wrong.moc"
