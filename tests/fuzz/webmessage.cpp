// One message of a browser page, as the master's web layer reads it. Nothing
// breaks the reader; what it takes is within the bounds every field has, and
// what is too long is never taken.
#include "fuzzsupport.h"

#include "webmessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const QByteArray text = input.rest();
    const WebMessage::Incoming message = WebMessage::read(text);
    if (text.size() > WebMessage::maxBytes)
        FUZZ_CHECK(message.kind == WebMessage::Kind::Invalid);
    switch (message.kind) {
    case WebMessage::Kind::Invalid:
        FUZZ_CHECK(!message.error.isEmpty());
        break;
    case WebMessage::Kind::Join:
        FUZZ_CHECK(message.name.size() <= 40);
        break;
    case WebMessage::Kind::Rejoin:
        FUZZ_CHECK(message.token.size() == WebMessage::tokenLength);
        break;
    case WebMessage::Kind::Choose:
        FUZZ_CHECK(message.position >= 1 && message.position <= 5);
        break;
    case WebMessage::Kind::Wager:
        FUZZ_CHECK(message.entry >= -1000000000000LL && message.entry <= 1000000000000LL);
        break;
    }
    return 0;
}
