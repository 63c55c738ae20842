#pragma once

#include "questionfile.h"

#include <QList>
#include <QString>

#include <array>

class RandomSource;

// One question of a printed test: its text, its answers as arranged, and
// where the correct answer stands (1..5; a letter from B to E once arranged).
struct TestQuestion {
    QString question;
    std::array<QString, 5> answers;
    int keyposition = 1;
    // The picture file printed with the question; empty for none.
    QString picture;

    // "B" to "E": the character 64 + keyposition.
    QChar keyLetter() const { return QChar(u'@' + keyposition); }
    bool operator==(const TestQuestion &other) const = default;
};

// The arrangements of a paper test and of the text export: the question
// order, the wrong answers among themselves, and the correct answer moved
// off the first place. Every draw comes from the given random source; a pick
// from 1 to n is the integer part of n × r, plus 1.
namespace TestArrangement {

// Answer 1 of each record is the correct one.
QList<TestQuestion> fromRecords(const QList<QuestionRecord> &records);

// An empty answer in the sense of the printed test: its last three
// characters are "***". Such answers print as a blank line and never trade
// places when the wrong answers are shuffled.
bool endsInThreeAsterisks(const QString &answer);
// An empty answer in the sense of the correct answer's move: it ends with
// "*" or begins with "***". The correct answer never lands on one.
bool isMarkerLike(const QString &answer);

// For i = 1..n: exchange question i with question pick(n).
void scramblequestions(QList<TestQuestion> &questions, RandomSource &random);
// For each question, for j = 2..5: one draw k from 2..5; answers j and k
// trade places unless one of them ends in "***".
void setnormal(QList<TestQuestion> &questions, RandomSource &random);
// For each question: the correct answer trades places with the answer at
// correctPlace(), which becomes its keyposition.
void setcorrect(QList<TestQuestion> &questions, RandomSource &random);

// Draws positions 2..5 until one holds an answer that is not marker-like.
// The draws are bounded: a question with no such answer takes the first
// position drawn (so the correct answer still leaves the first place, and
// an empty marker stands there instead); a run of maxDraws draws that all
// miss ends at the next such answer after the last position drawn.
int correctPlace(const std::array<QString, 5> &answers, RandomSource &random);
constexpr int maxDraws = 64;

// "&Print / Preview": a fresh copy of the new file, its order shuffled when
// scramble is set or else its wrong answers, then the correct answer moved.
QList<TestQuestion> arrange(const QList<QuestionRecord> &newFile, bool scramble, RandomSource &random);
// The text export: the order shuffled, then the correct answer moved.
QList<TestQuestion> arrangeForText(const QList<QuestionRecord> &newFile, RandomSource &random);

}  // namespace TestArrangement
