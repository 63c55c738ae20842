/*
 * Builds the practice summary window from its own copy of a PracticeSummary: a heading, a list of
 * the wrongly answered questions, four result labels and two buttons, all placed in design units
 * and then scaled to the screen. Print Test Result runs a print dialog through TextPrinter, warns
 * on a failed job and, after a successful one, asks whether to end the game. Quit, the close box
 * and a Yes answer all go through end(), which emits endProgram at most once.
 */
#include "wrong.h"

#include "dialogs.h"
#include "gameclock.h"
#include "screenscale.h"
#include "textprinter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Each design measure is converted separately by ScreenScale::designPx, and the font size is set
// as a fractional point size.
template <typename W>
W *control(QWidget *parent, const char *name, double left, double top, double width, double height,
           double pointSize)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(ScreenScale::designPx(left), ScreenScale::designPx(top), ScreenScale::designPx(width),
                   ScreenScale::designPx(height));
    QFont font = w->font();
    font.setPointSizeF(pointSize);
    w->setFont(font);
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
              double pointSize = 12)
{
    // Every label gets the same height of 420 design units; only its width varies, such as the
    // 3800 units of each result label.
    auto *l = control<QLabel>(parent, name, left, top, width, 420, pointSize);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

}  // namespace

wrong::wrong(const PracticeSummary &summary, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_summary(summary)
{
    setObjectName(QStringLiteral("wrong"));
    setWindowTitle(tr("Summary Data"));
    // The inside of an 8190 x 6210 window with its frame and title bar.
    resize(ScreenScale::designPx(8070), ScreenScale::designPx(5790));

    Label1 = label(this, "Label1", tr("Your anwsers to these questions were incorrect "), 120, 120,
                   7800, 13.5);
    List1 = control<QListWidget>(this, "List1", 120, 600, 7800, 2880, 12);
    // The list is named for a screen reader after the heading, with the heading's trailing space
    // trimmed away.
    List1->setAccessibleName(Label1->text().trimmed());
    // Long questions wrap instead of running off to the side.
    List1->setWordWrap(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->addItems(summary.wrong);
    nameofplayer = label(this, "nameofplayer", summary.playerName, 120, 3600, 3800);
    pointotal = label(this, "pointotal", summary.pointotal(), 4080, 3600, 3800);
    finalscore = label(this, "finalscore", summary.finalscore(), 120, 4080, 3800);
    average = label(this, "average", summary.average(), 4080, 4080, 3800);
    // The score, its share and the points are reached with Tab and read
    // by a screen reader as each takes the focus.
    for (QLabel *result : {pointotal, finalscore, average}) {
        result->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        result->setFocusPolicy(Qt::StrongFocus);
    }
    Command1 = control<QPushButton>(this, "Command1", 960, 4800, 3000, 495, 9.75);
    Command1->setText(tr("&Print Test Result"));
    Command2 = control<QPushButton>(this, "Command2", 4320, 4800, 3000, 495, 9.75);
    Command2->setText(tr("&Quit"));

    ScreenScale::scaletoscreen(this);

    connect(Command1, &QPushButton::clicked, this, &wrong::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &wrong::end);
}

void wrong::end()
{
    // Quitting may close this window again; the program ends once.
    if (m_ended)
        return;
    // The flag is set before the signal so that a receiver closing this window re-enters end() and
    // returns at once.
    m_ended = true;
    emit endProgram();
}

void wrong::printTestResult(TextPrinter &out) const
{
    out.setFont(18);
    // The lines are built for today's date as GameClock reports it, and each line sets its own
    // underline.
    for (const PracticeSummary::PrintLine &line : m_summary.printLines(GameClock::now().date())) {
        out.setUnderline(line.underlined);
        out.printLine(line.text);
    }
    // Underlining is switched off afterwards, so anything printed after this page is not
    // underlined.
    out.setUnderline(false);
}

void wrong::Command1_Click()
{
    const TextPrinter::Outcome printed = TextPrinter::printWithDialog(
        this, tr("Print Test Result"), [this](TextPrinter &out) { printTestResult(out); });
    // A cancelled dialog ends quietly, with no message shown.
    if (printed == TextPrinter::Outcome::Cancelled)
        return;
    // A failed job is said so, never reported as printed.
    if (printed == TextPrinter::Outcome::Failed) {
        Dialogs::instance().message(this, QMessageBox::Warning, tr("Print Test Result"),
                                    tr("The test result could not be printed"));
        return;
    }
    const auto answer = Dialogs::instance().message(
        this, QMessageBox::Question, tr("Results Printed"),
        tr("Your results have been printed\nEnd the game?"), QMessageBox::Yes | QMessageBox::No);
    // Answering No leaves the summary window open.
    if (answer == QMessageBox::Yes)
        end();
}

void wrong::closeEvent(QCloseEvent *event)
{
    // Nothing else is on screen: closing the summary ends the program.
    event->accept();
    end();
}
