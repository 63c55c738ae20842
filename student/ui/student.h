#pragma once

#include "questionfit.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

class AnswerStrip;
class DrawBox;
class FontMeasure;
class GameScreenEngine;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class Voice;
class lastquestion;

// The game screen: the question, its answer strips and pictures, the
// bottom band of points, the announcement box go1 and the standings box. It
// draws what its engine says and passes clicks and keys to it; one 100 ms
// timer drives the engine.
class student : public QWidget
{
    Q_OBJECT

public:
    student(GameScreenEngine &engine, const FontMeasure &measure, QWidget *parent = nullptr);

    // Screen load: shows the screen (scaled when it was made) and starts the tick.
    void start();
    // Words for a screen reader, said as they appear.
    void announce(const QString &words);
    // The game has ended: the final standings stay until a key is pressed,
    // at most holdMs, then quitConfirmed() closes the game.
    void holdUntilKey();
    static constexpr int holdMs = 60000;

    QLabel *blank;
    QLabel *topic;
    QLabel *status;
    QLabel *pname;
    QLabel *Image1;
    QLabel *Questionbox;
    // Scrolls a question too long for its box at the smallest size (by mouse,
    // wheel, and the arrow, page, Home and End keys); hidden otherwise.
    QScrollBar *questionScroll;
    std::array<QLabel *, 5> shadow1;
    std::array<AnswerStrip *, 5> picbox;
    std::array<QLineEdit *, 5> AnswerBox;
    QLabel *imgpic;
    QLabel *Picture1;
    DrawBox *go1;
    DrawBox *standbox;
    QLabel *bottomcover;
    QLabel *lblcounter;
    QLabel *lblpospoints;
    QLabel *lblyouranswer;
    QLabel *lbltotal;
    QLabel *hideinfo;
    QLabel *points;
    QLabel *pospoints;
    QLabel *youranswer;
    QLabel *Point_Total;
    QPushButton *Command2;
    QTimer *tickTimer;

signals:
    // The player confirmed "Do you really want to quit?".
    void quitConfirmed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sync();
    // Fits a new question (or the same into a resized box): its size, lines
    // and the scroll bar, scrolled to the top.
    void fitQuestion();
    // The lines of the question that the scroll bar has in view.
    void showQuestionLines();
    void showPicture();
    void askWager(qint64 totalPoints);
    void askQuit();
    void keyOnCommand2(int key, const QString &text);

    GameScreenEngine &m_engine;
    const FontMeasure &m_measure;
    // Everything but the bands, centred on a wide screen.
    QWidget *m_stage = nullptr;
    QString m_picturePath;
    QPixmap m_pixmap;
    QPointer<lastquestion> m_wagerForm;
    Voice *m_voice = nullptr;
    bool m_asking = false;
    bool m_holding = false;
    QuestionFit::Fit m_fit;
    QString m_fittedText;
    int m_fittedWidth = -1;
};
