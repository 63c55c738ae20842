/*
 * Picks the game slot this master owns. read asks each slot's GameSlot for its announcement.
 * choose never touches the disk: it counts the games in progress, builds their list text and takes
 * the first readable free slot.
 */
#include "slotchoice.h"

#include <QCoreApplication>
#include <QDir>

SlotChoice SlotChoice::read(const QString &programFolder)
{
    std::array<Reading, GameSlot::count> readings;
    for (int i = 0; i < GameSlot::count; ++i)
        readings[i].readable = GameSlot(programFolder, i + 1).readAnnouncement(&readings[i].announcement,
                                                                                &readings[i].error);
    return choose(readings);
}

SlotChoice SlotChoice::choose(const std::array<Reading, GameSlot::count> &readings)
{
    SlotChoice choice;
    choice.readings = readings;
    QString list;
    for (const Reading &reading : readings) {
        if (!reading.readable || !reading.announcement.inUse())
            continue;
        ++choice.inProgress;
        list += reading.announcement.titleLine + QLatin1Char('\n') + reading.announcement.info + QLatin1Char('\n');
    }
    if (!list.isEmpty())
        choice.gamesText = QCoreApplication::translate("SlotChoice", "    Games in Progress\n") + list;
    // There is no slot when two games run; otherwise an unreadable slot is passed over, so an
    // unreadable slot 1 and a free slot 2 give slot 2.
    for (int i = 0; i < GameSlot::count && choice.inProgress < 2; ++i) {
        if (readings[i].readable && !readings[i].announcement.inUse()) {
            choice.slot = i + 1;
            break;
        }
    }
    return choice;
}

// The paths are rebuilt from programFolder, which must be the folder that read was given.
QStringList SlotChoice::unreadableFiles(const QString &programFolder) const
{
    QStringList files;
    for (int i = 0; i < GameSlot::count; ++i)
        if (!readings[i].readable)
            files << QDir::toNativeSeparators(GameSlot(programFolder, i + 1).filePath(QStringLiteral("game.txt")));
    return files;
}
