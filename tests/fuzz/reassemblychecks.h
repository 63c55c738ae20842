#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class MessageReassembler;

namespace Fuzz {

// What the reassembler promises in either direction: the stream, cut into
// reads (the cuts seeded by control, whose top bit asks for quiet time after
// each read), comes out as messages that are never empty and together give
// back every byte, none made up; the pending bytes stay within the limit and
// nothing is left once it is flushed. Each message also goes to eachMessage,
// in order, for the receiver's own checks.
void checkReassembly(MessageReassembler &reassembler, const QByteArray &stream, std::uint8_t control,
                     const std::function<void(const QString &)> &eachMessage);

}  // namespace Fuzz
