/*
 * Checks and stores the master password as a PBKDF2-SHA256 hash with a salt, kept in QSettings as
 * text. When the settings hold no hash, matches checks against the built-in default salt and hash.
 * Both matches and store strip leading and trailing blanks the same way, so a password stored with
 * a trailing space still matches.
 */
#include "masterpassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSettings>

namespace MasterPassword {

namespace {

const char saltKey[] = "password/salt";
const char hashKey[] = "password/hash";
// The number of PBKDF2 rounds. Changing it makes every stored hash, and the default one, stop
// matching.
constexpr int iterations = 20000;

// The salt and hash of the installation's default password.
const char defaultSalt[] = "tessarin-master-default-salt";
// Used only when the settings have no hash key.
const char defaultHash[] = "4c282a844c50a28ba18787828b676c4e7187b2b3ca904084c22bd519e902fb62";

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // A length mismatch fails at once; otherwise every byte is compared, without stopping at the
    // first difference.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Blanks only, as the password box always trimmed; tabs and other
// characters count.
QString withoutBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

}  // namespace

bool required(const QString &programFolder)
{
    // Only the first two characters are compared, ignoring case: "h:\tessarin" needs the password.
    return programFolder.left(2).compare(QLatin1String("H:"), Qt::CaseInsensitive) == 0;
}

QByteArray hash(const QString &password, const QByteArray &salt)
{
    // A 32-byte key from the UTF-8 bytes of the password.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
}

bool matches(const QString &answer, const QSettings &settings)
{
    QByteArray salt = defaultSalt;
    QByteArray expected = QByteArray::fromHex(defaultHash);
    // Only the presence of the hash key decides which salt and hash are used.
    if (settings.contains(QLatin1String(hashKey))) {
        salt = settings.value(QLatin1String(saltKey)).toString().toUtf8();
        expected = QByteArray::fromHex(settings.value(QLatin1String(hashKey)).toString().toLatin1());
    }
    return sameBytes(hash(withoutBlanks(answer), salt), expected);
}

void store(QSettings &settings, const QString &password, const QByteArray &salt)
{
    // The salt is written as text and read back with toUtf8 in matches; the hash is written as
    // hex.
    settings.setValue(QLatin1String(saltKey), QString::fromUtf8(salt));
    settings.setValue(QLatin1String(hashKey), QString::fromLatin1(hash(withoutBlanks(password), salt).toHex()));
}

}  // namespace MasterPassword
