#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Cuts the byte stream of one connection back into the protocol's messages.
// The wire carries the bare texts (no terminator, no length prefix) and TCP
// may split one message over several reads or join several in one, so the
// boundaries are found from the known message shapes:
//   to the student: "End of game"; "Question" + blank-signed number;
//     "StandsAnswer" + records "name/total/points/socket/*" + "done";
//     "Message" + text + "0" or "1";
//   to the master: a join (the player name alone); "Answer/name/total/points/".
// Where the bytes cannot tell whether a message is over (the digits of a
// question number, "done" that may begin a player name, the text of a player
// message, a join name) the message is held as an ambiguous tail; its owner
// takes it as complete once the line has been quiet (resolveAmbiguous()).
// A message that is still missing bytes is never cut by quiet time.
// Bytes that can never begin a message are handed out at once as one text
// (the recognisers call it Unknown, or the master ignores it), and the pending
// bytes never exceed limit(): beyond it they are handed out as one text.
class MessageReassembler
{
public:
    enum class Direction { ToStudent, ToMaster };

    // Valid messages to the master are at most about 70 bytes; a standings
    // message of many players or a long teacher message may be kilobytes.
    static constexpr qsizetype kToMasterLimit = 4 * 1024;
    static constexpr qsizetype kToStudentLimit = 1024 * 1024;

    explicit MessageReassembler(Direction direction);

    // Appends what arrived and returns the messages now known to be whole, in order.
    QList<QString> feed(const QByteArray &bytes);
    // The line has been quiet: ambiguous tails are taken as complete. A
    // message still missing bytes stays pending.
    QList<QString> resolveAmbiguous();
    // The stream has ended: everything pending is taken as complete.
    QList<QString> flush();

    bool hasPending() const { return !m_buffer.isEmpty(); }
    // True when the pending bytes hold a message whose end only quiet time can tell.
    bool hasAmbiguousTail() const { return m_ambiguous; }
    qsizetype bufferedBytes() const { return m_buffer.size(); }
    qsizetype limit() const;
    Direction direction() const { return m_direction; }

    // The highest question number of the game (0: unknown). "Question 4" is
    // then known to be whole when 4 × 10 exceeds it, without waiting.
    void setMaxQuestionNumber(int number) { m_maxQuestion = number; }

private:
    enum class Mode { Stream, Quiet, End };
    QList<QString> extract(Mode mode);

    Direction m_direction;
    QByteArray m_buffer;
    qsizetype m_resume = 0;   // where the scan of the pending head message goes on
    int m_maxQuestion = 0;
    bool m_ambiguous = false;
    bool m_delivered = false; // to the master: only the first message may be a join
};
