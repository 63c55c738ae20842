#include "resultsprintform.h"
#include "textprinter.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QList<PlayerEntry> finalStandings{PlayerEntry{"Cid", 3000, 1000, 3}, PlayerEntry{"<b>Ann</b>", 2400, 800, 1},
                                        PlayerEntry{"Bob", -750, -250, 2}};
}

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void printout();
};

void TestResults::window()
{
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), finalStandings);
    QCOMPARE(form.windowTitle(), QStringLiteral("Final Standings"));
    auto *title = form.findChild<QLabel *>("lblstandings");
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Final Standings  -  ROCK- 1"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    auto *results = form.findChild<QPlainTextEdit *>("results");
    QVERIFY(results);
    const QStringList lines = results->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Cid") + QString(38, ' ') + QStringLiteral(" 3000") + QString(23, ' '));
    // A name from the network keeps its brackets: it is never markup.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("<b>Ann</b>") + QString(31, ' ') + QStringLiteral(" 2400")));
    QCOMPARE(lines.at(2).size(), 69);
    QVERIFY(form.findChild<QTimer *>("Timer1")->isActive());

    QSignalSpy quit(&form, &ResultsPrintForm::quitRequested);
    form.findChild<QPushButton *>("Command3")->click();
    QCOMPARE(quit.count(), 1);
}

void TestResults::printout()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), finalStandings);
    QVERIFY(TextPrinter::printToPdf(pdf, [&form](TextPrinter &printer) { form.printPage(printer); }));

    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    QCOMPARE(lines, (QStringList{"ROCK- 1", "Cid 3000", "<b>Ann</b> 2400", "Bob -750"}));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
