#pragma once

#include "gameslot.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The rules of the setup window: the answer times, the number of questions
// a game may play, and the announcement of the game in its slot.
namespace GameSetup {

enum class AnswerTime { Slow, Medium, Fast };

// speed.txt: 2500, 2000, 1500.
int speedValue(AnswerTime time);
// 3, 0, -3: the seconds the answer time adds to a 42-second cycle.
int speedOffset(AnswerTime time);
// 45, 42, 39 seconds a question: the question clock's cycle length.
int cycleLength(AnswerTime time);
// 15, 12, 9: the offset the question clock takes for its refresh second
// (the refresh second is this offset + 2).
int refreshOffset(AnswerTime time);

// okbutton's number rule: the whole-number value of text when it is above 2
// and at most questionCount; nullopt otherwise (the box then gets the
// question count back). A fraction is cut to its whole part first, so a
// game never has fewer than 3 questions.
std::optional<int> acceptedCount(const QString &text, int questionCount);

// The title and the slot as game.txt line 1 writes them ("ROCK- 2").
QString titleWithSlot(const QString &title, int slot);
// The message about a slot file that cannot be written, with what to do.
QString slotFileProblem(const QString &file, const QString &error);
// The line the main screen adds to its games-in-progress text.
QString gamesListLine(const QString &titleWithSlot, const QString &teacher, const QDateTime &when);

// Writes game.txt (title with slot, address, "  Created by " line) and
// speed.txt of slot. False with error set when a write failed.
bool announce(const GameSlot &slot, const QString &title, const QString &address, const QString &teacher,
              const QDateTime &when, int speedValue, QString *error);

}  // namespace GameSetup
