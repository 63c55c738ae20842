/*
 * Checks QuestionShuffle with RandomSource fed a fixed list of draws through useSequence, so each
 * outcome can be traced by hand. The shuffle spends draws on the question order first, then on
 * each question's wrong answers, then on each correct answer. An answer of five asterisks is an
 * empty slot that stays put, and a wrong answer ending in an asterisk keeps its place too.
 * playList is checked on its own as a cut of an already shuffled list.
 */
#include "questionshuffle.h"
#include "randomsource.h"

#include <QTest>

namespace {

QuestionRecord record(const QString &question, const std::array<QString, 5> &answers)
{
    QuestionRecord result;
    result.question = question;
    result.answers = answers;
    return result;
}

// Marks an empty answer slot; the shuffle leaves such slots where they are.
const QString empty = QStringLiteral("*****");

}  // namespace

class TestQuestionShuffle : public QObject
{
    Q_OBJECT

private slots:
    void followsTheDrawsInOrder();
    void invariants_data();
    void invariants();
    void questionWithoutRealWrongAnswerEnds();
    void drawsThatKeepMissingEnd();
    void playListTakesTheFirstQuestions();
};

// Two questions; the sequence is spent draw by draw on the order, the wrong
// answers, then the correct answers.
void TestQuestionShuffle::followsTheDrawsInOrder()
{
    const QList<QuestionRecord> table = {record("Q1", {"A1", "B1", "C1", "D1", "E1"}),
                                         record("Q2", {"A2", "B2", empty, "D2", empty})};
    RandomSource random;
    // Q1 starts as A1 B1 C1 D1 E1. Its four swaps give A1 D1 C1 B1 E1, then A1 C1 D1 B1 E1, then
    // A1 C1 D1 E1 B1, then A1 C1 B1 E1 D1. Moving the correct answer to 3 exchanges A1 with B1. Q2
    // becomes A2 D2 * B2 * after its one real swap; the draws for 3 and 5 land on empty slots, and
    // 0.0 puts A2 at position 2.
    random.useSequence({0.75, 0.25,                // order: exchange 1-2, then 2-1
                        0.5, 0.0, 0.99, 0.3,       // Q1: 2<->4, 3<->2, 4<->5, 5<->3
                        0.6, 0.1, 0.8, 0.2,        // Q2: 2<->4, the rest meet an empty answer
                        0.45,                      // Q1: correct to 3
                        0.3, 0.9, 0.0});           // Q2: 3 and 5 are empty, then 2
    const QList<PlayListQuestion> shuffled = QuestionShuffle::shuffle(table, random);
    QCOMPARE(shuffled.size(), 2);
    QCOMPARE(shuffled[0].question, QStringLiteral("Q1"));
    QCOMPARE(shuffled[0].answers, (std::array<QString, 5>{"B1", "C1", "A1", "E1", "D1"}));
    QCOMPARE(shuffled[0].correctPosition, 3);
    QCOMPARE(shuffled[1].question, QStringLiteral("Q2"));
    QCOMPARE(shuffled[1].answers, (std::array<QString, 5>{"D2", "A2", empty, "B2", empty}));
    QCOMPARE(shuffled[1].correctPosition, 2);
}

void TestQuestionShuffle::invariants_data()
{
    QTest::addColumn<QList<double>>("sequence");
    QTest::newRow("spread") << QList<double>{0.1, 0.7, 0.35, 0.9, 0.55, 0.05, 0.8, 0.62, 0.27};
    QTest::newRow("low") << QList<double>{0.0, 0.01, 0.2};
    QTest::newRow("high") << QList<double>{0.999, 0.76, 0.5};
}

void TestQuestionShuffle::invariants()
{
    QFETCH(QList<double>, sequence);
    QList<QuestionRecord> table;
    // Twelve questions: every third has an empty third answer, every fourth ends in maybe*, and
    // question 12 has both.
    for (int q = 1; q <= 12; ++q) {
        std::array<QString, 5> answers;
        for (int a = 0; a < 5; ++a)
            answers[a] = QStringLiteral("q%1a%2").arg(q).arg(a + 1);
        if (q % 3 == 0)
            answers[2] = empty;  // one empty wrong answer
        if (q % 4 == 0)
            answers[4] = QStringLiteral("maybe*");  // ends with "*": never moves among the wrong answers
        table.append(record(QStringLiteral("question %1").arg(q), answers));
    }
    RandomSource random;
    // Twelve questions take far more draws than any of these lists holds, so the test relies on
    // useSequence still supplying values once the list is used up.
    random.useSequence(sequence);
    const QList<PlayListQuestion> shuffled = QuestionShuffle::shuffle(table, random);

    QCOMPARE(shuffled.size(), table.size());
    QStringList seen;
    for (const PlayListQuestion &question : shuffled) {
        seen << question.question;
        const QuestionRecord *original = nullptr;
        for (const QuestionRecord &r : table)
            if (r.question == question.question)
                original = &r;
        QVERIFY(original);
        // The correct answer is never left in position 1.
        QVERIFY(question.correctPosition >= 2 && question.correctPosition <= 5);
        QCOMPARE(question.answers[question.correctPosition - 1], original->answers[0]);
        QStringList before(original->answers.begin(), original->answers.end());
        QStringList after(question.answers.begin(), question.answers.end());
        before.sort();
        after.sort();
        // Sorting both lists shows that the shuffle only reorders answers, adding or losing none.
        QCOMPARE(after, before);
        for (int a = 1; a < 5; ++a)
            if (original->answers[a] == empty)
                QCOMPARE(question.answers[a], empty);
        // "maybe*" stays unless the correct answer took its place.
        if (original->answers[4] == QStringLiteral("maybe*") && question.correctPosition != 5)
            QCOMPARE(question.answers[4], QStringLiteral("maybe*"));
    }
    // Together with the size check, having no duplicates means each question appears exactly once.
    seen.removeDuplicates();
    QCOMPARE(seen.size(), table.size());
}

void TestQuestionShuffle::questionWithoutRealWrongAnswerEnds()
{
    RandomSource random;
    random.useSequence({0.5});
    const QList<PlayListQuestion> shuffled =
        QuestionShuffle::shuffle({record("Q", {"right", empty, empty, empty, empty})}, random);
    // With every wrong answer empty, the draw of 0.5 is kept even though position 4 is empty, and
    // the correct answer and that empty slot change places.
    QCOMPARE(shuffled[0].correctPosition, 4);
    QCOMPARE(shuffled[0].answers, (std::array<QString, 5>{empty, empty, empty, "right", empty}));
}

void TestQuestionShuffle::drawsThatKeepMissingEnd()
{
    RandomSource random;
    random.useSequence({0.0});  // always position 2, which is empty
    const QList<PlayListQuestion> shuffled =
        QuestionShuffle::shuffle({record("Q", {"right", empty, "wrong", empty, empty})}, random);
    // The draws keep landing on the empty position 2, yet the shuffle still ends. It puts the
    // correct answer at 3, the only real wrong answer, which moves to position 1.
    QCOMPARE(shuffled[0].correctPosition, 3);
    QCOMPARE(shuffled[0].answers, (std::array<QString, 5>{"wrong", empty, "right", empty, empty}));
}

void TestQuestionShuffle::playListTakesTheFirstQuestions()
{
    QList<PlayListQuestion> shuffled(5);
    for (int i = 0; i < 5; ++i)
        shuffled[i].question = QString::number(i);
    // Three of the five shuffled questions are requested.
    const PlayList list = QuestionShuffle::playList(QStringLiteral("rock.que"), QStringLiteral("ROCK"), shuffled, 3);
    QCOMPARE(list.fileName, QStringLiteral("rock.que"));
    QCOMPARE(list.title, QStringLiteral("ROCK"));
    // The first three are taken in their shuffled order, with nothing reshuffled.
    QCOMPARE(list.questions, shuffled.mid(0, 3));
}

QTEST_GUILESS_MAIN(TestQuestionShuffle)
#include "tst_questionshuffle.moc"
