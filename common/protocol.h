#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The master–student protocol on TCP: plain Windows-1252 texts, one write a
// message, no terminator and no length prefix. The builders give the exact
// bytes; the recognisers read one whole message text; MessageReassembler
// (messagereassembler.h) finds the message boundaries in the byte stream.
namespace Protocol {

// One record of the standings as the student parses it.
struct StandingRecord {
    QString name;
    qint64 total = 0;
    qint64 points = 0;
    int socket = 0;

    bool operator==(const StandingRecord &other) const = default;
};

// ---- student to master ----
// The player name alone.
QByteArray joinMessage(const QString &name);
// "Answer/" name "/" total "/" points "/" with trimmed numbers.
QByteArray answerMessage(const QString &name, qint64 total, qint64 points);

// ---- master to student ----
// "Question" + blank-signed number ("Question 7").
QByteArray questionMessage(int number);
// "StandsAnswer" + long line.
QByteArray standingsMessage(const QString &longLine);
// "Message" + text + "1" when the player is removed, else "0".
QByteArray playerMessage(const QString &text, bool removed);
// "End of game".
QByteArray endMessage();

// ---- the long line ----
// The answer record the master keeps for a socket: the answer message text
// without its first 7 characters ("Answer/"), then the socket number and "/".
QString answerRecord(const QString &answerMessageText, int socket);
// The records each followed by "*", then "done".
QString makeLongLine(const QList<QString> &answerRecords);
// Splits a long line (without the "StandsAnswer" prefix) into records at "*"
// up to the piece that starts with "done"; each record at "/". Numbers are
// read with the numeric reading; at most maxRecords records are kept
// (0: no limit).
QList<StandingRecord> chopLongLine(const QString &longLine, int maxRecords = 0);

// ---- recognising one message text ----
enum class Kind { Join, Answer, Question, Standings, PlayerMessage, End, Unknown };

struct Message {
    Kind kind = Kind::Unknown;
    QString text;          // the whole message text
    int question = 0;      // Question: its number
    QString body;          // PlayerMessage: the teacher's text; Join: the name
    bool removed = false;  // PlayerMessage: the player is removed
    QString name;          // Answer: the player name field
    qint64 total = 0;      // Answer: running total
    qint64 points = 0;     // Answer: points of this question
    bool wellFormed = true;  // Answer: false when fields are missing or not numbers
    QString longLine;      // Standings: the text after "StandsAnswer"
};

// The master's reading: "Ans..." is an answer, anything else a join.
Message fromStudent(const QString &text);
// The student's reading, in the order: end, "Quest", "Stands", "Message".
Message fromMaster(const QString &text);

}  // namespace Protocol
