#include "questionshuffle.h"

#include "randomsource.h"

#include <utility>

namespace QuestionShuffle {

namespace {

// A position from 2 to 5, as an index into answers (1..4).
int drawPosition(RandomSource &random)
{
    return int(4 * random.next()) + 1;
}

bool isPlaceholder(const QString &answer)
{
    return answer.startsWith(u'*') && answer.endsWith(u'*');
}

}  // namespace

QList<PlayListQuestion> shuffle(const QList<QuestionRecord> &table, RandomSource &random)
{
    QList<PlayListQuestion> questions;
    questions.reserve(table.size());
    for (const QuestionRecord &record : table)
        questions.append({record.question, record.answers, record.picture, 1});

    // The order of the questions: each one exchanged with one drawn from all.
    const qsizetype count = questions.size();
    for (qsizetype q = 0; q < count; ++q) {
        const qsizetype r = qsizetype(1 + double(count) * random.next()) - 1;
        std::swap(questions[q], questions[std::min(r, count - 1)]);
    }

    // The wrong answers among themselves; empty ones ("...*") stay put.
    for (PlayListQuestion &question : questions) {
        for (int i = 1; i <= 4; ++i) {
            const int r = drawPosition(random);
            if (QuestionFile::isEmptyAnswer(question.answers[i]) || QuestionFile::isEmptyAnswer(question.answers[r]))
                continue;
            std::swap(question.answers[i], question.answers[r]);
        }
    }

    // The correct answer onto a position from 2 to 5 that holds a real answer.
    for (PlayListQuestion &question : questions) {
        bool anyReal = false;
        for (int i = 1; i <= 4; ++i)
            anyReal = anyReal || !isPlaceholder(question.answers[i]);
        int r = drawPosition(random);
        for (int draws = 1; anyReal && isPlaceholder(question.answers[r]); ++draws) {
            if (draws < maxDraws) {
                r = drawPosition(random);
                continue;
            }
            while (isPlaceholder(question.answers[r]))
                r = r % 4 + 1;
        }
        std::swap(question.answers[0], question.answers[r]);
        question.correctPosition = r + 1;
    }
    return questions;
}

PlayList playList(const QString &fileName, const QString &title, const QList<PlayListQuestion> &shuffled, int count)
{
    return {fileName, title, shuffled.mid(0, std::max(0, count))};
}

}  // namespace QuestionShuffle
