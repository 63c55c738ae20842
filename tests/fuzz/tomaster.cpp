// The byte stream a master receives from one player, cut into reads (the
// first byte seeds the cuts; its top bit asks for quiet time after each read),
// through the reassembler and the master's recogniser. No byte is lost or
// made up, the pending bytes stay bounded, and an answer the master accepts
// comes back whole out of the long line.
#include "fuzzsupport.h"

#include "messagereassembler.h"
#include "protocol.h"
#include "reassemblychecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    MessageReassembler reassembler(MessageReassembler::Direction::ToMaster);
    Fuzz::checkReassembly(reassembler, input.rest(), control, [](const QString &text) {
        const Protocol::Message message = Protocol::fromStudent(text);
        // Totals are read back with the numeric reading, a double: exact
        // up to 2^53, far beyond any game's points.
        constexpr qint64 exact = qint64(1) << 53;
        const auto small = [](qint64 v) { return v > -exact && v < exact; };
        if (message.kind != Protocol::Kind::Answer || !message.wellFormed || !small(message.total)
            || !small(message.points))
            return;
        const QList<Protocol::StandingRecord> records =
            Protocol::chopLongLine(Protocol::makeLongLine({Protocol::answerRecord(text, 7)}));
        FUZZ_CHECK(records.size() == 1);
        FUZZ_CHECK(records[0] == (Protocol::StandingRecord{message.name, message.total, message.points, 7}));
    });
    return 0;
}
