#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The result of a practice game as the summary window shows and prints it.
// Every number in its texts is blank-signed (" 8", "-500").
struct PracticeSummary {
    QString playerName;
    QString topic;
    int numQuestions = 0;
    int totalPoints = 0;
    QStringList wrong;  // the questions answered wrongly or not at all

    int correct() const;
    // correct / numQuestions rounded to two decimals, a half to the even
    // neighbour, as a whole percentage.
    int percent() const;

    QString pointotal() const;   // "Points: 5400 /  10000"
    QString finalscore() const;  // "Your score was  8 out of  10"
    QString average() const;     // " 80%"

    struct PrintLine {
        QString text;
        bool underlined = false;
    };
    // The page of the test result, printed on the given date.
    QList<PrintLine> printLines(const QDate &date) const;
};
