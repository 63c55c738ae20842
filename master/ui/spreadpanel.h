#pragma once

#include "gameresults.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSettings;
class ShareBar;

// How the class answered, on the game screen: after each question's
// standings step the counts of that question (right, wrong, no answer) with
// the share right as a bar large enough for a projector, how many browser
// players chose each answer, and the questions hardest so far. Everything it
// shows is what the game's results count (GameResults::count and
// hardestFirst, as the results window's view by question); it counts nothing
// itself. The teacher may hide the spread (the button or F8); the choice is
// kept in the settings and the students see nothing of it either way.
//
// The game screen has no room for all of it in one place: the hardest-so-far
// list stands in a box of its own (hardestbox), made beside the panel in the
// same parent, which the screen places and the panel shows and hides.
class SpreadPanel : public QWidget
{
    Q_OBJECT

public:
    // The questions in the hardest-so-far list at most.
    static constexpr int hardestShown = 5;

    // settings: where the hide choice is kept; nullptr: the user's settings.
    explicit SpreadPanel(QWidget *parent = nullptr, QSettings *settings = nullptr);
    ~SpreadPanel() override;

    // A game starts: nothing counted yet; the panel shows (the spread as the
    // teacher left it, hidden or not).
    void startGame();
    // The standings step of question counted it in results.
    void showQuestion(const GameResults &results, int question);

    bool isSpreadHidden() const { return m_hidden; }
    // Hides or shows the spread and the list, and keeps the choice.
    void setSpreadHidden(bool hidden);

    // What the panel says as text, for the accessibility tree: "Question 3:
    // 18 right, 7 wrong, 5 no answer", or why there is nothing to say.
    QString spokenText() const;
    // "Question 3: 18 right, 7 wrong, 5 no answer".
    static QString summary(const GameResults::QuestionCount &count);

    QLabel *lblspread;
    QLabel *lblhidden;  // in the spread's place while it is hidden
    ShareBar *sharebar;
    QLabel *lblchoices;
    QLabel *lblcovers;
    QPushButton *cmdhidespread;  // "Hide (F8)" / "Show (F8)"
    QPointer<QWidget> hardestbox;
    QLabel *lblhardest;
    QListWidget *hardestlist;

signals:
    // The words changed (a new spread, F8's hide or show): a screen reader says them.
    void announced(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showHardest(const GameResults &results);
    void showChoices();
    void showWholeQuestion(QListWidgetItem *item);
    void spoken(const QString &text);

    QSettings *m_settings;
    bool m_hidden = false;
    bool m_started = false;  // a game started: the panel and the hardest box are on the screen
    bool m_counted = false;
    QString m_spoken;
    // The choices as counted, redrawn when the panel's width changes.
    GameResults::QuestionCount m_count;
    PlayListQuestion m_question;
};

// The share right of a question as a bar: right, wrong and no answer side
// by side, with the share right written large across it.
class ShareBar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setCount(const GameResults::QuestionCount &count);
    // "72% right"; empty before a count.
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GameResults::QuestionCount m_count;
    QString m_text;
};
