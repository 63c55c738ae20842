#pragma once

#include "practicesummary.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class TextPrinter;

// The summary window at the end of a practice game: the questions answered
// wrongly, the score and the points, with a printable test result.
class wrong : public QWidget
{
    Q_OBJECT

public:
    explicit wrong(const PracticeSummary &summary, QWidget *parent = nullptr);

    // The printed page: heading, counts, then the wrong questions.
    void printTestResult(TextPrinter &out) const;

    QLabel *Label1;
    QListWidget *List1;
    QLabel *nameofplayer;
    QLabel *pointotal;
    QLabel *finalscore;
    QLabel *average;
    QPushButton *Command1;
    QPushButton *Command2;

signals:
    // "&Quit", the close box, or "End the game?" answered Yes.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Command1_Click();
    void end();

    PracticeSummary m_summary;
    bool m_ended = false;
};
