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
    process.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(process.waitForFinished(20000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(text.contains("Final Standings"));
    QVERIFY(text.contains(QRegularExpression("Alice\\s+120")));
    QCOMPARE(text.count("word"), 200);  // the long line wrapped, nothing cut off
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    QVERIFY(pages.at(1).contains("Second page"));
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
