#pragma once

#include "testarrangement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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
// margin) when it has one. Text too long for the line wraps, its further
// lines starting under its character number hang (under the question text,
// not its number). A piece with a picture prints that picture file instead
// of text, fitted to the line and at most a third of the page high.
struct Piece {
    Piece(int column = -1, const QString &text = {}, int hang = 0, const QString &picture = {})
        : column(column), text(text), hang(hang), picture(picture)
    {
    }
    int column;  // -1: no tab
    QString text;
    int hang;
    QString picture;
    bool operator==(const Piece &other) const = default;
};
using Line = QList<Piece>;
using Page = QList<Line>;

constexpr double fontSize = 12;

// Where the pieces of a line start, in columns, given how wide each prints
// and how many columns the line holds: each piece with a column starts
// there, or right after the piece before it and a gap of one column, then
// moves left as far as it and the pieces after it need to end inside the
// line (never left of 0). So a long title pulls itself left of column 50
// and keeps "Name ..." on the heading line, and a column past the right
// edge (the page number at 100) ends at the edge. A piece without a column
// prints straight after the one before it (-1 here). Pieces that cannot
// share the line at all start left of the end of the one before them, so
// the printer's tab moves them to the next line.
QList<double> pieceColumns(const Line &line, const QList<double> &widths, double across);

// How many lines the printer puts a line on, a picture included, and how
// many lines a page holds. The printer measures; the layout only counts.
struct Measure {
    std::function<int(const Line &line)> lines;
    // The lines a picture takes, or -1 when the file cannot be read as one.
    std::function<int(const QString &picture)> pictureLines;
    int linesPerPage = 46;
};

// The test: page 1 with "Page  1" at column 95 and the heading (date, title
// at column 50, "Name ..." at column 80), then each question as one block:
// its line, its picture (or a one-line note when the picture cannot be
// read), its five answer lines and three closing lines. A block that does
// not fit on the rest of a page starts the next page, which begins with its
// number at column 100; only a block longer than a whole page is split,
// between its lines, each part on a numbered page.
QList<Page> testPages(const QString &date, const QString &title, const QList<TestQuestion> &questions,
                      const Measure &measure);

// The answer key, a separate job of one flow of lines: date, title at
// column 50, "Answer Key" at column 60, then one line a question ending in
// " .... " and its letter.
Page answerKey(const QString &date, const QString &title, const QList<TestQuestion> &questions);

// The text export: per question "i)   question", its five answers (an
// empty one, ending in "***", as a single space, blank as on paper), then
// two empty lines.
QStringList textTest(const QList<TestQuestion> &questions);

}  // namespace TestLayout
