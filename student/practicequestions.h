#pragma once

#include "playlist.h"

#include <QString>

#include <optional>

class RandomSource;

// Reading a question file for a practice game: the questions in shuffled
// order with shuffled answers, and the rule for the "How many questions" reply.
namespace PracticeQuestions {

// The most questions one practice game holds; later records are not read.
constexpr int maxQuestions = 300;

struct Load {
    enum Result {
        Ok,
        Unreadable,   // the file cannot be opened or read
        Damaged,      // the file ends inside a record
        Corrupt,      // a question without any real wrong answer
        NoQuestions,  // only a title line
    };
    Result result = Ok;
    // fileName, the title field (the topic) and the questions with their
    // correct positions, in play order.
    PlayList questions;
    // The message box to show when the result is not Ok.
    QString caption;
    QString message;
};

// Reads the file (layout by its date), takes the title as the field up to a
// comma, shuffles the questions, the wrong answers (empty answers stay where
// they are) and moves every correct answer to a real answer in positions 2..5.
// The caller seeds random from the clock first.
Load get_practice_questions(const QString &path, RandomSource &random);

// The message box for a question file that cannot be opened or read.
QString cannotOpenCaption();
QString cannotOpenMessage(const QString &fileName);

// "There are  12 questions.  " and a line break, "How many would you like to use".
QString howManyPrompt(int available);
QString howManyTitle();

struct Reply {
    enum Kind { Use, AskAgain, EndProgram };
    Kind kind = EndProgram;
    int count = 0;  // for Use
};

// Cancel (nullopt), an empty reply and anything whose numeric value is 0 end
// the program; a value below 1, above available or with a fractional part
// asks again.
Reply howManyReply(const std::optional<QString> &reply, int available);

}  // namespace PracticeQuestions
