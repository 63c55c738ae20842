#include "networksettings.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace NetworkSettings {

quint16 port()
{
    bool ok = false;
    const uint value = qEnvironmentVariable("TESSARIN_PORT").trimmed().toUInt(&ok);
    return ok && value >= 1 && value <= 65535 ? quint16(value) : defaultPort;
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

}  // namespace NetworkSettings
