#pragma once

#include "messagechannel.h"
#include "playlist.h"
#include "protocol.h"

#include <QStringList>
#include <QTcpSocket>

// A student program reduced to its wire: connects, joins, answers what the
// test tells it to, and keeps every message it receives.
class Student : public QObject
{
public:
    Student(quint16 port, const QString &name)
        : name(name)
        , channel(&socket, MessageReassembler::Direction::ToStudent)
    {
        connect(&channel, &MessageChannel::messageReceived, this, [this](const QString &text) {
            const Protocol::Message m = Protocol::fromMaster(text);
            received.append(m.kind == Protocol::Kind::Question ? QStringLiteral("Q%1").arg(m.question)
                            : m.kind == Protocol::Kind::Standings ? QStringLiteral("S")
                            : m.kind == Protocol::Kind::End       ? QStringLiteral("END")
                                                                  : text);
            if (m.kind == Protocol::Kind::Standings)
                lastStandings = Protocol::chopLongLine(m.longLine);
            if (m.kind == Protocol::Kind::Question && !late)
                answer(m.question);
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    void join() { socket.write(Protocol::joinMessage(name)); }
    void answer(int question = 0)
    {
        const qint64 points = question > 0 && question <= steps.size() ? steps.at(question - 1) : step;
        total += points;
        socket.write(Protocol::answerMessage(answerAs.isEmpty() ? name : answerAs, total, points));
    }

    QString name;
    QString answerAs;  // a name other than its own to report under
    qint64 total = 0;
    qint64 step = 0;
    QList<qint64> steps;  // when given, the points of question n are steps[n - 1]
    bool late = false;  // answers only when the test says so
    QTcpSocket socket;
    MessageChannel channel;
    QStringList received;
    QList<Protocol::StandingRecord> lastStandings;
};

// Questions of a play list for a game in tests.
inline QList<PlayListQuestion> playQuestions(int count)
{
    QList<PlayListQuestion> list;
    for (int q = 1; q <= count; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Q%1?").arg(q);
        question.answers = {"a", "b", "c", "d", "e"};
        question.picture = QStringLiteral("blank_picture");
        list.append(question);
    }
    return list;
}
