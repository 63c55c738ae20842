#pragma once

#include "testarrangement.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a test looks like on screen, on paper and as text, as plain data:
// the window and the printer only replay it.
namespace TestLayout {

// The preview list: the heading row (date, the title ending at character
// 100 when it is shorter, "Name ..." at character 160), two empty rows, then
// per question its row with "Answer = " and the key letter, its five answer
// rows and four rows of five spaces.
QString previewHeading(const QString &date, const QString &title);
QStringList previewRows(const QString &date, const QString &title, const QList<TestQuestion> &questions);

// A printed line: pieces printed one after the other, each after a tab to
// its column (average character widths of the printer font from the left
// margin) when it has one.
struct Piece {
    int column = -1;  // -1: no tab
    QString text;
    bool operator==(const Piece &other) const = default;
};
using Line = QList<Piece>;
using Page = QList<Line>;

constexpr double fontSize = 12;
constexpr int linesPerPage = 46;  // a page is full once its line count passes this

// The test: page 1 with "Page  1" at column 95 and the heading (date, title
// at column 50, "Name ..." at column 80), then nine lines a question; a page
// whose line count has passed 46 after a question is followed, when more
// questions come, by a page that starts with its number at column 100.
QList<Page> testPages(const QString &date, const QString &title, const QList<TestQuestion> &questions);

// The answer key, a separate job of one flow of lines: date, title at
// column 50, "Answer Key" at column 60, then one line a question ending in
// " .... " and its letter.
Page answerKey(const QString &date, const QString &title, const QList<TestQuestion> &questions);

// The text export: per question "i)   question", its five answers (an
// answer "******" as a single space), then two empty lines.
QStringList textTest(const QList<TestQuestion> &questions);

}  // namespace TestLayout
