#pragma once

#include <QByteArray>
#include <QString>

// What a browser page may say, read by one bounded reader. A message is one
// small JSON object whose "t" names its kind; every field is checked for its
// type and range, and a field the kind does not know is an error. Whatever
// fails gives an error text, the reason the connection is closed with.
namespace WebMessage {

// Larger messages are refused before they are parsed.
constexpr int maxBytes = 256;
// A rejoin token: this many lower-case hex digits.
constexpr int tokenLength = 32;

enum class Kind { Invalid, Join, Rejoin, Choose, Wager };

struct Incoming {
    Kind kind = Kind::Invalid;
    QString name;       // Join: as typed; the name rules are the game's to apply
    QString token;      // Rejoin
    int position = 0;   // Choose: 1..5
    qint64 entry = 0;   // Wager: the number typed (0 when empty)
    QString error;      // Invalid: why
};

Incoming read(const QByteArray &text);

}  // namespace WebMessage
