#pragma once

#include "questionfile.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The question editor of the collector: one gathered question's text and
// its five answers (answer 1 the correct one). "&Done" hands the texts back
// through stored() and closes; "&Cancel" (or Escape) closes without.
class Question_Editor : public QDialog
{
    Q_OBJECT

public:
    Question_Editor(const QString &category, int question, const QuestionRecord &record, QWidget *parent);

    int question() const { return m_question; }

    QLabel *Catname;
    QLabel *questnumber;
    QLineEdit *Question_Box;
    std::array<QLineEdit *, 5> Answerbox;
    QPushButton *donebutton;
    QPushButton *exitbutton;

signals:
    void stored(int question, const QString &text, const QStringList &answers);

private:
    void storeandclose();

    int m_question;
};
