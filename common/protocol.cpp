/*
 * Builds the exact bytes of the master–student messages through AnsiText::encode and recognises
 * message texts. The master turns each answer into a record with answerRecord, joins the records
 * with makeLongLine and sends the result through standingsMessage; the student splits it back with
 * chopLongLine. fromStudent and fromMaster sort one whole text by its prefix and fill the fields
 * of its kind. fromStudent reports a text of the wrong shape through wellFormed rather than by
 * refusing it.
 */
#include "protocol.h"

#include "ansitext.h"
#include "numbers.h"

#include <algorithm>
#include <limits>

namespace {

const QString kAnswerPrefix = QStringLiteral("Answer/");
const QString kQuestionPrefix = QStringLiteral("Question");
const QString kStandingsPrefix = QStringLiteral("StandsAnswer");
const QString kMessagePrefix = QStringLiteral("Message");
const QString kEndText = QStringLiteral("End of game");
const QString kDone = QStringLiteral("done");
const QString kKeyPrefix = QStringLiteral("Key/");
const QString kRejoinPrefix = QStringLiteral("Rejoin/");
const QString kRejoinedPrefix = QStringLiteral("Rejoined/");

// A trimmed whole number as the builders write it: optional "-", then digits.
bool readWhole(QStringView field, qint64 *value)
{
    // The check is strict: "+5", " 5", "5.0" and a bare "-" fail. toLongLong also fails on
    // overflow, so 20 digits give false.
    const QStringView digits = field.startsWith(u'-') ? field.mid(1) : field;
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    *value = field.toLongLong(&ok);
    return ok;
}

int clampToInt(qint64 value)
{
    // Clamped before the cast, so a large value saturates: 5000000000 gives 2147483647.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A field's numeric reading. The master writes whole numbers of a few digits;
// those are read at once, anything else through the full numeric reading,
// which gives the same for them (up to 15 digits a double holds them exactly).
qint64 fieldValue(QStringView field)
{
    const bool negative = field.startsWith(u'-');
    const QStringView digits = negative ? field.mid(1) : field;
    // An empty field, a bare "-" or more than 15 digits goes through integerValue; "42" is read
    // here, while "4x" falls back and gives 4.
    if (digits.isEmpty() || digits.size() > 15)
        return Numbers::integerValue(field);
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return Numbers::integerValue(field);
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

}  // namespace

namespace Protocol {

bool isWireName(const QString &name)
{
    const int length = nameLength(name);
    // The length is counted in code points, not in QChars or bytes.
    return length >= kMinNameLength && length <= kMaxNameLength && !name.contains(u'*') && !name.contains(u'/');
}

int nameLength(const QString &name)
{
    // A surrogate pair is two QChars; each low surrogate takes one off, so the pair counts once:
    // an emoji followed by "ab" has length 3.
    qsizetype length = name.size();
    for (const QChar c : name)
        if (c.isLowSurrogate())
            --length;
    return int(length);
}

QByteArray joinMessage(const QString &name)
{
    return AnsiText::encode(name);
}

QByteArray answerMessage(const QString &name, qint64 total, qint64 points)
{
    return AnsiText::encode(kAnswerPrefix + name + u'/' + QString::number(total) + u'/'
                            + QString::number(points) + u'/');
}

QByteArray questionMessage(int number)
{
    // blankSigned supplies the blank: 7 gives "Question 7".
    return AnsiText::encode(kQuestionPrefix + Numbers::blankSigned(number));
}

QByteArray standingsMessage(const QString &longLine)
{
    return AnsiText::encode(kStandingsPrefix + longLine);
}

QByteArray playerMessage(const QString &text, bool removed)
{
    // The flag follows the text with no separator; fromMaster reads it back as the last character.
    return AnsiText::encode(kMessagePrefix + text + (removed ? u'1' : u'0'));
}

QByteArray keyMessage(const QString &code)
{
    return AnsiText::encode(kKeyPrefix + code + u'/');
}

QByteArray rejoinMessage(const QString &name, const QString &code)
{
    return AnsiText::encode(kRejoinPrefix + name + u'/' + code + u'/');
}

bool isPlayerCode(const QString &code)
{
    // isLetterOrNumber alone accepts letters of any script; the check below 128 keeps only ASCII
    // letters and digits.
    return code.size() >= 8 && code.size() <= 32
        && std::all_of(code.begin(), code.end(), [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

QByteArray rejoinedMessage(qint64 total)
{
    return AnsiText::encode(kRejoinedPrefix + QString::number(total) + u'/');
}

QByteArray endMessage()
{
    return AnsiText::encode(kEndText);
}

QString answerRecord(const QString &answerMessageText, int socket)
{
    // "Answer/Ann/12/3/" from socket 4 gives "Ann/12/3/4/".
    return answerMessageText.mid(kAnswerPrefix.size()) + QString::number(socket) + u'/';
}

QString makeLongLine(const QList<QString> &answerRecords)
{
    QString line;
    for (const QString &record : answerRecords) {
        // A socket that has not answered yet holds no record worth sending.
        if (record.size() > 6)
            line += record + u'*';
    }
    return line + kDone;
}

QList<StandingRecord> chopLongLine(const QString &longLine, int maxRecords)
{
    QList<StandingRecord> records;
    // Names never hold "*", so every record is followed by one and the piece
    // after the last "*" is the closing "done". Taking the first piece that
    // merely starts with "done" as the end would drop a player whose name
    // starts with "done", and everybody listed after that player.
    // Scanned in place: the master reads back the records of a whole class.
    const QStringView line(longLine);
    // start moves one past each "*"; a line with no "*" at all, such as "done" alone, gives no
    // records.
    for (qsizetype start = 0, end = line.indexOf(u'*'); end >= 0; start = end + 1, end = line.indexOf(u'*', start)) {
        // The limit is checked before a record is added: maxRecords 2 keeps the first two.
        if (maxRecords > 0 && records.size() >= maxRecords)
            break;
        const QStringView piece = line.sliced(start, end - start);
        // Two "*" in a row leave an empty piece, which is skipped.
        if (piece.isEmpty())
            continue;
        // The name ends at the first "/" after the record's first character;
        // then total, points and socket, each ended by "/" (missing ones are 0).
        const qsizetype nameEnd = piece.indexOf(u'/', 1);
        StandingRecord record;
        record.name = (nameEnd < 0 ? piece : piece.left(nameEnd)).toString();
        QStringView rest = nameEnd < 0 ? QStringView() : piece.sliced(nameEnd + 1);
        bool more = nameEnd >= 0;
        // Each call returns the text up to the next "/" and moves past it. Once no "/" is left,
        // the remainder is returned once and then empty views, which fieldValue reads as 0:
        // "Ann/12" gives total 12, points 0, socket 0.
        const auto nextField = [&rest, &more] {
            if (!more)
                return QStringView();
            const qsizetype slash = rest.indexOf(u'/');
            more = slash >= 0;
            const QStringView field = more ? rest.left(slash) : rest;
            rest = more ? rest.sliced(slash + 1) : QStringView();
            return field;
        };
        record.total = fieldValue(nextField());
        record.points = fieldValue(nextField());
        record.socket = clampToInt(fieldValue(nextField()));
        records.append(record);
    }
    return records;
}

Message fromStudent(const QString &text)
{
    Message message;
    message.text = text;
    // Key and Rejoin are recognised first; otherwise the test below would take them as joins.
    if (text.startsWith(kKeyPrefix) || text.startsWith(kRejoinPrefix)) {
        const bool rejoin = text.startsWith(kRejoinPrefix);
        message.kind = rejoin ? Kind::Rejoin : Kind::Key;
        // "Rejoin/Ann/abcd1234/" splits into "Ann", "abcd1234" and "", three fields with an empty
        // last one; "Key/abcd1234/" gives two.
        const QStringList fields = text.mid(rejoin ? kRejoinPrefix.size() : kKeyPrefix.size()).split(u'/');
        message.name = rejoin ? fields.value(0) : QString();
        message.code = fields.value(rejoin ? 1 : 0);
        message.wellFormed = fields.size() == (rejoin ? 3 : 2) && fields.last().isEmpty()
                          && isPlayerCode(message.code) && (!rejoin || isWireName(message.name));
        return message;
    }
    // Every text that does not start with "Ans" is a join, and it is well formed only when the
    // whole text is a wire name.
    if (!text.startsWith(u"Ans")) {
        message.kind = Kind::Join;
        message.body = text;
        message.wellFormed = isWireName(text);
        return message;
    }
    message.kind = Kind::Answer;
    // Seven characters are cut even when the text starts with "Ans" but not "Answer/"; shaped is
    // then false.
    const QList<QStringView> fields = QStringView(text).mid(kAnswerPrefix.size()).split(u'/');
    message.name = fields.value(0).toString();
    // "Answer/Ann/12/3/" gives the fields "Ann", "12", "3" and "", four with an empty last one.
    const bool shaped = text.startsWith(kAnswerPrefix) && fields.size() == 4 && fields[3].isEmpty();
    // The numbers are read even when the shape fails, so total and points may be filled in a
    // message that is not well formed.
    const bool numbers = fields.size() >= 3 && readWhole(fields[1], &message.total)
                      && readWhole(fields[2], &message.points);
    message.wellFormed = shaped && numbers && isWireName(message.name);
    return message;
}

Message fromMaster(const QString &text)
{
    Message message;
    message.text = text;
    if (text == kEndText) {
        message.kind = Kind::End;
    } else if (text.startsWith(u"Quest")) {
        message.kind = Kind::Question;
        // mid(8) skips the eight characters of "Question", and integerValue reads " 7" as 7. Any
        // text starting with "Quest" is read the same way, from its ninth character.
        message.question = clampToInt(Numbers::integerValue(QStringView(text).mid(8)));
    } else if (text.startsWith(u"Stands")) {
        message.kind = Kind::Standings;
        // The prefix length of "StandsAnswer" is cut even when the text only starts with "Stands".
        message.longLine = text.mid(kStandingsPrefix.size());
    } else if (text.startsWith(kRejoinedPrefix)) {
        message.kind = Kind::Rejoined;
        const QStringList fields = text.mid(kRejoinedPrefix.size()).split(u'/');
        message.wellFormed = fields.size() == 2 && fields[1].isEmpty() && readWhole(fields[0], &message.total);
    } else if (text.startsWith(kMessagePrefix)) {
        message.kind = Kind::PlayerMessage;
        // The body drops the prefix and the final flag character: "MessageHello1" gives "Hello"
        // with removed set. qMax keeps the length from going negative, so a text of exactly
        // "Message" gives an empty body.
        message.body = text.mid(kMessagePrefix.size(), qMax<qsizetype>(0, text.size() - kMessagePrefix.size() - 1));
        message.removed = text.endsWith(u'1');
    }
    // A text that matches none of the prefixes keeps Kind::Unknown.
    return message;
}

}  // namespace Protocol
