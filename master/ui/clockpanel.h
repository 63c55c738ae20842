#pragma once

#include <QWidget>

class ProgressBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QuestionClock;

// The question clock on the main screen: the question number, the time
// left, the total game time and both progress bars, the advance buttons, the
// preview of the coming questions with its scroll bar and skip box, and the
// preview picture. It shows what the clock reports and tells the teacher's
// moves by signals; nothing outside writes its controls.
class ClockPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ClockPanel(QWidget *parent = nullptr);

    // Game start: the clock's controls appear, the preview scrolls over
    // questionCount questions, pictures come from pictureFolder.
    void startGame(int questionCount, const QString &pictureFolder);
    // Shows the clock's texts, bars and preview.
    void show(const QuestionClock &clock);
    using QWidget::show;
    // The preview picture of the question in the preview: a picture name as
    // the play list gives it ("blank_picture" or empty: none).
    void showPicture(const QString &pictureName);

signals:
    void advanceOneSecond();
    void advanceQuestion();
    // The teacher moved the preview or clicked the skip box (never sent when
    // show() sets them).
    void previewMoved(int position);
    void skipClicked(bool ticked);

private:
    QLabel *Question_NUmber;
    QLabel *timeleft;
    QLabel *total_time;
    QLabel *gametime;
    ProgressBox *progressbar;
    ProgressBox *gameprogressbar;
    QPushButton *advance1secbutton;
    QPushButton *advanceonequestion;
    QLabel *txtnextquestion;
    QLabel *tempquest;
    QScrollBar *VScroll1;
    QCheckBox *Check1;
    QLabel *imgpic;

    QString m_pictureFolder;
};
