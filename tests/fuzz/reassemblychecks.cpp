/*
 * Feeds a stream to a MessageReassembler in the reads that cutIntoReads makes from control. Every
 * message that comes out is encoded again and appended to out, so the final comparison catches a
 * lost, doubled or reordered byte.
 */
#include "reassemblychecks.h"

#include "ansitext.h"
#include "fuzzsupport.h"
#include "messagereassembler.h"

namespace Fuzz {

void checkReassembly(MessageReassembler &reassembler, const QByteArray &stream, std::uint8_t control,
                     const std::function<void(const QString &)> &eachMessage)
{
    QByteArray out;
    const auto take = [&](const QList<QString> &messages) {
        for (const QString &text : messages) {
            FUZZ_CHECK(!text.isEmpty());
            out += AnsiText::encode(text);
            eachMessage(text);
        }
    };
    for (const QByteArray &read : cutIntoReads(stream, control)) {
        take(reassembler.feed(read));
        FUZZ_CHECK(reassembler.bufferedBytes() <= reassembler.limit());
        // The top bit of control adds quiet time after every read, not only after whole messages.
        if (control & 0x80)
            take(reassembler.resolveAmbiguous());
    }
    take(reassembler.flush());
    FUZZ_CHECK(!reassembler.hasPending());
    FUZZ_CHECK(out == stream);
}

}  // namespace Fuzz
