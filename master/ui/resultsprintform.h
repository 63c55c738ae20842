#pragma once

#include "gameresults.h"
#include "standings.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TextPrinter;

// The final standings of a game on screen and on paper, with the results
// kept as a spreadsheet file and a view by question. "&Quit" hands the end
// of the run back to the main screen (quitRequested), and so does the
// window's close box: a teacher who closes the results is done with the game.
class ResultsPrintForm : public QWidget
{
    Q_OBJECT

public:
    ResultsPrintForm(const QString &gameTitleWithSlot, const QList<PlayerEntry> &finalStandings,
                     const GameResults &gameResults = GameResults(), QWidget *parent = nullptr);

    // On screen: the name to 41, the total, blanks up to 69.
    static QString resultLine(const PlayerEntry &entry);
    // A player who left, below the others: its name with the mark, then
    // its total in the column of the others'.
    static QString leftLine(const GameResults::LeftPlayer &player);
    static QString leftMark(int afterQuestion);

    // The printed page: the title centred about column 40, two empty lines,
    // one line a player, the totals flush right in a column measured past
    // the widest name (the printer's font is proportional).
    void printPage(TextPrinter &printer) const;
    // The second page, printed when chkprintquestions is ticked: every
    // question with its right, wrong and missing answers, hardest first,
    // in columns measured to their translated headings.
    void printQuestionPage(TextPrinter &printer) const;

    // Where the results file was written, or why it was not, for lblsaved.
    void setSavedFile(const QString &path);
    void setSaveFailed(const QString &reason);

    QLabel *lblstandings;
    QPlainTextEdit *results;
    QTableWidget *questiontable;  // the view by question, in place of results
    QLabel *lblsaved;
    QCheckBox *chkprintquestions;  // "Print the questions on a second page"
    QPushButton *cmdquestions;     // "&By Question" / "&Standings" (not "&Quit"'s Q)
    QPushButton *cmdsavecsv;       // "Save as &CSV..."
    QPushButton *Command2;         // "&Print"
    QPushButton *Command3;         // "&Quit"
    QTimer *Timer1;                // repaints the results every second

public slots:
    // Through the system's print dialog; a cancel or a printer error ends the step silently.
    void printresults();
    // The CSV where the teacher chooses; a failure is reported and changes nothing.
    void savecsv();
    // Switches between the standings and the view by question.
    void showquestions(bool byQuestion);

signals:
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_quitRequested = false;
    QString m_title;
    QList<PlayerEntry> m_standings;
    GameResults m_gameResults;
    QString m_savedPath;
};
