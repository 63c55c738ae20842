/*
 * Shows an arranged test as rows in a list and prints it through TextPrinter. showtest stores the
 * date, title and questions and fills the list from TestLayout's preview rows. printtest asks
 * about the answer key first, then runs the dialog held in m_printerDialog. It prints the test
 * laid out by the printer's own measures, and then the key as a second job on the same QPrinter.
 * The static printing functions use no window state. printLine places each line's pieces at the
 * columns TestLayout works out from their printed widths.
 */
#include "theprintform.h"

#include "controlkit.h"
#include "dialogs.h"
#include "screenscale.h"
#include "textprinter.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

using ControlKit::named;

// Caption of the messages that report how printing went.
const QString untitled = QStringLiteral("Tessarin - Master");

// A second job to a printer that writes a file would replace the first
// one's file: the key goes into a file of its own beside it.
void keyFileFor(QPrinter &printer)
{
    // An empty output name means a real printer, which is left untouched. Otherwise "-key" goes
    // before the last suffix: "out/a.b.pdf" becomes "out/a.b-key.pdf", and "out/test" becomes
    // "out/test-key".
    const QString test = printer.outputFileName();
    if (test.isEmpty())
        return;
    const QFileInfo info(test);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    printer.setOutputFileName(info.dir().filePath(info.completeBaseName() + QStringLiteral("-key") + suffix));
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint leaves off the default title-bar buttons, so
// "&Cancel" is the way out.
theprintform::theprintform(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("theprintform"));
    setWindowTitle(tr("Print Preview"));

    testdate = named(new QLabel(this), QStringLiteral("testdate"));
    // Plain text, so a date or title holding markup characters shows as typed.
    testdate->setTextFormat(Qt::PlainText);
    QFont bold = testdate->font();
    bold.setBold(true);
    bold.setPointSize(12);
    testdate->setFont(bold);
    testtitle = named(new QLabel(this), QStringLiteral("testtitle"));
    testtitle->setTextFormat(Qt::PlainText);
    testtitle->setAlignment(Qt::AlignCenter);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    boldItalic.setPointSize(14);
    testtitle->setFont(boldItalic);

    List1 = named(new QListWidget(this), QStringLiteral("List1"));
    List1->setAccessibleName(tr("Print Preview"));
    QFont rows = List1->font();
    rows.setPointSize(12);
    List1->setFont(rows);
    // White base and black text, so the rows look like paper whatever the system theme.
    QPalette white = List1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    List1->setPalette(white);

    Command2 = named(new QPushButton(tr("&Print"), this), QStringLiteral("Command2"));
    Command4 = named(new QPushButton(tr("&Cancel"), this), QStringLiteral("Command4"));

    // Stretch factors of 1, 3 and 1 give the title the middle three fifths of the heading.
    auto *heading = new QHBoxLayout;
    heading->addWidget(testdate, 1);
    heading->addWidget(testtitle, 3);
    heading->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addSpacing(ScreenScale::designPx(600));
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);

    ScreenScale::scaletoscreen(this);

    // The default is the system print dialog; setPrinterDialog replaces it.
    m_printerDialog = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    connect(Command2, &QPushButton::clicked, this, &theprintform::printtest);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

void theprintform::showtest(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    m_date = date;
    m_title = title;
    m_testquestions = questions;
    testdate->setText(date);
    testtitle->setText(title);
    List1->clear();
    List1->addItems(TestLayout::previewRows(date, title, questions));
    showMaximized();
    raise();
    activateWindow();
}

void theprintform::printLine(TextPrinter &out, const TestLayout::Line &line)
{
    // A line made of a single piece with a picture prints only that picture, at the piece's
    // column.
    if (line.size() == 1 && !line.first().picture.isEmpty()) {
        out.tab(line.first().column);
        out.printPicture(line.first().picture);
        return;
    }
    QList<double> widths;
    for (const TestLayout::Piece &piece : line)
        widths.append(out.widthOf(piece.text));
    // The widths are measured on this printer, and pieceColumns returns one start per piece. A
    // negative start means no tab, so the piece follows straight on from the previous one.
    const QList<double> starts = TestLayout::pieceColumns(line, widths, out.columns());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (starts[i] >= 0)
            out.tab(starts[i]);
        out.print(line[i].text, line[i].hang);
    }
    out.printLine();
}

void theprintform::printPages(TextPrinter &out, const QList<TestLayout::Page> &pages)
{
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // A new page is started only between pages, so a job never begins or ends with a blank
        // page.
        if (p > 0)
            out.newPage();
        // The font is set again at the top of every page, so each page starts at the test's size.
        out.setFont(TestLayout::fontSize);
        for (const TestLayout::Line &line : pages[p])
            printLine(out, line);
    }
}

bool theprintform::printPages(QPrinter &printer, const QList<TestLayout::Page> &pages)
{
    TextPrinter out(&printer);
    // A printer that could not start yields false with nothing printed.
    if (!out.isActive())
        return false;
    printPages(out, pages);
    return out.finish();
}

bool theprintform::printTest(QPrinter &printer, const QString &date, const QString &title,
                             const QList<TestQuestion> &questions)
{
    TextPrinter out(&printer);
    if (!out.isActive())
        return false;
    // Set before measuring, so the measured lines match the printed ones.
    out.setFont(TestLayout::fontSize);
    // The pages are laid out by the lines this printer really prints.
    TestLayout::Measure measure;
    // Each line is measured by running printLine itself inside out.measure, so wrapping is counted
    // by the same code that prints. The lambdas hold out by reference and are used only within
    // this call.
    measure.lines = [&out](const TestLayout::Line &line) { return out.measure([&] { printLine(out, line); }); };
    measure.pictureLines = [&out](const QString &picture) { return out.pictureLines(picture); };
    measure.linesPerPage = out.linesPerPage();
    printPages(out, TestLayout::testPages(date, title, questions, measure));
    return out.finish();
}

void theprintform::printtest()
{
    Dialogs &dialogs = Dialogs::instance();
    // Asked before the print dialog. The answer is kept in m_wantkey even when the dialog is
    // cancelled afterwards.
    m_wantkey = dialogs.message(this, QMessageBox::Question, tr("Print answers"),
                                tr("Would you like the answer key printed as well?"),
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    QPrinter printer(QPrinter::HighResolution);
    // No dialog set, or a cancelled one, ends here silently.
    if (!m_printerDialog || !m_printerDialog(printer))
        return;
    const auto failed = [&] {
        dialogs.message(this, QMessageBox::Critical, untitled, tr("The printer could not print the test"));
    };
    // When the test fails, the key is not attempted.
    if (!printTest(printer, m_date, m_title, m_testquestions))
        return failed();
    dialogs.message(this, QMessageBox::Information, untitled, tr("Your test has been sent to the Printer"));
    if (!m_wantkey)
        return;
    // The key reuses the same printer and settings; a file output gets its own "-key" name.
    keyFileFor(printer);
    // Said once, when the key's job has gone to the printer.
    if (!printPages(printer, {TestLayout::answerKey(m_date, m_title, m_testquestions)})) {
        dialogs.message(this, QMessageBox::Critical, untitled,
                        tr("The printer could not print the answer key"));
        return;
    }
    dialogs.message(this, QMessageBox::Information, untitled, tr("Answer Key has been printed"));
}

void theprintform::closeEvent(QCloseEvent *event)
{
    // closed is emitted after the base handling, and preprint answers it by showing its controls
    // again.
    QWidget::closeEvent(event);
    emit closed();
}
