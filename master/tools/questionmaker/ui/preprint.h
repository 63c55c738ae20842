#pragma once

#include "questionfile.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RandomSource;
class theprintform;

// The print controls: the test's title and date and whether its questions
// are shuffled; "&Print / Preview" arranges a fresh copy of the new file and
// shows it in the preview, which then prints it.
class preprint : public QWidget
{
    Q_OBJECT

public:
    // newFile is the Question Maker's new file, read at every preview.
    preprint(const QList<QuestionRecord> &newFile, RandomSource &random, QWidget *parent);

    // Shows the window as it opens: today's date, not scrambled.
    void open();
    // "&Print / Preview".
    void printpreview();
    theprintform *preview() const;

    QLabel *Label1;
    QLineEdit *titlebox;
    QRadioButton *Option1;
    QLineEdit *Text2;
    QRadioButton *Option2;
    QLineEdit *Text3;
    QCheckBox *chkrandom;
    QPushButton *Command1;
    QPushButton *Command3;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Brings the window to the front as the one that takes the keys, the
    // focus in the title.
    void takeKeys();

    const QList<QuestionRecord> &m_newFile;
    RandomSource &m_random;
    QPointer<theprintform> m_preview;
};
