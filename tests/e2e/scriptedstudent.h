#pragma once

#include "playlist.h"
#include "protocol.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Form1;
class NetworkGame;

// A person at a real student window: joins the game from the join form and
// plays every question by a plan, with the mouse and the digit keys, typing
// half of the total as the wager on the last question. Everything the screen
// shows that a test asks about, and every answer message it sends, is kept
// per question. The name is answered through the test's scripted dialogs.
class ScriptedStudent : public QObject
{
    Q_OBJECT

public:
    enum class Move {
        RightAtOnce,     // the correct answer as soon as the answers appear (by key when it can)
        Wrong,           // a wrong answer that is shown
        None,            // no answer at all
        RightAfterFall,  // the correct answer once the counter has fallen
    };

    // One question as this player saw and played it.
    struct Question {
        int number = 0;
        QString topic;               // the topic label as the question starts
        QStringList countdown;       // words drawn into go1 before the question
        QStringList announcement;    // words of the leader announcement after it
        QStringList counter;         // every value the point counter showed, in order
        int mostStrips = 0;          // answer strips visible while answering
        int fewestStrips = 5;
        Move move = Move::None;
        QString chosenAt;            // "Possible Points" right after choosing
        QString wagerOffered;        // the wager form's entry as it opened
        QString wagerTyped;          // the entry after typing
        QByteArray answerMessage;
        bool standingsShown = false;
        QList<Protocol::StandingRecord> standings;  // ranked, as the standings box lists them
    };

    struct ShownMessage {
        QString caption;
        QString text;
    };

    ScriptedStudent(const QString &appFolder, const QString &name, const QList<Move> &plan);
    ~ScriptedStudent() override;

    Form1 &form() { return *m_form; }
    QString name() const { return m_name; }

    // Form load and a click on the join choice of slot 1; the scripted
    // dialogs must hold the name. False when no game was offered.
    bool join();

    const QList<Question> &questions() const { return m_questions; }
    const QList<ShownMessage> &messagesShown() const { return m_messages; }
    bool ended() const { return m_ended; }
    // Planned moves that could not be made.
    const QStringList &problems() const { return m_problems; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    void viewChanged();
    void act();
    void typeWager();
    void choose(int position, bool byKey);
    Question *current();

    std::unique_ptr<Form1> m_form;
    NetworkGame *m_game = nullptr;
    QString m_name;
    QList<Move> m_plan;
    PlayList m_playList;
    QList<Question> m_questions;
    QList<ShownMessage> m_messages;
    QStringList m_problems;
    int m_chosenFor = 0;   // the question an answer was chosen for
    bool m_acting = false; // an act() is queued
    bool m_ended = false;
};
