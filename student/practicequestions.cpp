#include "practicequestions.h"

#include "numbers.h"
#include "questionfile.h"
#include "randomsource.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace PracticeQuestions {

QString howManyTitle()
{
    return QCoreApplication::translate("PracticeQuestions", "How many questions");
}

QString cannotOpenCaption()
{
    return QCoreApplication::translate("PracticeQuestions", "Cannot open file");
}

QString cannotOpenMessage(const QString &fileName)
{
    return QCoreApplication::translate("PracticeQuestions", "The file ") + fileName + QCoreApplication::translate("PracticeQuestions", " could not be opened");
}

namespace {

Load failed(Load::Result result, const QString &caption, const QString &message)
{
    Load load;
    load.result = result;
    load.caption = caption;
    load.message = message;
    return load;
}

// Swaps each wrong answer with one of positions 2..5; an empty answer
// ("*****") never moves.
void shuffleAnswers(PlayListQuestion &q, RandomSource &random)
{
    auto &a = q.answers;
    for (int i = 2; i <= 5; ++i) {
        const int r = 1 + random.pick(4);
        if (!QuestionFile::isEmptyAnswer(a[i - 1]) && !QuestionFile::isEmptyAnswer(a[r - 1]))
            std::swap(a[i - 1], a[r - 1]);
    }
}

// Moves the correct answer to a real answer's place in 2..5; false when no
// real wrong answer turned up (the question has none).
bool moveCorrectAnswer(PlayListQuestion &q, RandomSource &random)
{
    auto &a = q.answers;
    int draws = 0;
    int r = 0;
    do {
        r = 1 + random.pick(4);
        ++draws;
    } while (QuestionFile::isEmptyAnswer(a[r - 1]) && draws < 100);
    // 90 draws without a real answer: the question has none.
    if (draws >= 90)
        return false;
    std::swap(a[0], a[r - 1]);
    q.correctPosition = r;
    return true;
}

}  // namespace

Load get_practice_questions(const QString &path, RandomSource &random)
{
    const QString fileName = QFileInfo(path).fileName();
    QuestionFileStatus status;
    const QuestionFile file = QuestionFile::read(path, &status);
    if (status.kind == QuestionFileStatus::Unreadable)
        return failed(Load::Unreadable, cannotOpenCaption(), cannotOpenMessage(fileName));

    Load load;
    // The title line is read whole and only its first field kept, so a comma
    // in the title never moves the rest of the line into the first question.
    load.questions.fileName = fileName;
    load.questions.title = PlayList::firstField(file.title);
    const QString named = load.questions.title.isEmpty() ? fileName : load.questions.title;
    if (status.kind == QuestionFileStatus::Damaged)
        return failed(Load::Damaged, QCoreApplication::translate("PracticeQuestions", "Input past end of file"),
                      QCoreApplication::translate("PracticeQuestions", "The file ") + named + QCoreApplication::translate("PracticeQuestions", " is corrupt"));
    if (file.records.isEmpty())
        return failed(Load::NoQuestions, QCoreApplication::translate("PracticeQuestions", "No questions"),
                      QCoreApplication::translate("PracticeQuestions", "The file ") + named + QCoreApplication::translate("PracticeQuestions", " has no questions"));

    QList<PlayListQuestion> &questions = load.questions.questions;
    for (const QuestionRecord &record : file.records.first(std::min<qsizetype>(file.records.size(), maxQuestions))) {
        PlayListQuestion q;
        q.question = record.question;
        q.answers = record.answers;
        q.picture = record.picture;
        q.correctPosition = 1;
        questions.append(q);
    }
    const int n = int(questions.size());
    for (int k = 1; k <= n; ++k)
        questions.swapItemsAt(k - 1, random.pick(n) - 1);
    for (PlayListQuestion &q : questions)
        shuffleAnswers(q, random);
    for (PlayListQuestion &q : questions)
        if (!moveCorrectAnswer(q, random))
            return failed(Load::Corrupt, QCoreApplication::translate("PracticeQuestions", "Practice"), QCoreApplication::translate("PracticeQuestions", "This file appears to be corrupt"));
    return load;
}

QString howManyPrompt(int available)
{
    return QCoreApplication::translate("PracticeQuestions", "There are ") + Numbers::blankSigned(available) +
           QCoreApplication::translate("PracticeQuestions", " questions.  \nHow many would you like to use");
}

Reply howManyReply(const std::optional<QString> &reply, int available)
{
    if (!reply)
        return {Reply::EndProgram, 0};
    const double value = Numbers::numericValue(*reply);
    if (value == 0)
        return {Reply::EndProgram, 0};
    // The game runs until the question number equals the count, so only a
    // whole number in range can end it.
    if (value < 1 || value > available || value != std::floor(value))
        return {Reply::AskAgain, 0};
    return {Reply::Use, int(value)};
}

}  // namespace PracticeQuestions
