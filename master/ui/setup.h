#pragma once

#include "gamesetup.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The setup window: how many questions to play, the answer time, and the
// teacher's name. It reports the teacher's choice by confirmed(); the main
// screen then announces the game.
class Setup : public QWidget
{
    Q_OBJECT

public:
    explicit Setup(QWidget *parent = nullptr);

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

signals:
    void confirmed(int questionsToPlay, const QString &teacher, GameSetup::AnswerTime answerTime);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_count = 0;
    GameSetup::AnswerTime m_answerTime = GameSetup::AnswerTime::Medium;
};
