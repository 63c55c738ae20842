#pragma once

#include "standings.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TextPrinter;

// The final standings of a game on screen and on paper. "&Quit" hands the
// end of the run back to the main screen (quitRequested); closing the window
// with its close box only closes it.
class ResultsPrintForm : public QWidget
{
    Q_OBJECT

public:
    ResultsPrintForm(const QString &gameTitleWithSlot, const QList<PlayerEntry> &finalStandings,
                     QWidget *parent = nullptr);

    // On screen: the name to 41, the total, blanks up to 69.
    static QString resultLine(const PlayerEntry &entry);
    // On paper: the name to 41, a tab, the total.
    static QString printedLine(const PlayerEntry &entry);

    // The printed page: the title centred about column 40, two empty lines,
    // one line a player.
    void printPage(TextPrinter &printer) const;

    QLabel *lblstandings;
    QPlainTextEdit *results;
    QPushButton *Command2;  // "&Print"
    QPushButton *Command3;  // "&Quit"
    QTimer *Timer1;         // repaints the results every second

public slots:
    // Through the system's print dialog; a cancel or a printer error ends the step silently.
    void printresults();

signals:
    void quitRequested();

private:
    QString m_title;
    QList<PlayerEntry> m_standings;
};
