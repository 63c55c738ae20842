/*
 * Turns the records of a new file into test questions and rearranges them with draws from one
 * RandomSource. fromRecords puts each record's correct answer in slot 0 with keyposition 1.
 * arrange or arrangeForText then shuffles either the question order or the wrong answers.
 * setcorrect runs last: it moves the correct answer to a drawn slot and records that slot as
 * keyposition. Draws are taken in a fixed order, question by question, so the same sequence from
 * the source always gives the same test.
 */
#include "testarrangement.h"

#include "randomsource.h"

#include <algorithm>
#include <utility>

namespace TestArrangement {

namespace {

// A position from 2 to 5, as an index into answers (1..4).
int drawPosition(RandomSource &random)
{
    // int(4 × r) gives 0..3, and the min caps it at 3 if 4 × r reaches 4; the result is an index
    // from 1 to 4. For example, r = 0.6 gives int(2.4) = 2, which is index 3 and position 4.
    return std::min(int(4 * random.next()), 3) + 1;
}

}  // namespace

QList<TestQuestion> fromRecords(const QList<QuestionRecord> &records)
{
    QList<TestQuestion> questions;
    questions.reserve(records.size());
    for (const QuestionRecord &record : records)
        questions.append({record.question, record.answers, 1, record.hasPicture() ? record.pictureSource : QString()});
    return questions;
}

bool endsInThreeAsterisks(const QString &answer)
{
    return answer.endsWith(QStringLiteral("***"));
}

bool isMarkerLike(const QString &answer)
{
    return answer.endsWith(u'*') || answer.startsWith(QStringLiteral("***"));
}

void scramblequestions(QList<TestQuestion> &questions, RandomSource &random)
{
    const qsizetype n = questions.size();
    for (qsizetype i = 0; i < n; ++i) {
        // j is drawn from all n places, i included, and a swap with itself changes nothing. The
        // min keeps j inside the list if n × r reaches n. An empty list draws nothing.
        const qsizetype j = std::min(qsizetype(double(n) * random.next()), n - 1);
        std::swap(questions[i], questions[j]);
    }
}

void setnormal(QList<TestQuestion> &questions, RandomSource &random)
{
    for (TestQuestion &question : questions) {
        // Only slots 1..4 are shuffled, because slot 0 holds the correct answer until setcorrect
        // moves it. Each j uses one draw even when the swap is skipped or k equals j.
        for (int j = 1; j <= 4; ++j) {
            const int k = drawPosition(random);
            if (!endsInThreeAsterisks(question.answers[j]) && !endsInThreeAsterisks(question.answers[k]))
                std::swap(question.answers[j], question.answers[k]);
        }
    }
}

int correctPlace(const std::array<QString, 5> &answers, RandomSource &random)
{
    bool anyReal = false;
    for (int i = 1; i <= 4; ++i)
        anyReal = anyReal || !isMarkerLike(answers[i]);
    int k = drawPosition(random);
    // The loop redraws only while some slot holds a real answer; with none, the first draw stands.
    // After maxDraws misses, k % 4 + 1 cycles through 1..4 (4 wraps to 1) until it reaches the
    // real answer that anyReal found.
    for (int draws = 1; anyReal && isMarkerLike(answers[k]); ++draws) {
        if (draws < maxDraws) {
            k = drawPosition(random);
            continue;
        }
        while (isMarkerLike(answers[k]))
            k = k % 4 + 1;
    }
    // k is an index from 1 to 4, so the place is 2..5; for example, k = 2 gives place 3, letter C.
    return k + 1;
}

void setcorrect(QList<TestQuestion> &questions, RandomSource &random)
{
    for (TestQuestion &question : questions) {
        const int position = correctPlace(question.answers, random);
        std::swap(question.answers[0], question.answers[position - 1]);
        question.keyposition = position;
    }
}

QList<TestQuestion> arrange(const QList<QuestionRecord> &newFile, bool scramble, RandomSource &random)
{
    QList<TestQuestion> questions = fromRecords(newFile);
    // Only one of the two shuffles runs. setcorrect comes after it so that the key records the
    // final slot.
    if (scramble)
        scramblequestions(questions, random);
    else
        setnormal(questions, random);
    setcorrect(questions, random);
    return questions;
}

QList<TestQuestion> arrangeForText(const QList<QuestionRecord> &newFile, RandomSource &random)
{
    QList<TestQuestion> questions = fromRecords(newFile);
    scramblequestions(questions, random);
    setcorrect(questions, random);
    return questions;
}

}  // namespace TestArrangement
