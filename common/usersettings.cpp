/*
 * Copies each key of the old organisation's store into the Tessarin store, only while the Tessarin
 * store holds no keys at all.
 */
#include "usersettings.h"

#include <QSettings>

namespace UserSettings {

void takeOver(const QString &oldOrganisation, const QString &application)
{
    QSettings current(QString::fromLatin1(organisation), application);
    if (!current.allKeys().isEmpty())
        return;
    const QSettings old(oldOrganisation, application);
    const QStringList keys = old.allKeys();
    for (const QString &key : keys)
        current.setValue(key, old.value(key));
}

}  // namespace UserSettings
