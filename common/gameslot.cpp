/*
 * Reads and writes the text files of one numbered slot folder under the program folder, all
 * through AnsiText. Every write goes through writeFile, which resolves the name inside folder(). A
 * reset first creates the folder, then writes game.txt, time.txt and general.txt, runs the
 * caller's step, and ends with speed.txt and topic.txt, stopping at the first write that fails.
 */
#include "gameslot.h"

#include "ansitext.h"
#include "numbers.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

const QString GameSlot::freeTitle = QStringLiteral("NO GAMES");

QString GameSlot::Announcement::gameName() const
{
    // A line of three characters or fewer gives an empty name rather than a negative count.
    return titleLine.left(std::max<qsizetype>(0, titleLine.size() - 3));
}

int GameSlot::Announcement::slotDigit() const
{
    if (titleLine.isEmpty())
        return 0;
    const QChar last = titleLine.back();
    // Only "1" or "2" count, matching the two slots; any other last character gives 0.
    return last == u'1' || last == u'2' ? last.digitValue() : 0;
}

GameSlot::GameSlot(const QString &programFolder, int number)
    : m_programFolder(programFolder)
    , m_number(number)
{
}

QString GameSlot::folder() const
{
    return Paths::slotFolder(m_programFolder, m_number);
}

QString GameSlot::filePath(const QString &name) const
{
    return Paths::resolve(folder(), {name});
}

bool GameSlot::readAnnouncement(Announcement *announcement, QString *error) const
{
    const QString path = filePath(QStringLiteral("game.txt"));
    const AnsiText::ReadResult text = AnsiText::readLines(path);
    // Lines beyond the third are ignored; fewer than three is an error even when the file was
    // read.
    if (!text.ok || text.lines.size() < 3) {
        if (error)
            *error = text.ok ? QCoreApplication::translate("GameSlot", "%1 has fewer than three lines").arg(QDir::toNativeSeparators(path))
                             : QCoreApplication::translate("GameSlot", "%1 cannot be read (%2)").arg(QDir::toNativeSeparators(path), text.error);
        return false;
    }
    *announcement = {text.lines[0], text.lines[1], text.lines[2]};
    return true;
}

bool GameSlot::writeFree(QString *error) const
{
    return writeFile(QStringLiteral("game.txt"),
                     {freeTitle, QStringLiteral("dummy ip"), QStringLiteral("dummy gameinfo")}, error);
}

bool GameSlot::writeAnnouncement(const QString &title, const QString &address, const QString &teacher,
                                 const QDateTime &when, QString *error) const
{
    return writeFile(QStringLiteral("game.txt"),
                     {title + QLatin1Char('-') + Numbers::blankSigned(m_number), address,
                      announcementInfo(teacher, when)},
                     error);
}

QString GameSlot::announcementInfo(const QString &teacher, const QDateTime &when)
{
    // hh:mm:ss on the 12-hour clock with the system's AM/PM designator.
    const QLocale locale;
    // Two leading blanks, three after the teacher and two between date and time; the date uses the
    // system locale's short format.
    return QStringLiteral("  Created by ") + teacher + QStringLiteral("   ") +
           locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(when.time(), QStringLiteral("hh:mm:ss AP"));
}

bool GameSlot::writeTopic(const QStringList &lines, QString *error) const
{
    return writeFile(QStringLiteral("topic.txt"), lines, error);
}

bool GameSlot::writeGeneral(const QStringList &lines, QString *error) const
{
    return writeFile(QStringLiteral("general.txt"), lines, error);
}

bool GameSlot::writeSpeed(int value, QString *error) const
{
    return writeFile(QStringLiteral("speed.txt"), {Numbers::numberLine(value)}, error);
}

bool GameSlot::writeTime(int value, QString *error) const
{
    return writeFile(QStringLiteral("time.txt"), {Numbers::numberLine(value)}, error);
}

bool GameSlot::writeFile(const QString &name, const QStringList &lines, QString *error) const
{
    return AnsiText::writeLines(filePath(name), lines, error);
}

bool GameSlot::resetFirstHalf(QString *error) const
{
    // An empty path from ensureFolder means failure, reported against folder().
    if (Paths::ensureFolder(m_programFolder, {QStringLiteral("gamedata"), QStringLiteral("game%1").arg(m_number)})
            .isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("GameSlot", "The folder %1 cannot be created").arg(QDir::toNativeSeparators(folder()));
        return false;
    }
    // The && chain stops at the first failure, keeping that write's error; later files keep their
    // old content.
    return writeFree(error) && writeTime(resetTime, error) &&
           writeGeneral({QStringLiteral("No game")}, error);
}

bool GameSlot::resetSecondHalf(QString *error) const
{
    return writeSpeed(freeSpeed, error) && writeTopic({QStringLiteral("No Game")}, error);
}
