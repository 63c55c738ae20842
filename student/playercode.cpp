/*
 * Keeps a per-user player code and the last joined game in QSettings. code() reuses a stored value
 * only if it has exactly 20 characters, and otherwise makes and stores a new one. remember() and
 * forget() write or remove the joined game and name, and isReturning() compares them with a new
 * join. Each write is synced at once.
 */
#include "playercode.h"

#include <QRandomGenerator>
#include <QSettings>

namespace {

const QString kCode = QStringLiteral("game/code");
const QString kGame = QStringLiteral("game/joined");
const QString kName = QStringLiteral("game/name");

QString gameId(const GameSlot::Announcement &game)
{
    // A game is identified by its title line, address and info joined with newlines; a change in
    // any one of them makes a different game.
    return game.titleLine + u'\n' + game.address + u'\n' + game.info;
}

}  // namespace

namespace PlayerCode {

QString code(QSettings &settings)
{
    QString code = settings.value(kCode).toString();
    // A stored code of any other length is replaced.
    if (code.size() == 20)
        return code;
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    code.clear();
    for (int i = 0; i < 20; ++i)
        code += QLatin1Char(digits[QRandomGenerator::system()->bounded(36)]);
    settings.setValue(kCode, code);
    settings.sync();
    return code;
}

void remember(QSettings &settings, const GameSlot::Announcement &game, const QString &name)
{
    settings.setValue(kGame, gameId(game));
    settings.setValue(kName, name);
    settings.sync();
}

void forget(QSettings &settings)
{
    settings.remove(kGame);
    settings.remove(kName);
    settings.sync();
}

bool isReturning(QSettings &settings, const GameSlot::Announcement &game, const QString &name)
{
    // The game must match exactly; the name matches after trimming and regardless of case.
    return settings.value(kGame).toString() == gameId(game)
        && settings.value(kName).toString().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace PlayerCode
