/*
 * Shows a finished game's standings in a window and prints them. The constructor keeps its own
 * copy of the title and standings and lays out a label, a read-only text with one resultLine per
 * player, a print button and a quit button. It also starts a one-second timer that repaints the
 * text. printresults hands printPage to TextPrinter's dialog, so the paper shows the same
 * standings through printedLine. The quit button only forwards its click as quitRequested.
 */
#include "resultsprintform.h"

#include "gameclock.h"
#include "dialogs.h"
#include "numbers.h"
#include "screenscale.h"
#include "textprinter.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using ScreenScale::designPx;

ResultsPrintForm::ResultsPrintForm(const QString &gameTitleWithSlot, const QList<PlayerEntry> &finalStandings,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window)
    , lblstandings(new QLabel(this))
    , results(new QPlainTextEdit(this))
    , Command2(new QPushButton(QStringLiteral("&Print"), this))
    , Command3(new QPushButton(QStringLiteral("&Quit"), this))
    , Timer1(new QTimer(this))
    , m_title(gameTitleWithSlot)
    , m_standings(finalStandings)
{
    setObjectName(QStringLiteral("resultsprintform"));
    lblstandings->setObjectName(QStringLiteral("lblstandings"));
    results->setObjectName(QStringLiteral("results"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setWindowTitle(QStringLiteral("Final Standings"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    setFont(bold);

    // Every size is in design units passed through designPx, so the window and its children scale
    // by the same rule.
    resize(designPx(9600), designPx(7200));
    lblstandings->setGeometry(designPx(120), designPx(120), designPx(9360), designPx(480));
    results->setGeometry(designPx(120), designPx(720), designPx(9360), designPx(5400));
    Command2->setGeometry(designPx(2400), designPx(6360), designPx(1800), designPx(495));
    Command3->setGeometry(designPx(5400), designPx(6360), designPx(1800), designPx(495));

    // Names come from the network: shown as plain text, padded in a fixed pitch.
    lblstandings->setTextFormat(Qt::PlainText);
    lblstandings->setText(QStringLiteral("Final Standings  -  ") + m_title);
    results->setReadOnly(true);
    results->setFrameShape(QFrame::NoFrame);
    results->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed pitch is what lines the totals up in one column after the blank padding of
    // resultLine; this font is applied only after the scaling below.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(12);
    fixed.setBold(true);

    // The scaling may change the fonts; the results keep their 12 points.
    ScreenScale::scaletoscreen(this);
    results->setFont(fixed);
    results->document()->setDocumentMargin(ScreenScale::px(100));
    // One line per player, joined without a trailing newline; empty standings give an empty text.
    QStringList lines;
    lines.reserve(m_standings.size());
    for (const PlayerEntry &entry : m_standings)
        lines.append(resultLine(entry));
    results->setPlainText(lines.join(u'\n'));

    connect(Command2, &QPushButton::clicked, this, &ResultsPrintForm::printresults);
    connect(Command3, &QPushButton::clicked, this, &ResultsPrintForm::quitRequested);
    GameClock::setUp(*Timer1, 1000);
    // qOverload<> picks the argument-free update() among QWidget's overloads; the viewport is the
    // part that paints the text.
    connect(Timer1, &QTimer::timeout, results->viewport(), qOverload<>(&QWidget::update));
    Timer1->start();
}

QString ResultsPrintForm::resultLine(const PlayerEntry &entry)
{
    // leftJustified only pads and never cuts, so a 45-character name pushes its total to column
    // 46. With the name "Ann" the total starts at column 42, and the whole line is padded to 69
    // characters.
    return (entry.name.leftJustified(41) + Numbers::blankSigned(entry.total)).leftJustified(69);
}

QString ResultsPrintForm::printedLine(const PlayerEntry &entry)
{
    // On paper a tab replaces the padding to 69; the name is still padded to 41.
    return entry.name.leftJustified(41) + u'\t' + Numbers::blankSigned(entry.total);
}

void ResultsPrintForm::printPage(TextPrinter &printer) const
{
    printer.setFont(14);
    // Half the title's length is taken off column 40, so a 20-character title starts at tab 30.
    printer.tab(40 - int(m_title.size() / 2));
    printer.printLine(m_title);
    printer.setFont(12);
    printer.printLine();
    printer.printLine();
    for (const PlayerEntry &entry : m_standings)
        printer.printLine(printedLine(entry));
}

void ResultsPrintForm::printresults()
{
    const TextPrinter::Outcome printed = TextPrinter::printWithDialog(
        this, QStringLiteral("Print"), [this](TextPrinter &printer) { printPage(printer); });
    if (printed != TextPrinter::Outcome::Printed)
        return;
    Dialogs::instance().message(this, QMessageBox::Information, QStringLiteral("Printing completed"),
                                QStringLiteral("The results have been sent to the printer"));
    // Repaints the results once the modal message has closed over them.
    results->viewport()->update();
}
