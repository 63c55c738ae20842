#pragma once

#include "gamesetup.h"

#include <QWidget>

class Master;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The setup window: how many questions to play, the answer time, and the
// teacher's confirmation that announces the game.
class Setup : public QWidget
{
    Q_OBJECT

public:
    explicit Setup(Master *master);

    // Shows the window for a question set of count questions titled title,
    // with "Medium" chosen and the count in the number box.
    void open(int count, const QString &title);
    // "&Ok" or Enter in the number box.
    void okbutton();
    void setAnswerTime(GameSetup::AnswerTime time);

    QLabel *gmetopic;
    QLabel *Label1;
    QLineEdit *setnumquests;
    QGroupBox *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Master *m_master;
    int m_count = 0;
};
