/*
 * Builds the preview rows, the printed pages, the answer key and the text export of an arranged
 * test as plain strings, Lines and Pages. Each Piece carries a column, text, a hang and a picture.
 * pieceColumns works out where the printer places the pieces within a line's width. testPages
 * relies on the caller's Measure to count the lines each Line or picture takes, and breaks pages
 * from those counts. Questions are numbered from 1 in the order given, and an answer ending in
 * "***" shows as a blank line wherever answers are listed.
 */
#include "testlayout.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace TestLayout {

namespace {

QString nameLine()
{
    return QCoreApplication::translate("TestLayout", "Name __________________");
}
const QString fiveSpaces = QStringLiteral("     ");
const QString twelveSpaces = QStringLiteral("            ");
const QString rule = QString(42, u'_');

QChar letter(int position)
{
    // '@' comes just before 'A', so 1 gives A and 5 gives E.
    return QChar(u'@' + position);
}

QString questionLine(int number, const TestQuestion &question)
{
    return Numbers::blankSigned(number) + QStringLiteral(")   ") + question.question;
}

Line plain(const QString &text)
{
    return {Piece{-1, text}};
}

}  // namespace

QList<double> pieceColumns(const Line &line, const QList<double> &widths, double across)
{
    constexpr double gap = 1;
    QList<double> starts(line.size());
    // end is where the previous piece stops. The first piece with a column starts exactly at that
    // column; later pieces start at least one gap after end.
    double end = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].column < 0)
            starts[i] = end;
        else
            starts[i] = i == 0 ? line[i].column : std::max<double>(line[i].column, end + gap);
        // widths.value(i) yields 0 for a missing width, so such a piece takes no room.
        end = starts[i] + widths.value(i);
    }
    double limit = across;
    // Each piece is pulled left so that it ends by limit, never below 0. The next limit is its
    // start, less the gap when the piece has a column. For example, with across 100, date (no
    // column, 10 wide), title (50, 45) and name (80, 25), the forward pass gives 0, 50, 96 and
    // this pass gives 0, 29, 75.
    for (qsizetype i = line.size() - 1; i >= 0; --i) {
        starts[i] = std::max(0.0, std::min(starts[i], limit - widths.value(i)));
        limit = starts[i] - (line[i].column >= 0 ? gap : 0);
    }
    // Pieces without a column took part only to reserve their width. Reporting them as -1 lets the
    // printer place each one straight after the piece before it.
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i].column < 0)
            starts[i] = -1;
    return starts;
}

QString previewHeading(const QString &date, const QString &title)
{
    // The padding is 100 less the title's length, and none for a title of 100 characters or more.
    // For example, a 30-character title gets 70 spaces after the date.
    QString row = date + QString(std::max<qsizetype>(0, 100 - title.size()), u' ') + title;
    // A shorter row is filled to 160 characters; a longer row gets the name straight after it.
    if (row.size() < 160)
        row += QString(160 - row.size(), u' ');
    return row + nameLine();
}

QStringList previewRows(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    QStringList rows{previewHeading(date, title), QString(), QString()};
    int number = 0;
    for (const TestQuestion &question : questions) {
        rows.append(questionLine(++number, question) + QString(31, u' ') + QCoreApplication::translate("TestLayout", "Answer = ") +
                    question.keyLetter());
        // Slot j - 1 prints under letter j. So slot 0 is A, and a keyposition of 3 points at slot
        // 2, letter C.
        for (int j = 1; j <= 5; ++j) {
            const QString &answer = question.answers[j - 1];
            rows.append(TestArrangement::endsInThreeAsterisks(answer)
                            ? fiveSpaces
                            : twelveSpaces + letter(j) + QStringLiteral(")  ") + answer);
        }
        // These four rows make each question exactly ten rows: its line, five answers and four
        // blanks.
        for (int i = 0; i < 4; ++i)
            rows.append(fiveSpaces);
    }
    return rows;
}

QList<Page> testPages(const QString &date, const QString &title, const QList<TestQuestion> &questions,
                      const Measure &measure)
{
    // A line holding just a picture is counted by pictureLines, any other line by lines. Both
    // counts are raised to at least 1, so an empty Line still takes one line.
    const auto linesOf = [&](const Line &line) {
        if (line.size() == 1 && !line.first().picture.isEmpty())
            return std::max(1, measure.pictureLines(line.first().picture));
        return std::max(1, measure.lines(line));
    };
    // Keeping perPage at least 1 means a zero or negative measure cannot stall the paging.
    const int perPage = std::max(1, measure.linesPerPage);
    QList<Page> pages(1);
    int used = 0;
    const auto append = [&](const Line &line) {
        pages.back().append(line);
        used += linesOf(line);
    };
    // used restarts at 0, then counts the new page's number line and its two empty lines.
    const auto startPage = [&] {
        pages.append(Page());
        used = 0;
        append(Line{Piece{100, Numbers::blankSigned(int(pages.size()))}});
        append(Line{});
        append(Line{});
    };
    append(Line{Piece{95, QCoreApplication::translate("TestLayout", "Page ") + Numbers::blankSigned(1)}});
    append(Line{Piece{-1, date}, Piece{50, title}, Piece{80, nameLine()}});
    append(Line{});
    append(Line{});
    // headingLines marks where the questions on page 1 begin, for the room test below.
    const int headingLines = used;

    for (qsizetype i = 0; i < questions.size(); ++i) {
        const TestQuestion &question = questions[i];
        const QString number = Numbers::blankSigned(int(i + 1)) + QStringLiteral(")   ");
        // The hang equals the length of the number prefix, so a wrapped question continues under
        // its text rather than under its number.
        Page block{Line{Piece{-1, number + question.question, int(number.size())}}};
        if (!question.picture.isEmpty()) {
            const Line picture{Piece{int(number.size()), {}, 0, question.picture}};
            // A negative count means the file cannot be read as a picture. A note naming just the
            // file takes its place, so the block still prints.
            if (measure.pictureLines(question.picture) >= 0)
                block.append(picture);
            else
                block.append(Line{Piece{int(number.size()), QCoreApplication::translate("TestLayout", "(The picture ") +
                                                                QFileInfo(question.picture).fileName() +
                                                                QCoreApplication::translate("TestLayout", " cannot be printed.)")}});
        }
        for (int j = 1; j <= 5; ++j) {
            const QString &answer = question.answers[j - 1];
            const QString lead = twelveSpaces + letter(j) + QStringLiteral(") ");
            block.append(TestArrangement::endsInThreeAsterisks(answer) ? plain(fiveSpaces)
                                                                       : Line{Piece{-1, lead + answer, int(lead.size())}});
        }
        // The three closing lines are a blank, a rule of 42 underscores and a blank.
        block.append(plain(fiveSpaces));
        block.append(plain(rule));
        block.append(plain(fiveSpaces));

        int blockLines = 0;
        for (const Line &line : std::as_const(block))
            blockLines += linesOf(line);
        // A page holds a question once used exceeds its heading: headingLines on page 1, and 3 on
        // later pages. Only then does a block that would pass perPage move whole to a new page.
        // For example, with perPage 46 and used 40, an 11-line block gives 51 and starts a new
        // page.
        const bool pageHasQuestion = used > (pages.size() == 1 ? headingLines : 3);
        if (pageHasQuestion && used + blockLines > perPage)
            startPage();
        // The used > 3 test keeps a line taller than a page on a fresh page, instead of opening
        // empty pages without end.
        for (const Line &line : std::as_const(block)) {
            // Only a block taller than a page gets here without room.
            if (used + linesOf(line) > perPage && used > 3)
                startPage();
            append(line);
        }
    }
    return pages;
}

Page answerKey(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    // Both the title and the key have columns, so pieceColumns starts "Answer Key" one column
    // after a title wider than nine columns instead of at 60.
    Page page{Line{Piece{-1, date}, Piece{50, title}, Piece{60, QCoreApplication::translate("TestLayout", "Answer Key")}}, Line{},
              plain(rule), plain(fiveSpaces)};
    int number = 0;
    for (const TestQuestion &question : questions)
        page.append(plain(questionLine(++number, question) + QStringLiteral(" .... ") + question.keyLetter()));
    return page;
}

QStringList textTest(const QList<TestQuestion> &questions)
{
    QStringList lines;
    int number = 0;
    for (const TestQuestion &question : questions) {
        // This numbers with QString::number, not with the Numbers::blankSigned form that the
        // preview and the printed pages use.
        lines.append(QString::number(++number) + QStringLiteral(")   ") + question.question);
        // All five slots are written in slot order without letters; the key is not part of the
        // text.
        for (const QString &answer : question.answers)
            lines.append(TestArrangement::endsInThreeAsterisks(answer) ? QStringLiteral(" ") : answer);
        lines.append(QString());
        lines.append(QString());
    }
    return lines;
}

}  // namespace TestLayout
