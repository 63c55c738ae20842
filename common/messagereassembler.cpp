#include "messagereassembler.h"

#include "ansitext.h"
#include "protocol.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

enum class Outcome {
    Complete,    // the message ends at end
    Ambiguous,   // the message ends at end unless more bytes continue it
    Incomplete,  // bytes are missing
    Invalid      // no message starts here
};

struct Scan {
    Outcome outcome = Outcome::Invalid;
    qsizetype end = 0;
    qsizetype resume = 0;  // for a pending head: the scan may go on from here
};

constexpr QByteArrayView kEnd("End of game");
constexpr QByteArrayView kQuestion("Question");
constexpr QByteArrayView kStandings("StandsAnswer");
constexpr QByteArrayView kMessage("Message");
constexpr QByteArrayView kAnswer("Answer/");
constexpr QByteArrayView kDone("done");
constexpr QByteArrayView kKey("Key/");
constexpr QByteArrayView kRejoin("Rejoin/");
constexpr QByteArrayView kRejoined("Rejoined/");
// A player's code, and a rejoin's name, are never longer.
constexpr qsizetype kMaxCode = 32;
constexpr qsizetype kMaxDigits = 20;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The message shapes, read from one buffer.
struct Shapes {
    QByteArrayView buf;
    MessageReassembler::Direction direction;
    int maxQuestion;
    bool delivered;

    qsizetype size() const { return buf.size(); }

    // 1: token starts at pos; 0: the bytes end inside the token; -1: it does not.
    int tokenAt(qsizetype pos, QByteArrayView token) const
    {
        if (pos < size() && buf[pos] != token[0])
            return -1;
        const qsizetype n = std::min(size() - pos, token.size());
        if (buf.sliced(pos, n) != token.first(n))
            return -1;
        return n == token.size() ? 1 : 0;
    }

    // Whether a message of this direction may start at pos, as tokenAt().
    int startAt(qsizetype pos) const
    {
        int best = -1;
        if (direction == MessageReassembler::Direction::ToMaster) {
            for (const QByteArrayView token : {kAnswer, kKey, kRejoin})
                best = std::max(best, tokenAt(pos, token));
            return best;
        }
        for (const QByteArrayView token : {kEnd, kQuestion, kStandings, kMessage, kRejoined})
            best = std::max(best, tokenAt(pos, token));
        return best;
    }

    qsizetype nextStart(qsizetype from) const
    {
        for (qsizetype q = from; q < size(); ++q)
            if (startAt(q) >= 0)
                return q;
        return size();
    }

    Scan head(qsizetype pos, qsizetype resume) const
    {
        if (direction == MessageReassembler::Direction::ToMaster) {
            if (tokenAt(pos, kAnswer) == 1)
                return answer(pos);
            if (tokenAt(pos, kKey) == 1)
                return fields(pos + kKey.size(), 1);
            if (tokenAt(pos, kRejoin) == 1)
                return fields(pos + kRejoin.size(), 2);
            // "Ans" or "Key" may still be a join name; after the join only
            // the other messages come.
            if (startAt(pos) == 0)
                return delivered ? Scan{Outcome::Incomplete} : Scan{Outcome::Ambiguous, size()};
            return join(pos);
        }
        if (tokenAt(pos, kRejoined) == 1)
            return number(pos + kRejoined.size());
        if (tokenAt(pos, kEnd) == 1)
            return {Outcome::Complete, pos + kEnd.size()};
        if (tokenAt(pos, kQuestion) == 1)
            return question(pos);
        if (tokenAt(pos, kStandings) == 1)
            return standings(pos, resume);
        if (tokenAt(pos, kMessage) == 1)
            return message(pos, resume);
        return {startAt(pos) == 0 ? Outcome::Incomplete : Outcome::Invalid};
    }

    // A trimmed whole number followed by "/".
    Scan number(qsizetype i) const
    {
        if (i < size() && buf[i] == '-')
            ++i;
        const qsizetype start = i;
        while (i < size() && isDigit(buf[i]) && i - start <= kMaxDigits)
            ++i;
        if (i == size())
            return {Outcome::Incomplete};
        if (i == start || i - start > kMaxDigits || buf[i] != '/')
            return {Outcome::Invalid};
        return {Outcome::Complete, i + 1};
    }

    // "Question" + blank-signed number. More digits may follow the last one
    // read unless the number is already beyond the game's last question.
    Scan question(qsizetype pos) const
    {
        qsizetype i = pos + kQuestion.size();
        if (i == size())
            return {Outcome::Incomplete};
        if (buf[i] != ' ' && buf[i] != '-')
            return {Outcome::Invalid};
        const qsizetype start = ++i;
        qint64 value = 0;
        while (i < size() && isDigit(buf[i]) && i - start < 10) {
            value = value * 10 + (buf[i] - '0');
            ++i;
        }
        if (i == start)
            return {i == size() ? Outcome::Incomplete : Outcome::Invalid};
        if (i < size() || i - start == 10 || (maxQuestion > 0 && value * 10 > maxQuestion))
            return {Outcome::Complete, i};
        return {Outcome::Ambiguous, i};
    }

    // One standings record: "name/total/points/socket/*".
    Scan record(qsizetype p) const
    {
        // The name's characters: each byte of a Windows-1252 name, each
        // sequence of a UTF-8 one (its continuation bytes are not counted,
        // which lets a Windows-1252 name with signs such as "©" pass too).
        qsizetype i = p;
        qsizetype characters = 0;
        while (i < size() && buf[i] != '/' && buf[i] != '*') {
            if ((uchar(buf[i++]) & 0xC0) != 0x80 && ++characters > Protocol::kMaxNameLength)
                return {Outcome::Invalid};
        }
        if (i == size())
            return {Outcome::Incomplete};
        if (buf[i] != '/' || i - p < Protocol::kMinNameLength)
            return {Outcome::Invalid};
        ++i;
        for (int field = 0; field < 3; ++field) {
            const Scan n = number(i);
            if (n.outcome != Outcome::Complete)
                return n;
            i = n.end;
        }
        if (i == size())
            return {Outcome::Incomplete};
        return buf[i] == '*' ? Scan{Outcome::Complete, i + 1} : Scan{Outcome::Invalid};
    }

    // "StandsAnswer" + records + "done". At a record start "done" closes the
    // message unless a whole record (a name starting with "done") follows.
    Scan standings(qsizetype pos, qsizetype resume) const
    {
        qsizetype p = std::max(pos + kStandings.size(), resume);
        for (;;) {
            const int done = tokenAt(p, kDone);
            if (done == 0)
                return {Outcome::Incomplete, 0, p};
            const Scan r = record(p);
            if (r.outcome == Outcome::Complete) {
                p = r.end;
                continue;
            }
            if (done == 1) {
                return r.outcome == Outcome::Incomplete ? Scan{Outcome::Ambiguous, p + kDone.size(), p}
                                                        : Scan{Outcome::Complete, p + kDone.size()};
            }
            return {r.outcome, 0, p};
        }
    }

    // "Message" + text + "0"/"1": it ends at a 0/1 that the start of a next
    // message follows; a 0/1 at the end of the bytes may end it or not.
    Scan message(qsizetype pos, qsizetype resume) const
    {
        for (qsizetype i = std::max(pos + kMessage.size(), resume); i < size(); ++i) {
            if (buf[i] != '0' && buf[i] != '1')
                continue;
            if (i + 1 == size())
                return {Outcome::Ambiguous, size(), i};
            const int next = startAt(i + 1);
            if (next == 1)
                return {Outcome::Complete, i + 1};
            if (next == 0)
                return {Outcome::Ambiguous, i + 1, i};
        }
        return {Outcome::Incomplete, 0, size()};
    }

    // "Answer/" + name + "/" + total + "/" + points + "/".
    Scan answer(qsizetype pos) const
    {
        qsizetype i = pos + kAnswer.size();
        while (i < size() && buf[i] != '/')
            ++i;
        if (i == size())
            return {Outcome::Incomplete};
        ++i;
        for (int field = 0; field < 2; ++field) {
            const Scan n = number(i);
            if (n.outcome != Outcome::Complete)
                return n;
            i = n.end;
        }
        return {Outcome::Complete, i};
    }

    // count short texts, each ended by "/" (a code, a name).
    Scan fields(qsizetype i, int count) const
    {
        for (int field = 0; field < count; ++field) {
            const qsizetype start = i;
            while (i < size() && buf[i] != '/') {
                if (++i - start > kMaxCode)
                    return {Outcome::Invalid};
            }
            if (i == size())
                return {Outcome::Incomplete};
            ++i;
        }
        return {Outcome::Complete, i};
    }

    // A join is the name alone: it ends where an answer starts, else only
    // quiet time tells.
    Scan join(qsizetype pos) const
    {
        const qsizetype q = nextStart(pos + 1);
        if (q < size() && startAt(q) == 1)
            return {Outcome::Complete, q};
        return {Outcome::Ambiguous, size()};
    }
};

}  // namespace

MessageReassembler::MessageReassembler(Direction direction)
    : m_direction(direction)
{
}

qsizetype MessageReassembler::limit() const
{
    return m_direction == Direction::ToMaster ? kToMasterLimit : kToStudentLimit;
}

QList<QString> MessageReassembler::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    return extract(Mode::Stream);
}

QList<QString> MessageReassembler::resolveAmbiguous()
{
    return extract(Mode::Quiet);
}

QList<QString> MessageReassembler::flush()
{
    return extract(Mode::End);
}

QList<QString> MessageReassembler::extract(Mode mode)
{
    QList<QString> messages;
    Shapes shapes{m_buffer, m_direction, m_maxQuestion, m_delivered};
    qsizetype pos = 0;
    qsizetype resume = m_resume;
    m_ambiguous = false;
    while (pos < m_buffer.size()) {
        const Scan scan = shapes.head(pos, resume);
        qsizetype end = scan.end;
        if (scan.outcome == Outcome::Ambiguous && mode == Mode::Stream) {
            m_ambiguous = true;
            resume = scan.resume;
            break;
        }
        if (scan.outcome == Outcome::Incomplete) {
            if (mode != Mode::End) {
                resume = scan.resume;
                break;
            }
            end = m_buffer.size();
        } else if (scan.outcome == Outcome::Invalid) {
            end = shapes.nextStart(pos + 1);
        }
        messages.append(AnsiText::decode(m_buffer.sliced(pos, end - pos)));
        shapes.delivered = true;
        pos = end;
        resume = 0;
    }
    m_delivered = shapes.delivered;
    m_buffer.remove(0, pos);
    m_resume = resume > pos ? resume - pos : 0;
    if (m_buffer.size() > limit()) {
        messages.append(AnsiText::decode(m_buffer));
        m_buffer.clear();
        m_resume = 0;
        m_ambiguous = false;
        m_delivered = true;
    }
    return messages;
}
