/*
 * Tests the final-standings window ResultsPrintForm: its on-screen standings text, its printed PDF
 * pages, its per-question table and its CSV export. Each test builds the form from the fixed
 * finalStandings and, where questions matter, from the two-question GameResults that recorded()
 * returns. Printing tests draw through TextPrinter::printToPdf and read the PDF back with the
 * pdftotext tool, either as simplified text lines (pdfPages) or as word boxes (pdfWords) that
 * pdfLines groups into rows for alignment checks. Tests that need pdftotext skip when it cannot be
 * found.
 */
#include "resultsprintform.h"
#include "scripteddialogs.h"
#include "testlanguages.h"
#include "textprinter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Given in rank order by total, while the last field runs 3, 1, 2, so a test can tell rank order
// from that order; Ann's name carries HTML tags to show it is treated as plain text.
const QList<PlayerEntry> finalStandings{PlayerEntry{"Cid", 3000, 1000, 3}, PlayerEntry{"<b>Ann</b>", 2400, 800, 1},
                                        PlayerEntry{"Bob", -750, -250, 2}};

// Two questions: the first everybody got right; the second Cid right, Ann
// wrong, and Bob's answer never came.
GameResults recorded()
{
    PlayListQuestion easy;
    easy.question = QStringLiteral("Easy one?");
    PlayListQuestion hard;
    hard.question = QStringLiteral("Hard one?");
    GameResults results;
    results.start({easy, hard});
    // The callback is asked per socket whether that player answered; here all three did, each
    // gaining 1000.
    results.record(1, {{"Cid", 2000, 1000, 3}, {"<b>Ann</b>", 1600, 1000, 1}, {"Bob", 500, 1000, 2}},
                   [](int) { return true; });
    // Returning false for socket 2 marks Bob unanswered on question 2, so he counts under "No
    // answer" and his CSV column shows 0, not his -250.
    results.record(2, {{"Cid", 3000, 1000, 3}, {"<b>Ann</b>", 2400, -250, 1}, {"Bob", -750, -250, 2}},
                   [](int socket) { return socket != 2; });
    return results;
}

// The text of a PDF, one entry a page, its non-empty lines with blanks
// simplified and ligatures ("fi") taken apart.
QList<QStringList> pdfPages(const QString &pdf)
{
    QProcess text;
    // -layout keeps the printed columns apart, and "-" sends the text to standard output instead
    // of a file.
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that hangs or fails yields no pages, so the caller's comparison fails instead of
    // waiting forever.
    if (!text.waitForFinished(30000))
        return {};
    QList<QStringList> pages;
    // Compatibility normalization turns ligature characters into their separate letters, so "fi"
    // compares as two letters.
    const QString all = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // pdftotext ends each page with a form feed; skipping empty parts drops the empty piece after
    // the last one.
    for (const QString &page : all.split(u'\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
        pages.append(lines);
    }
    return pages;
}
// The words of a PDF as pdftotext places them, one list a page.
struct PdfWord {
    QString text;
    // Box edges in PDF units as pdftotext reports them; the bottom edge is matched but not kept.
    double left, top, right;
};
QList<QList<PdfWord>> pdfWords(const QString &pdf)
{
    QProcess boxes;
    boxes.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!boxes.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    // Captures xMin, yMin, xMax and the word's text; static so the pattern is compiled once for
    // all calls.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<QList<PdfWord>> pages;
    // The part before the first "<page " is the document header, so mid(1) leaves one part per
    // page.
    for (const QString &page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        QList<PdfWord> words;
        for (auto match = word.globalMatch(page); match.hasNext();) {
            const auto box = match.next();
            words.append({box.captured(4), box.captured(1).toDouble(), box.captured(2).toDouble(),
                          box.captured(3).toDouble()});
        }
        pages.append(words);
    }
    return pages;
}

// The words of a page grouped into lines (the same top), top to bottom.
QList<QList<PdfWord>> pdfLines(QList<PdfWord> words)
{
    // Words whose tops differ by more than 1 are ordered top to bottom; closer ones count as the
    // same line and go left to right.
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.top - b.top) > 1 ? a.top < b.top : a.left < b.left;
    });
    QList<QList<PdfWord>> lines;
    for (const PdfWord &word : words) {
        // A word starts a new line when its top is more than 1 from the line's first word: tops
        // 100.0, 100.6 and 102 give two lines.
        if (lines.isEmpty() || std::abs(lines.last().first().top - word.top) > 1)
            lines.append(QList<PdfWord>());
        lines.last().append(word);
    }
    return lines;
}
}

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void printout();
    // One data row per language from TestLanguages, fetched as the "language" column.
    void printedColumnsLineUp_data() { TestLanguages::addRows(); }
    void printedColumnsLineUp();
    void byQuestion();
    void saveAsCsv();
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
    // The name column is 41 characters wide (3 + 38), the total takes 5 right-aligned, and 23
    // spaces pad to 69.
    QCOMPARE(lines.at(0), QStringLiteral("Cid") + QString(38, ' ') + QStringLiteral(" 3000") + QString(23, ' '));
    // A name from the network keeps its brackets: it is never markup.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("<b>Ann</b>") + QString(31, ' ') + QStringLiteral(" 2400")));
    // Bob's row has the same 69 characters as Cid's: every standings line keeps one fixed width.
    QCOMPARE(lines.at(2).size(), 69);
    QVERIFY(form.findChild<QTimer *>("Timer1")->isActive());

    // A player who left is listed below the standings, marked.
    ResultsPrintForm left(QStringLiteral("ROCK- 1"), finalStandings.mid(0, 2), recorded());
    // Bob is missing from the standings passed in but has recorded answers, so he is added as a
    // third line with his total of -750.
    const QStringList leftLines = left.findChild<QPlainTextEdit *>("results")->toPlainText().split(u'\n');
    QCOMPARE(leftLines.size(), 3);
    QCOMPARE(leftLines.at(2), QStringLiteral("Bob (left after question 2)").leftJustified(41)
                                  + QStringLiteral("-750").leftJustified(28));

    // Command3 must emit quitRequested exactly once per click.
    QSignalSpy quit(&form, &ResultsPrintForm::quitRequested);
    form.findChild<QPushButton *>("Command3")->click();
    QCOMPARE(quit.count(), 1);
}

void TestResults::printout()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), finalStandings, recorded());
    // printToPdf hands the callback a printer, and the form draws its page into it.
    QVERIFY(TextPrinter::printToPdf(pdf, [&form](TextPrinter &printer) { form.printPage(printer); }));
    // Simplified lines join the columns with single spaces, so only the order of title, names and
    // totals is checked.
    QCOMPARE(pdfPages(pdf), (QList<QStringList>{{"ROCK- 1", "Cid 3000", "<b>Ann</b> 2400", "Bob -750"}}));

    // The questions on a second page, hardest first.
    QVERIFY(TextPrinter::printToPdf(pdf, [&form](TextPrinter &printer) {
        form.printPage(printer);
        printer.newPage();
        form.printQuestionPage(printer);
    }));
    const QList<QStringList> pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    // Question 2, with 1 right, comes before question 1, with 3 right; the counts are right, wrong
    // and no answer.
    QCOMPARE(pages[1], (QStringList{"Questions, hardest first - ROCK- 1", "No. Right Wrong No answer Question",
                                    "2 1 1 1 Hard one?", "1 3 0 0 Easy one?"}));

    // A player who left is printed below the standings, marked.
    ResultsPrintForm left(QStringLiteral("ROCK- 1"), finalStandings.mid(0, 2), recorded());
    QVERIFY(TextPrinter::printToPdf(pdf, [&left](TextPrinter &printer) { left.printPage(printer); }));
    QCOMPARE(pdfPages(pdf), (QList<QStringList>{{"ROCK- 1", "Cid 3000", "<b>Ann</b> 2400",
                                                 "Bob -750 (left after question 2)"}}));
}

// In the printer's proportional font, wide and narrow names and the
// translated headings keep every total and count in its column.
void TestResults::printedColumnsLineUp()
{
    QFETCH(QString, language);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    // Switches the translations for as long as speaking lives, so the headings printed below are
    // translated.
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    // The two 15-letter names differ greatly in width in a proportional font, so a layout based on
    // character counts would misplace the totals.
    const QList<PlayerEntry> standings{{"WWWWWWWWWWWWWWW", 3000, 1000, 3}, {"iiiiiiiiiiiiiii", 2400, 800, 1},
                                       {"Ann Lee", 800, 0, 2}, {"Zoë Ångström", -750, -250, 4}};
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), standings, recorded());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("results.pdf"));
    QVERIFY(TextPrinter::printToPdf(pdf, [&form](TextPrinter &printer) {
        form.printPage(printer);
        printer.newPage();
        form.printQuestionPage(printer);
    }));
    // When the variable is set, the PDF is also kept per language for inspection.
    const QString shots = qEnvironmentVariable("TESSARIN_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("results-%1.pdf").arg(language))));
    const QList<QList<PdfWord>> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 2);

    // A player a line under the title; the totals end at one edge, past every name.
    const QList<QList<PdfWord>> players = pdfLines(pages[0]).mid(1);
    QCOMPARE(players.size(), standings.size());
    double namesEnd = 0;
    for (const QList<PdfWord> &line : players)
        namesEnd = std::max(namesEnd, line[line.size() - 2].right);
    for (const QList<PdfWord> &line : players) {
        // Totals are right-aligned: every total ends within 0.5 of the first player's.
        QVERIFY2(std::abs(line.last().right - players[0].last().right) < 0.5, qPrintable(line.last().text));
        QVERIFY2(line.last().left > namesEnd, qPrintable(line.last().text));
    }

    // The headings on one line, each count flush right under its heading's end.
    const QList<QList<PdfWord>> table = pdfLines(pages[1]).mid(1);
    const QStringList headings{ResultsPrintForm::tr("No."), ResultsPrintForm::tr("Right"),
                               ResultsPrintForm::tr("Wrong"), ResultsPrintForm::tr("No answer"),
                               ResultsPrintForm::tr("Question")};
    QStringList heading;
    for (const PdfWord &word : table[0])
        heading << word.text;
    // Headings such as "No answer" split into several words, so the rows are compared after
    // joining.
    QCOMPARE(heading.join(u' '), headings.join(u' '));
    QCOMPARE(table.size(), 3);
    // The first four words of a question row are its number and three counts; each must end where
    // row 1's does and begin after row 1's previous column.
    for (int column = 0; column < 4; ++column) {
        const double end = table[1][column].right;
        QVERIFY(std::abs(table[2][column].right - end) < 0.5);
        QVERIFY(table[2][column].left > (column > 0 ? table[1][column - 1].right : 0));
    }
    // The question starts under its heading, past the last count's column.
    QVERIFY(std::abs(table[1][4].left - table[0].last().left) < 0.5);
}

void TestResults::byQuestion()
{
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), finalStandings, recorded());
    auto *table = form.findChild<QTableWidget *>("questiontable");
    auto *toggle = form.findChild<QPushButton *>("cmdquestions");
    QVERIFY(table && toggle);
    // isVisible is only true for a shown window, so the form must be shown first.
    form.show();
    QVERIFY(!table->isVisible() && form.results->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("&By Question"));
    toggle->click();
    QVERIFY(table->isVisible() && !form.results->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("&Standings"));
    QCOMPARE(table->rowCount(), 2);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.append(table->item(row, column)->text());
        rows.append(cells.join(u'|'));
    }
    // Cells joined with '|': question 2's 1 right, 1 wrong and 1 without answer come first, as in
    // the printout.
    QCOMPARE(rows, (QStringList{"2|1|1|1|Hard one?", "1|3|0|0|Easy one?"}));
    toggle->click();
    QVERIFY(!table->isVisible() && form.results->isVisible());

    // Printing adds the second page only when asked; a game without questions played offers neither.
    QVERIFY(!form.findChild<QCheckBox *>("chkprintquestions")->isChecked());
    // Built without results, so there are no questions to toggle to or print.
    ResultsPrintForm empty(QStringLiteral("ROCK- 1"), finalStandings);
    QVERIFY(!empty.cmdquestions->isEnabled() && !empty.chkprintquestions->isEnabled());
}

void TestResults::saveAsCsv()
{
    QTemporaryDir dir;
    // Stands in for the file and message dialogs: files supplies what a save dialog returns, and
    // shown records each message box.
    ScriptedDialogs dialogs;
    ResultsPrintForm form(QStringLiteral("ROCK- 1"), finalStandings, recorded());
    auto *save = form.findChild<QPushButton *>("cmdsavecsv");
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Save as &CSV..."));

    // Cancelled: nothing written.
    save->click();
    // With no file scripted the save dialog is cancelled, so the folder stays empty.
    QVERIFY(QDir(dir.path()).isEmpty());

    const QString path = dir.filePath(QStringLiteral("rock.csv"));
    dialogs.files = {path};
    save->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A byte order mark, then CRLF rows in rank order with each question's points; Bob's 0 is for
    // the answer that never came.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFRank,Name,Total,Question 1: Easy one?,Question 2: Hard one?\r\n"
                                        "1,Cid,3000,1000,1000\r\n"
                                        "2,<b>Ann</b>,2400,1000,-250\r\n"
                                        "3,Bob,-750,1000,0\r\n"));
    // The label shows the path in the platform's separators.
    QCOMPARE(form.lblsaved->text(), QStringLiteral("Results saved as ") + QDir::toNativeSeparators(path));

    // A folder that is not there: reported, the label unchanged.
    dialogs.files = {dir.filePath(QStringLiteral("gone/rock.csv"))};
    save->click();
    // The missing folder makes the write fail, which is reported in exactly one message box.
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Results not saved"));
    QCOMPARE(form.lblsaved->text(), QStringLiteral("Results saved as ") + QDir::toNativeSeparators(path));
}

// Widgets need a full application object, so this test uses QTEST_MAIN rather than the GUI-less
// variant.
QTEST_MAIN(TestResults)
#include "tst_results.moc"
