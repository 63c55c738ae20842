#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The master–student protocol on TCP: plain texts, in Windows-1252 where
// they fit it and in UTF-8 where they do not (AnsiText::encode), one write a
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

// The player names the wire can carry: 3 to 15 characters, no "*" or "/"
// (the two field separators of the answers and the long line).
inline constexpr int kMinNameLength = 3;
inline constexpr int kMaxNameLength = 15;
bool isWireName(const QString &name);
// The characters of a name (Unicode code points): "Мария" has 5, though its
// UTF-8 bytes are 10, and a letter beyond the 16-bit range counts once.
int nameLength(const QString &name);

// ---- student to master ----
// The player name alone.
QByteArray joinMessage(const QString &name);
// "Answer/" name "/" total "/" points "/" with trimmed numbers.
QByteArray answerMessage(const QString &name, qint64 total, qint64 points);

// A student that can come back as itself (added to the protocol; a master
// that does not know these messages ignores them):
// "Key/" + code + "/", right after the join: the code that proves, later,
// that a returning program is this player.
QByteArray keyMessage(const QString &code);
// "Rejoin/" + name + "/" + code + "/", in place of the join: the player
// comes back with its name, total and place in the game.
QByteArray rejoinMessage(const QString &name, const QString &code);
// A player's code: 8 to 32 letters and digits.
bool isPlayerCode(const QString &code);

// ---- master to student ----
// "Question" + blank-signed number ("Question 7").
QByteArray questionMessage(int number);
// "StandsAnswer" + long line.
QByteArray standingsMessage(const QString &longLine);
// "Message" + text + "1" when the player is removed, else "0".
QByteArray playerMessage(const QString &text, bool removed);
// "End of game".
QByteArray endMessage();
// "Rejoined/" + the total the master holds (trimmed) + "/": the answer to a
// rejoin that the master took.
QByteArray rejoinedMessage(qint64 total);

// ---- the long line ----
// The answer record the master keeps for a socket: the answer message text
// without its first 7 characters ("Answer/"), then the socket number and "/".
QString answerRecord(const QString &answerMessageText, int socket);
// The records each followed by "*", then "done". Records of 6 characters or
// fewer (a socket that has not answered yet) are left out; the caller passes
// the records of the connected sockets in socket order.
QString makeLongLine(const QList<QString> &answerRecords);
// Splits a long line (without the "StandsAnswer" prefix) into records at "*";
// the piece after the last "*" is the closing "done", so a player name that
// starts with "done" stays a record. Each record is cut at "/" (the name ends
// at the first "/" after its first character); numbers are read with the
// numeric reading, missing fields count 0, empty records are skipped; at most
// maxRecords records are kept (0: no limit).
QList<StandingRecord> chopLongLine(const QString &longLine, int maxRecords = 0);

// ---- recognising one message text ----
enum class Kind { Join, Answer, Key, Rejoin, Question, Standings, PlayerMessage, End, Rejoined, Unknown };

struct Message {
    Kind kind = Kind::Unknown;
    QString text;          // the whole message text
    int question = 0;      // Question: its number
    QString body;          // PlayerMessage: the teacher's text; Join: the name
    bool removed = false;  // PlayerMessage: the player is removed
    QString name;          // Answer, Rejoin: the player name field
    QString code;          // Key, Rejoin: the player's code
    qint64 total = 0;      // Answer: running total; Rejoined: the total held
    qint64 points = 0;     // Answer: points of this question
    // Answer: false when the text is not exactly "Answer/" name "/" total "/"
    // points "/" with trimmed whole numbers and a wire name (the master ignores
    // such answers). Join: false when the text is not a wire name.
    bool wellFormed = true;
    QString longLine;      // Standings: the text after "StandsAnswer"
};

// The master's reading: "Ans..." is an answer, "Key/" and "Rejoin/" what
// their names say (no name holds "/"), anything else a join.
Message fromStudent(const QString &text);
// The student's reading, in the order: end, "Quest", "Stands", "Message".
Message fromMaster(const QString &text);

}  // namespace Protocol
