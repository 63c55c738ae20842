#include "networksettings.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>

namespace NetworkSettings {

namespace {

std::optional<quint16> parsePort(QStringView text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // Digits only: toUInt would also take a sign or blanks.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digits || value < 1 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

}  // namespace

quint16 port()
{
    bool ok = false;
    const uint value = qEnvironmentVariable("TESSARIN_PORT").trimmed().toUInt(&ok);
    return ok && value >= 1 && value <= 65535 ? quint16(value) : defaultPort;
}

QList<quint16> listenPorts()
{
    const quint16 configured = port();
    if (configured != defaultPort)
        return {configured};
    QList<quint16> ports{defaultPort};
    for (quint16 fallback = fallbackPort; fallback <= lastFallbackPort; ++fallback)
        ports.append(fallback);
    return ports;
}

QString hostAddress()
{
    const QHostAddress configured(qEnvironmentVariable("TESSARIN_HOST_ADDRESS").trimmed());
    if (!configured.isNull())
        return configured.toString();
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

QString addressLine(const QString &host, quint16 listening)
{
    if (listening == port())
        return host;
    const QString shown = host.contains(u':') ? u'[' + host + u']' : host;
    return shown + u':' + QString::number(listening);
}

std::optional<Endpoint> endpoint(const QString &line, quint16 bareAddressPort)
{
    const QString text = line.trimmed();
    QString host = text;
    // The port, or -1 when the line names none that is valid. (A plain int:
    // GCC 12 at -O2 takes a checked std::optional here for an uninitialised one.)
    int found = bareAddressPort;
    const auto valid = [](std::optional<quint16> port) { return port ? int(*port) : -1; };
    if (text.startsWith(u'[')) {
        // [IPv6]:port, or [IPv6] alone.
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QStringView after = QStringView(text).mid(close + 1);
        if (!after.isEmpty())
            found = after.startsWith(u':') ? valid(parsePort(after.mid(1))) : -1;
    }
    else if (text.count(u':') == 1) {
        // address:port. More than one colon is a bare IPv6 address.
        const qsizetype colon = text.indexOf(u':');
        host = text.left(colon);
        found = valid(parsePort(QStringView(text).mid(colon + 1)));
    }
    host = host.trimmed();
    // Brackets only ever enclose an address; inside one they are no host.
    if (found < 0 || host.isEmpty() || host.contains(u'[') || host.contains(u']'))
        return std::nullopt;
    return Endpoint{host, quint16(found)};
}

}  // namespace NetworkSettings
