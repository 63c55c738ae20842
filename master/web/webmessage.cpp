/*
 * Reads one message from a browser page into an Incoming. The size is checked before any parsing,
 * then the text must be a JSON object, whose "t" selects the kind. Each kind checks exactly one
 * field of its own. Every failure returns an Incoming whose kind stays Invalid and whose error
 * gives the reason.
 */
#include "webmessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace WebMessage {

namespace {

Incoming invalid(const QString &why)
{
    Incoming in;
    in.error = why;
    return in;
}

bool isToken(const QString &text)
{
    // Only exactly tokenLength lower-case hex digits pass; an upper-case "A" is refused.
    if (text.size() != tokenLength)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// A whole number in [low, high]; JSON numbers are doubles.
bool wholeIn(const QJsonValue &value, double low, double high, qint64 *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The whole-number test refuses fractions and out-of-range values. For "p", 2.5 fails against
    // its floor of 2 and 6 exceeds the high of 5. Within ±1e12 the cast to qint64 is exact.
    if (!std::isfinite(d) || d != std::floor(d) || d < low || d > high)
        return false;
    *out = qint64(d);
    return true;
}

}  // namespace

Incoming read(const QByteArray &text)
{
    if (text.size() > maxBytes)
        return invalid(QStringLiteral("message too long"));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return invalid(QStringLiteral("not a message"));
    const QJsonObject object = document.object();
    // A missing or non-string "t" reads as an empty string and ends at "unknown message".
    const QString type = object.value(QStringLiteral("t")).toString();
    Incoming in;
    QString field;
    if (type == QStringLiteral("join")) {
        in.kind = Kind::Join;
        field = QStringLiteral("name");
        const QJsonValue name = object.value(field);
        // Long enough for any name the rules take, and a refused one is
        // told as refused rather than as a broken message.
        if (!name.isString() || name.toString().size() > 40)
            return invalid(QStringLiteral("bad name"));
        in.name = name.toString();
    } else if (type == QStringLiteral("rejoin")) {
        in.kind = Kind::Rejoin;
        field = QStringLiteral("token");
        in.token = object.value(field).toString();
        if (!isToken(in.token))
            return invalid(QStringLiteral("bad token"));
    } else if (type == QStringLiteral("choose")) {
        in.kind = Kind::Choose;
        field = QStringLiteral("p");
        qint64 position = 0;
        if (!wholeIn(object.value(field), 1, 5, &position))
            return invalid(QStringLiteral("bad answer"));
        in.position = int(position);
    } else if (type == QStringLiteral("wager")) {
        in.kind = Kind::Wager;
        field = QStringLiteral("entry");
        // Anything a player can type into the wager box; the game's rule
        // turns it into the wager.
        if (!wholeIn(object.value(field), -1e12, 1e12, &in.entry))
            return invalid(QStringLiteral("bad wager"));
    } else {
        return invalid(QStringLiteral("unknown message"));
    }
    // The object may hold only "t" and the kind's one field, so {"t":"choose","p":3,"x":1} with
    // three members is refused. This runs after the field check, so a message with a bad field and
    // an extra one reports the field's error.
    if (object.size() != 2)
        return invalid(QStringLiteral("unknown field"));
    return in;
}

}  // namespace WebMessage
