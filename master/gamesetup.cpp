/*
 * Maps the three answer times to speed.txt values, cycle lengths and clock offsets. It also checks
 * the number of questions the teacher typed and writes the slot's announcement files.
 */
#include "gamesetup.h"

#include "numbers.h"
#include "questionfile.h"

#include <QCoreApplication>
#include <QDir>

namespace GameSetup {

int speedValue(AnswerTime time)
{
    switch (time) {
    case AnswerTime::Slow:
        return 2500;
    case AnswerTime::Fast:
        return 1500;
    case AnswerTime::Medium:
        break;
    }
    // Medium, and any value the switch does not name, give 2000.
    return 2000;
}

int speedOffset(AnswerTime time)
{
    switch (time) {
    case AnswerTime::Slow:
        return 3;
    case AnswerTime::Fast:
        return -3;
    case AnswerTime::Medium:
        break;
    }
    return 0;
}

int cycleLength(AnswerTime time)
{
    // The 42-second base plus the answer-time offset: Slow gives 30 + 12 + 3 = 45.
    return 30 + 12 + speedOffset(time);
}

int refreshOffset(AnswerTime time)
{
    // Fast gives -3 + 12 = 9.
    return speedOffset(time) + 12;
}

std::optional<int> acceptedCount(const QString &text, int questionCount)
{
    const qint64 n = Numbers::integerValue(text);
    // A count below QuestionFile::fewestForAGame or above the question set's size is refused.
    if (n < QuestionFile::fewestForAGame || n > questionCount)
        return std::nullopt;
    return int(n);
}

QString titleWithSlot(const QString &title, int slot)
{
    return title + QLatin1Char('-') + Numbers::blankSigned(slot);
}

QString slotFileProblem(const QString &file, const QString &error)
{
    return QCoreApplication::translate("GameSetup", "The game file\n") + QDir::toNativeSeparators(file) + QCoreApplication::translate("GameSetup", "\ncannot be written (") +
           error +
           QCoreApplication::translate("GameSetup", ").\n\nChoose \"Reset Game Files\" in the File menu to lay out the game files again, "
                          "or reinstall Tessarin.");
}

QString gamesListLine(const QString &titleWithSlot, const QString &teacher, const QDateTime &when)
{
    return titleWithSlot + GameSlot::announcementInfo(teacher, when);
}

bool announce(const GameSlot &slot, const QString &title, const QString &address, const QString &teacher,
              const QDateTime &when, int speedValue, QString *error)
{
    // speed.txt is written only after game.txt succeeded, and error holds the message from
    // whichever write failed.
    return slot.writeAnnouncement(title, address, teacher, when, error) && slot.writeSpeed(speedValue, error);
}

}  // namespace GameSetup
