#pragma once

#include "protocol.h"

#include <QList>
#include <QObject>
#include <QString>

// Everything the master says to this player, one whole message at a time
// (the channel has already found the message boundaries). Keeps what the
// game screen needs: the latest question and standings, each with a sequence
// number so that no arrival is lost to the order in which screens look at it.
class Reception : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxStandings = 50;

    explicit Reception(QObject *parent = nullptr);

    // Handles one message text from the master; any other text is ignored.
    void messageArrived(const QString &text);

    // The number of the latest question message and how many have arrived.
    int questionNumber() const { return m_questionNumber; }
    quint64 questionSequence() const { return m_questionSequence; }

    // The latest standings as the master sent them (not ranked), how many
    // standings messages have arrived, and how many question messages had
    // arrived when the latest one came (which question's standings they are).
    const QList<Protocol::StandingRecord> &standings() const { return m_standings; }
    quint64 standingsSequence() const { return m_standingsSequence; }
    quint64 standingsAfterQuestion() const { return m_standingsAfterQuestion; }

    // A standings message ("StandsAnswer" + long line) into at most 50 records.
    static QList<Protocol::StandingRecord> chopupdata(const QString &message);

    // The text the message window shows for a player message.
    static QString messageText(const QString &teacherText, bool removed);
    // A text the master sends for every player (a full or ended game, a
    // taken or refused name) in this program's language; any other text as
    // it came.
    static QString shownText(const QString &teacherText);
    // A text with which the master turns a joining player away, so that a
    // new name may be tried: a full game, a taken or a refused name.
    static bool turnsAway(const QString &teacherText);

signals:
    void endOfGame();
    void questionArrived(int number);
    void standingsArrived();
    void playerMessage(const QString &text, bool removed);
    // The master turned this player away; the reason as shown.
    void turnedAway(const QString &reason);
    // The master took this player back with the total it holds.
    void rejoined(qint64 total);

private:
    int m_questionNumber = 0;
    quint64 m_questionSequence = 0;
    QList<Protocol::StandingRecord> m_standings;
    quint64 m_standingsSequence = 0;
    quint64 m_standingsAfterQuestion = 0;
};
