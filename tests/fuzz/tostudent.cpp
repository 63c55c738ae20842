// The byte stream a student receives from the master, cut into reads (the
// first byte seeds the cuts, its top bit asks for quiet time after each
// read; the second is the game's last question number), through the
// reassembler and the student's reception. No byte is lost or made up, the
// pending bytes stay bounded, and no standings hold more than 50 records.
#include "fuzzsupport.h"

#include "messagereassembler.h"
#include "reassemblychecks.h"
#include "reception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const int lastQuestion = input.byte();
    MessageReassembler reassembler(MessageReassembler::Direction::ToStudent);
    reassembler.setMaxQuestionNumber(lastQuestion);
    Reception reception;
    Fuzz::checkReassembly(reassembler, input.rest(), control, [&reception](const QString &text) {
        reception.messageArrived(text);
        FUZZ_CHECK(reception.standings().size() <= Reception::maxStandings);
    });
    return 0;
}
