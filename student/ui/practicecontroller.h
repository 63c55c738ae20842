#pragma once

#include "fontmeasure.h"
#include "practicelist.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Form1;
class PracticeSession;
class student;
class wrong;

// Practice on the join form and beyond: once a practice player has a name,
// the form lists the question files with a preview; the chosen file is read
// and shuffled, the player says how many questions to play, the game screen
// plays them, and the summary window ends the practice.
class PracticeController : public QObject
{
    Q_OBJECT

public:
    explicit PracticeController(Form1 &form, QObject *parent = nullptr);
    ~PracticeController() override;

    PracticeSession *session() const;
    student *gameScreen() const;
    wrong *summary() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void updatelistbox1();
    void showPreview(int row);
    void begin();
    void askQuit();
    void showSummary();
    void closeAll();

    Form1 &m_form;
    PracticeList m_list;
    FontMeasure m_measure;
    QPointer<PracticeSession> m_session;
    QPointer<student> m_screen;
    std::unique_ptr<wrong> m_summary;
    bool m_started = false;
};
