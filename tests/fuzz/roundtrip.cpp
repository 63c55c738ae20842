// The reassembler's promise: any list of well-formed messages, written one
// after the other and cut anywhere into reads, comes out as the same
// messages. The input describes the messages (the first byte: direction,
// seed of the cuts, quiet time at message ends). Well formed means as the
// programs build them: wire names (3 to 15 characters without "*" and "/"),
// whole numbers, and teacher texts in which no "0" or "1" is followed by the
// start of a message and no "/" or "*" stands (the wire has no framing, so
// only such texts have one reading).
#include "fuzzsupport.h"

#include "ansitext.h"
#include "messagereassembler.h"
#include "protocol.h"

#include <QSet>

#include <cstring>

namespace {

QString wireName(Fuzz::Input &input)
{
    const int length = Protocol::kMinNameLength + input.byte() % (Protocol::kMaxNameLength - Protocol::kMinNameLength + 1);
    QByteArray bytes = input.bytes(std::size_t(length));
    while (bytes.size() < length)
        bytes.append('x');
    for (char &c : bytes) {
        if (c == '*' || c == '/')
            c = '_';
    }
    return AnsiText::decode(bytes);
}

qint64 number(Fuzz::Input &input)
{
    const QByteArray bytes = input.bytes(8).leftJustified(8, '\0');
    qint64 value = 0;
    std::memcpy(&value, bytes.constData(), sizeof value);
    // Mostly game-sized numbers, now and then any.
    return (input.byte() & 7) == 0 ? value : value % 100000;
}

bool oneReading(const QString &text)
{
    if (text.contains(u'/') || text.contains(u'*'))
        return false;
    for (const QString &start : {QStringLiteral("End of game"), QStringLiteral("Question"),
                                 QStringLiteral("StandsAnswer"), QStringLiteral("Message")}) {
        for (qsizetype i = 1; i <= start.size(); ++i) {
            const QString head = start.left(i);
            if (text.contains(u'0' + head) || text.contains(u'1' + head))
                return false;
        }
    }
    return true;
}

QByteArray toStudent(Fuzz::Input &input)
{
    switch (input.byte() % 4) {
    case 0:
        return Protocol::endMessage();
    case 1:
        return Protocol::questionMessage(1 + (input.byte() | input.byte() << 8));
    case 2: {
        QList<QString> records;
        for (int n = input.byte() % 8; n > 0; --n) {
            const QString name = wireName(input);
            const qint64 total = number(input);
            const qint64 points = number(input);
            records.append(Protocol::answerRecord(AnsiText::decode(Protocol::answerMessage(name, total, points)),
                                                  1 + input.byte()));
        }
        return Protocol::standingsMessage(Protocol::makeLongLine(records));
    }
    default: {
        const bool removed = input.flag();
        QString text = AnsiText::decode(input.bytes(input.byte() % 40));
        if (!oneReading(text))
            text = QStringLiteral("Well done");
        return Protocol::playerMessage(text, removed);
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const bool master = control & 1;
    const bool quiet = control & 2;
    QList<QByteArray> sent;
    if (master && input.flag())
        sent.append(Protocol::joinMessage(wireName(input)));
    while (!input.atEnd() && sent.size() < 64) {
        if (master) {
            const QString name = wireName(input);
            const qint64 total = number(input);
            sent.append(Protocol::answerMessage(name, total, number(input)));
        } else {
            sent.append(toStudent(input));
        }
    }

    QByteArray stream;
    QSet<qsizetype> ends;
    for (const QByteArray &message : std::as_const(sent)) {
        stream += message;
        ends.insert(stream.size());
    }
    MessageReassembler reassembler(master ? MessageReassembler::Direction::ToMaster
                                          : MessageReassembler::Direction::ToStudent);
    QList<QString> received;
    qsizetype fed = 0;
    for (const QByteArray &read : Fuzz::cutIntoReads(stream, control >> 2)) {
        received += reassembler.feed(read);
        fed += read.size();
        // The sender went quiet after a whole message: what is pending is whole.
        if (quiet && ends.contains(fed))
            received += reassembler.resolveAmbiguous();
    }
    received += reassembler.flush();

    FUZZ_CHECK(received.size() == sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i)
        FUZZ_CHECK(AnsiText::encode(received[i]) == sent[i]);
    return 0;
}
