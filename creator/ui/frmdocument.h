#pragma once

#include "fontmeasure.h"
#include "questiondocument.h"

#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The question document window: one question of the open document at a
// time, its answers and picture, with the moves between questions. The
// boxes show the current record; leaving a box stores it back (updateboxes).
class frmDocument : public QWidget
{
    Q_OBJECT

public:
    explicit frmDocument(QuestionDocument &document, QWidget *parent = nullptr);

    // The boxes into the current record.
    void updateboxes();
    // Empties the boxes and the picture.
    void clearboxes();
    // Shows the current record with its picture (after a load or a conversion).
    void fillboxes();
    // After a file delete: empty boxes and labels, first record current.
    void eraseboxes();
    // After a load: the title, the first record, the scroll bar's range.
    void showDocument();
    // After "Close" without saving: one empty question.
    void showEmptyDocument();
    // Shows the picture file in img1 with its longer side at 2500 twips
    // (scaled to the screen) and centres pickpicture under it. A file that
    // cannot be read leaves the previous picture.
    void myloadpicture(const QString &path);

    // The editor's commands.
    void first();
    void last();
    void newquestion();
    void deletequestion();
    // pickpicture: choose a picture for the current question.
    void insertpicture();

    QLabel *Catname;
    QLabel *questnumber;
    QLineEdit *Question_Box;
    QLabel *Label1;
    std::array<QLineEdit *, 5> Answerbox;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *firstbutton;
    QScrollBar *HScroll1;
    QPushButton *lastbutton;
    QPushButton *newquestionbutton;
    QPushButton *deletebutton;
    QLabel *img1;
    QPushButton *pickpicture;
    // A short description of the picture for players who cannot see it;
    // shown while the question has a picture.
    QLineEdit *picdescription;
    // Beside the question: shown while it is too long for the game screen.
    QLabel *fithint;

    // The hint shown last for a character a question file cannot hold.
    QString lastHint() const { return m_hint; }

protected:
    // The editor presses its own buttons for their access keys: inside the
    // maximised document window of the frame Qt does not hand them to the
    // buttons. Their letters are unique in the frame ("Fi&rst" is not
    // "&Insert"), so no menu title is taken from its key.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The visible, enabled editor button whose access key the event is, or none.
    QPushButton *accessKeyButton(const QKeyEvent *event) const;
    // Clicks that button; false when the key is no access key of the editor.
    bool clickAccessKey(const QKeyEvent *event);
    std::array<QString, 5> answers() const;
    void setquestnumber();
    // The current record into the boxes (after a move).
    void showrecord();
    // What First or Last did: a message, or the record moved to.
    void showMove(QuestionDocument::Move move);
    // The scroll bar, the boxes and the picture on the current record.
    void showCurrent();
    // The current record's picture, or an empty display.
    void showpicture(const QString &changeCaption);
    void clearpicture();
    void showDescription();
    void scrollTo(int value, int maximum);
    void scrolled(int value);
    // A box refused a character: the hint beside it.
    void refused(QLineEdit *box, const QString &character);
    // Another question is shown: the hints of the one before leave.
    void dropHints();
    // Shows or hides fithint for the question in the box.
    void checkFit();

    QuestionDocument &m_doc;
    // The creator's screen factor (kept for this window, not program-wide).
    double m_factor = 1;
    QString m_hint;
    // The game screen's font, at the size of its design.
    FontMeasure m_measure;
};
