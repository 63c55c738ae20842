#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The password a master asks for when it runs from drive H:. It is kept in
// the settings as a salted PBKDF2-SHA256 hash ("password/salt" as text,
// "password/hash" as hex), never in clear; without those settings the
// installation's default password applies. A lab sets its own with
// "master --set-password".
namespace MasterPassword {

// True when the program folder lies on drive H:.
bool required(const QString &programFolder);

// The typed answer, with blanks around it removed and letter case kept,
// against the hash in settings (or the default).
bool matches(const QString &answer, const QSettings &settings);

// Stores a new salt and the hash of password.
void store(QSettings &settings, const QString &password, const QByteArray &salt);

QByteArray hash(const QString &password, const QByteArray &salt);

}  // namespace MasterPassword
