#include "namefilter.h"

#include "ansitext.h"

namespace NameFilter {

const QStringList &bannedStrings()
{
    static const QStringList list = {
        QStringLiteral("fuck"),   QStringLiteral("Shit"),    QStringLiteral("Dick"),    QStringLiteral("Cunt"),
        QStringLiteral("Pussy"),  QStringLiteral("whore"),   QStringLiteral("prick"),   QStringLiteral("slut"),
        QStringLiteral("asshole"), QStringLiteral("lick"),   QStringLiteral("tongue"),  QStringLiteral("ass"),
        QStringLiteral("hole"),   QStringLiteral("butt"),    QStringLiteral("poop"),    QStringLiteral("vagina"),
        QStringLiteral("penis"),  QStringLiteral("Blow"),    QStringLiteral("Oral"),    QStringLiteral("sex"),
        QStringLiteral("peni5"),  QStringLiteral("pen1s"),   QStringLiteral("pu55y"),   QStringLiteral("pu5sy"),
        QStringLiteral("sux"),    QStringLiteral("suk"),     QStringLiteral("gay"),     QStringLiteral("cock"),
        QStringLiteral("porn"),   QStringLiteral("fag"),     QStringLiteral("suck"),    QStringLiteral("fukk"),
        QStringLiteral("mother"), QStringLiteral("twat"),    QStringLiteral("rapper"),  QStringLiteral("eat"),
        QStringLiteral("dong"),   QStringLiteral("*"),       QStringLiteral("spliff"),  QStringLiteral("dope"),
        QStringLiteral("pot"),    QStringLiteral("maryjane"), QStringLiteral("reefer"), QStringLiteral("/"),
    };
    return list;
}

bool isAcceptable(const QString &name)
{
    if (name.size() < shortest || name.size() > longest)
        return false;
    if (!AnsiText::canEncode(name))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            return false;
    for (const QString &banned : bannedStrings())
        if (name.contains(banned, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace NameFilter
