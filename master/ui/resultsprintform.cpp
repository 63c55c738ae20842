/*
 * The end-of-game results window: a padded, fixed-pitch list of the final standings followed by
 * the players who left, a hidden table of questions hardest first that the By Question button
 * swaps in, and buttons to print, save as CSV and quit. The constructor builds everything from its
 * own copies of the standings and the results, and both views and the printed pages are made from
 * those copies. Quitting, by the button or the close box, emits quitRequested and leaves the
 * closing to the owner. The bottom row reports a save through setSavedFile or setSaveFailed, and a
 * CSV saved here reports through setSavedFile too.
 */
#include "resultsprintform.h"

#include "captionfit.h"
#include "controlkit.h"
#include "gameclock.h"
#include "dialogs.h"
#include "numbers.h"
#include "printedtable.h"
#include "screenscale.h"
#include "textprinter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using ScreenScale::designPx;

ResultsPrintForm::ResultsPrintForm(const QString &gameTitleWithSlot, const QList<PlayerEntry> &finalStandings,
                                   const GameResults &gameResults, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , Timer1(new QTimer(this))
    , m_title(gameTitleWithSlot)
    , m_standings(finalStandings)
    , m_gameResults(gameResults)
{
    using ControlKit::button;
    using ControlKit::label;
    using ControlKit::place;
    setObjectName(QStringLiteral("resultsprintform"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setWindowTitle(tr("Final Standings"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // The window's 12-point bold font is inherited by every child given no font of its own; the
    // table, the saved-file line and the check box are set back to 9 points below.
    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    setFont(bold);

    // The standings' window, with one more row below its buttons for the results file.
    // The view by question takes the place of the results.
    resize(designPx(9600), designPx(8160));
    // The standings text and the question table share one place; showquestions shows one and hides
    // the other.
    constexpr ControlKit::Twips resultsPlace{120, 720, 9360, 5400};
    lblstandings = label(this, QStringLiteral("lblstandings"), {}, {120, 120, 9360, 480});
    results = new QPlainTextEdit(this);
    place(results, QStringLiteral("results"), resultsPlace);
    questiontable = new QTableWidget(this);
    place(questiontable, QStringLiteral("questiontable"), resultsPlace);
    results->setAccessibleName(tr("Results"));
    questiontable->setAccessibleName(tr("Results by question"));
    lblsaved = label(this, QStringLiteral("lblsaved"), {}, {120, 7380, 9360, 720});
    chkprintquestions = new QCheckBox(tr("Print the questions on a second page"), this);
    place(chkprintquestions, QStringLiteral("chkprintquestions"), {2400, 6960, 4800, 360});
    cmdquestions = button(this, QStringLiteral("cmdquestions"), tr("&By Question"), {120, 6360, 2040, 495});
    cmdsavecsv = button(this, QStringLiteral("cmdsavecsv"), tr("Save as &CSV..."), {7440, 6360, 2040, 495});
    Command2 = button(this, QStringLiteral("Command2"), tr("&Print"), {2400, 6360, 1800, 495});
    Command3 = button(this, QStringLiteral("Command3"), tr("&Quit"), {5400, 6360, 1800, 495});

    // Names come from the network: the labels show plain text; the results
    // are plain text padded in a fixed pitch.
    results->setReadOnly(true);
    results->setFrameShape(QFrame::NoFrame);
    results->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(12);
    fixed.setBold(true);

    // The scaling may change the fonts; the results keep their 12 points.
    ScreenScale::scaletoscreen(this);
    CaptionFit::setText(lblstandings, tr("Final Standings  -  ") + m_title);
    results->setFont(fixed);
    results->document()->setDocumentMargin(ScreenScale::px(100));
    // One line per player in standings order, then one per player who left, each padded by
    // resultLine or leftLine so that in the fixed-pitch font the totals stand in one column.
    QStringList lines;
    lines.reserve(m_standings.size());
    for (const PlayerEntry &entry : m_standings)
        lines.append(resultLine(entry));
    for (const GameResults::LeftPlayer &player : m_gameResults.leftPlayers(m_standings))
        lines.append(leftLine(player));
    results->setPlainText(lines.join(u'\n'));

    QFont small = font();
    small.setPointSize(9);
    small.setBold(false);
    for (QWidget *control : {static_cast<QWidget *>(questiontable), static_cast<QWidget *>(lblsaved),
                             static_cast<QWidget *>(chkprintquestions)})
        control->setFont(small);
    lblsaved->setWordWrap(true);
    // Taken once here for the rows and for enabling both question controls; the printed question
    // page asks hardestFirst again.
    const QList<GameResults::QuestionCount> counts = m_gameResults.hardestFirst();
    questiontable->hide();
    questiontable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    questiontable->setSelectionMode(QAbstractItemView::NoSelection);
    questiontable->verticalHeader()->hide();
    questiontable->setColumnCount(5);
    questiontable->setHorizontalHeaderLabels(
        {tr("No."), tr("Right"), tr("Wrong"), tr("No answer"),
         tr("Question")});
    questiontable->setRowCount(int(counts.size()));
    for (int row = 0; row < counts.size(); ++row) {
        const GameResults::QuestionCount &count = counts[row];
        // The four counts go in columns 0 to 3, right-aligned; column 4 holds the question text,
        // with a tooltip because a narrow column can cut it off.
        const QList<qint64> numbers{count.question, count.right, count.wrong, count.noAnswer};
        for (int column = 0; column < numbers.size(); ++column) {
            auto *item = new QTableWidgetItem(QString::number(numbers[column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            questiontable->setItem(row, column, item);
        }
        auto *text = new QTableWidgetItem(count.text);
        text->setToolTip(count.text);
        questiontable->setItem(row, 4, text);
    }
    // The numbers as wide as they need, the question text in the rest, wrapped.
    questiontable->setFocusPolicy(Qt::NoFocus);
    questiontable->setWordWrap(true);
    for (int column = 0; column < 4; ++column)
        questiontable->resizeColumnToContents(column);
    questiontable->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    questiontable->resizeRowsToContents();
    cmdquestions->setCheckable(true);
    // With no question counts, neither the table view nor the question page can be chosen.
    cmdquestions->setEnabled(!counts.isEmpty());
    chkprintquestions->setEnabled(!counts.isEmpty());

    connect(cmdquestions, &QPushButton::toggled, this, &ResultsPrintForm::showquestions);
    connect(cmdsavecsv, &QPushButton::clicked, this, &ResultsPrintForm::savecsv);
    connect(Command2, &QPushButton::clicked, this, &ResultsPrintForm::printresults);
    // The flag is set before the emit: if the receiver closes this window during the emit,
    // closeEvent finds it set and emits nothing more.
    connect(Command3, &QPushButton::clicked, this, [this] {
        m_quitRequested = true;
        emit quitRequested();
    });
    GameClock::setUp(*Timer1, 1000);
    connect(Timer1, &QTimer::timeout, results->viewport(), qOverload<>(&QWidget::update));
    Timer1->start();
}

void ResultsPrintForm::closeEvent(QCloseEvent *event)
{
    // The base handler accepts the event, so the close box always closes the window.
    QWidget::closeEvent(event);
    // The close box does what "&Quit" does; the close that follows a quit
    // (the main screen closes the window) asks nothing more.
    if (!m_quitRequested) {
        m_quitRequested = true;
        emit quitRequested();
    }
}

QString ResultsPrintForm::resultLine(const PlayerEntry &entry)
{
    // The name is padded to 41 characters, then the total follows, and the whole line is padded to
    // 69. A name longer than 41 is not cut, so it pushes that line's total to the right.
    return (entry.name.leftJustified(41) + Numbers::blankSigned(entry.total)).leftJustified(69);
}

// The name, a blank and the mark are padded to 40, and one more blank makes 41, the same column
// resultLine gives the totals.
QString ResultsPrintForm::leftLine(const GameResults::LeftPlayer &player)
{
    // The mark in the name's column, so the line stays as wide as the others.
    return ((player.entry.name + u' ' + leftMark(player.afterQuestion)).leftJustified(40) + u' '
            + Numbers::blankSigned(player.entry.total))
        .leftJustified(69);
}

QString ResultsPrintForm::leftMark(int afterQuestion)
{
    return tr("(left after question %1)").arg(afterQuestion);
}

void ResultsPrintForm::printPage(TextPrinter &printer) const
{
    printer.setFont(14);
    // Half the title's length is taken from 40: a 20-character title gets a tab of 30.
    printer.tab(40 - int(m_title.size() / 2));
    printer.printLine(m_title);
    printer.setFont(12);
    printer.printLine();
    printer.printLine();
    const QList<GameResults::LeftPlayer> left = m_gameResults.leftPlayers(m_standings);
    using Align = PrintedTable::Align;
    // The third column, for the leaving mark, is given only when some player left, so the table
    // has exactly as many columns as its rows use.
    PrintedTable table(left.isEmpty() ? QList<Align>{Align::Left, Align::Right}
                                      : QList<Align>{Align::Left, Align::Right, Align::Left});
    for (const PlayerEntry &entry : m_standings)
        table.addRow({entry.name, QString::number(entry.total)});
    for (const GameResults::LeftPlayer &player : left)
        table.addRow({player.entry.name, QString::number(player.entry.total), leftMark(player.afterQuestion)});
    table.print(printer);
}

void ResultsPrintForm::printQuestionPage(TextPrinter &printer) const
{
    printer.setFont(14);
    printer.printLine(tr("Questions, hardest first  -  ") + m_title);
    printer.setFont(10);
    printer.printLine();
    using Align = PrintedTable::Align;
    PrintedTable table({Align::Right, Align::Right, Align::Right, Align::Right, Align::Left});
    // The header is an ordinary first row, aligned like the numbers and text under it.
    table.addRow({tr("No."), tr("Right"), tr("Wrong"), tr("No answer"), tr("Question")});
    for (const GameResults::QuestionCount &count : m_gameResults.hardestFirst())
        table.addRow({QString::number(count.question), QString::number(count.right), QString::number(count.wrong),
                      QString::number(count.noAnswer), count.text});
    table.print(printer);
}

void ResultsPrintForm::setSavedFile(const QString &path)
{
    // The kept path becomes the starting point of the next Save as CSV.
    m_savedPath = path;
    lblsaved->setText(tr("Results saved as ") + QDir::toNativeSeparators(path));
}

// Only the label changes; a path kept earlier by setSavedFile stays the start of the next Save as
// CSV.
void ResultsPrintForm::setSaveFailed(const QString &reason)
{
    lblsaved->setText(tr("The results could not be saved (") + reason + u')');
}

// The button's checked state is set here too, so a direct call keeps it in step; setting the state
// it already has emits no toggled, so there is no recursion.
void ResultsPrintForm::showquestions(bool byQuestion)
{
    results->setVisible(!byQuestion);
    questiontable->setVisible(byQuestion);
    cmdquestions->setChecked(byQuestion);
    cmdquestions->setText(byQuestion ? tr("&Standings") : tr("&By Question"));
}

void ResultsPrintForm::savecsv()
{
    // Without a saved file the dialog starts in the results folder, under a name made from the
    // current time and the title; after a save it starts on that file.
    const QString start = m_savedPath.isEmpty()
        ? QDir(GameResults::resultsFolder()).filePath(GameResults::fileName(GameClock::now(), m_title))
        : m_savedPath;
    QString path = Dialogs::instance().saveFileName(this, tr("Save as CSV"), start,
                                                    tr("CSV files (*.csv);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    // A name typed without an extension gets .csv: "class3" becomes "class3.csv", while
    // "class3.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    // On failure the earlier saved path and label stay as they were.
    if (!m_gameResults.writeCsv(path, m_standings, &error)) {
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Results not saved"),
                                    tr("The results could not be saved as\n") + QDir::toNativeSeparators(path)
                                        + QStringLiteral("\n(") + error + QStringLiteral(")."));
        return;
    }
    setSavedFile(path);
}

void ResultsPrintForm::printresults()
{
    // Read before the dialog opens, so what prints is the choice made at the click.
    const bool withQuestions = chkprintquestions->isChecked();
    const TextPrinter::Outcome printed =
        TextPrinter::printWithDialog(this, tr("Print"), [this, withQuestions](TextPrinter &printer) {
            printPage(printer);
            if (withQuestions) {
                printer.newPage();
                printQuestionPage(printer);
            }
        });
    // Any outcome other than Printed returns without a message.
    if (printed != TextPrinter::Outcome::Printed)
        return;
    Dialogs::instance().message(this, QMessageBox::Information, tr("Printing completed"),
                                tr("The results have been sent to the printer"));
    results->viewport()->update();
}
