#include "testlayout.h"

#include "numbers.h"

#include <algorithm>

namespace TestLayout {

namespace {

const QString nameLine = QStringLiteral("Name __________________");
const QString fiveSpaces = QStringLiteral("     ");
const QString twelveSpaces = QStringLiteral("            ");
const QString rule = QString(42, u'_');

QChar letter(int position)
{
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

QString previewHeading(const QString &date, const QString &title)
{
    QString row = date + QString(std::max<qsizetype>(0, 100 - title.size()), u' ') + title;
    if (row.size() < 160)
        row += QString(160 - row.size(), u' ');
    return row + nameLine;
}

QStringList previewRows(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    QStringList rows{previewHeading(date, title), QString(), QString()};
    int number = 0;
    for (const TestQuestion &question : questions) {
        rows.append(questionLine(++number, question) + QString(31, u' ') + QStringLiteral("Answer = ") +
                    question.keyLetter());
        for (int j = 1; j <= 5; ++j) {
            const QString &answer = question.answers[j - 1];
            rows.append(TestArrangement::endsInThreeAsterisks(answer)
                            ? fiveSpaces
                            : twelveSpaces + letter(j) + QStringLiteral(")  ") + answer);
        }
        for (int i = 0; i < 4; ++i)
            rows.append(fiveSpaces);
    }
    return rows;
}

QList<Page> testPages(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    int pageNumber = 1;
    QList<Page> pages(1);
    pages.back() = {Line{Piece{95, QStringLiteral("Page ") + Numbers::blankSigned(pageNumber)}},
                    Line{Piece{-1, date}, Piece{50, title}, Piece{80, nameLine}},
                    Line{},
                    Line{}};
    int counter = 4;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const TestQuestion &question = questions[i];
        Page &page = pages.back();
        page.append(plain(questionLine(int(i + 1), question)));
        for (int j = 1; j <= 5; ++j) {
            const QString &answer = question.answers[j - 1];
            page.append(plain(TestArrangement::endsInThreeAsterisks(answer)
                                  ? fiveSpaces
                                  : twelveSpaces + letter(j) + QStringLiteral(") ") + answer));
        }
        page.append(plain(fiveSpaces));
        page.append(plain(rule));
        page.append(plain(fiveSpaces));
        counter += 9;
        // A full page after the last question ends the test without an
        // empty numbered page.
        if (counter > linesPerPage && i + 1 < questions.size()) {
            counter = 2;
            ++pageNumber;
            pages.append({Line{Piece{100, Numbers::blankSigned(pageNumber)}}, Line{}, Line{}});
        }
    }
    return pages;
}

Page answerKey(const QString &date, const QString &title, const QList<TestQuestion> &questions)
{
    Page page{Line{Piece{-1, date}, Piece{50, title}, Piece{60, QStringLiteral("Answer Key")}}, Line{},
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
        lines.append(QString::number(++number) + QStringLiteral(")   ") + question.question);
        for (const QString &answer : question.answers)
            lines.append(answer == QStringLiteral("******") ? QStringLiteral(" ") : answer);
        lines.append(QString());
        lines.append(QString());
    }
    return lines;
}

}  // namespace TestLayout
