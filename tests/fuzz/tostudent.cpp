// The byte stream a student receives from the master, cut into reads (the
// first byte seeds the cuts, its top bit asks for quiet time after each
// read; the second is the game's last question number), through the
// reassembler and the student's reception. No byte is lost or made up, the
// pending bytes stay bounded, and no standings hold more than 50 records.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "messagereassembler.h"
#include "reception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const int lastQuestion = input.byte();
    const QByteArray stream = input.rest();
    MessageReassembler reassembler(MessageReassembler::Direction::ToStudent);
    reassembler.setMaxQuestionNumber(lastQuestion);
    Reception reception;
    QByteArray out;
    const auto take = [&](const QList<QString> &messages) {
        for (const QString &text : messages) {
            FUZZ_CHECK(!text.isEmpty());
            out += AnsiText::encode(text);
            reception.messageArrived(text);
            FUZZ_CHECK(reception.standings().size() <= Reception::maxStandings);
        }
    };
    for (const QByteArray &read : Fuzz::cutIntoReads(stream, control)) {
        take(reassembler.feed(read));
        FUZZ_CHECK(reassembler.bufferedBytes() <= reassembler.limit());
        if (control & 0x80)
            take(reassembler.resolveAmbiguous());
    }
    take(reassembler.flush());
    FUZZ_CHECK(!reassembler.hasPending());
    FUZZ_CHECK(out == stream);
    return 0;
}
