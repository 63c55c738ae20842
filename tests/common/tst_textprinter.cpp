/*
 * Prints through TextPrinter::printToPdf, whose callback gets the printer, then reads the PDF back
 * with pdftotext -layout to check the text, the columns and the page breaks. Both tests are
 * skipped when pdftotext cannot be found on the path.
 */
#include "textprinter.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestTextPrinter : public QObject
{
    Q_OBJECT

private slots:
    void pdfHoldsTextAndPages();
    void tabsPastTheLineOrThePage();
};

void TestTextPrinter::pdfHoldsTextAndPages()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    const QString longText = QString("word ").repeated(200);
    QVERIFY(TextPrinter::printToPdf(pdf, [&](TextPrinter &out) {
        out.setFont(14, true);
        out.printLine("Final Standings");
        out.setFont(10);
        out.print("Alice");
        out.tab(30);
        out.printLine("120");
        out.printLine(longText);
        out.newPage();
        out.printLine("Second page");
    }));
    QProcess process;
    // -layout keeps horizontal positions so tabbed columns survive, and "-" sends the text to
    // standard output.
    process.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(text.contains("Final Standings"));
    QVERIFY(text.contains(QRegularExpression("Alice\\s+120")));
    // Counting every occurrence shows that the 1000-character line went over several lines without
    // losing words.
    QCOMPARE(text.count("word"), 200);  // the long line wrapped, nothing cut off
    // pdftotext ends each page with a form feed, so splitting on it gives one entry per page.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    QVERIFY(pages.at(1).contains("Second page"));
}

// A tab to a column the line has passed goes on on the next line at that
// column; a column past the right edge can be pulled in to fit.
void TestTextPrinter::tabsPastTheLineOrThePage()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("tabs.pdf");
    int fitted = -1;
    QVERIFY(TextPrinter::printToPdf(pdf, [&](TextPrinter &out) {
        out.setFont(12);
        // Forty characters run past column 10, so the tab below goes on at that column of the next
        // line.
        out.print(QString(40, u'x'));
        out.tab(10);
        out.printLine("second");
        // fittingColumn returns a column at which the text still fits: 400 lies past the right
        // edge and is pulled in, while 10 already fits and comes back unchanged.
        fitted = out.fittingColumn(400, "edge");
        QCOMPARE(out.fittingColumn(10, "edge"), 10);
        out.tab(fitted);
        out.printLine("edge");
    }));
    QVERIFY(fitted > 10 && fitted < 400);
    QProcess process;
    process.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(process.waitForFinished(20000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0].trimmed(), QString(40, u'x'));
    // The tab to column 10 shows as leading blanks on the second line.
    QVERIFY(lines[1].startsWith(QStringLiteral("      ")));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("second"));
    QCOMPARE(lines[2].trimmed(), QStringLiteral("edge"));
    QVERIFY(lines[2].indexOf("edge") > lines[1].indexOf("second"));
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
