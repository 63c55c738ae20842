/*
 * Derives the summary figures from the stored fields: correct() is numQuestions minus the wrong
 * entries, percent() rounds that share, and the text and print builders format both with
 * Numbers::blankSigned.
 */
#include "practicesummary.h"

#include "numbers.h"

#include <QCoreApplication>

int PracticeSummary::correct() const
{
    return numQuestions - int(wrong.size());
}

int PracticeSummary::percent() const
{
    // Zero questions give 0% rather than a division by zero.
    if (numQuestions <= 0)
        return 0;
    // Exact in integers, so a true half (1 of 8 = 0.125) rounds to even.
    const qint64 scaled = qint64(correct()) * 100;
    // Worked example, 7 of 8: scaled is 700, whole is 87, twiceRest is 8, which equals 8, and 87
    // is odd, so 88. For 1 of 8: 12 with twiceRest 8, and 12 is even, so it stays 12.
    qint64 whole = scaled / numQuestions;
    const qint64 twiceRest = 2 * (scaled % numQuestions);
    if (twiceRest > numQuestions || (twiceRest == numQuestions && whole % 2 != 0))
        ++whole;
    return int(whole);
}

QString PracticeSummary::pointotal() const
{
    return QCoreApplication::translate("PracticeSummary", "Points:") + Numbers::blankSigned(totalPoints) + QStringLiteral(" / ") +
           Numbers::blankSigned(qint64(1000) * numQuestions);
}

QString PracticeSummary::finalscore() const
{
    return QCoreApplication::translate("PracticeSummary", "Your score was ") + Numbers::blankSigned(correct()) + QCoreApplication::translate("PracticeSummary", " out of ") +
           Numbers::blankSigned(numQuestions);
}

QString PracticeSummary::average() const
{
    return Numbers::blankSigned(percent()) + u'%';
}

QList<PracticeSummary::PrintLine> PracticeSummary::printLines(const QDate &date) const
{
    QList<PrintLine> lines;
    // The underlined header line is the player, 7 blanks, the topic, 5 blanks and the date as
    // month-day-year.
    lines.append({playerName + QString(7, u' ') + topic + QString(5, u' ') + date.toString(QStringLiteral("MM-dd-yyyy")),
                  true});
    lines.append(PrintLine{});
    lines.append({QCoreApplication::translate("PracticeSummary", "Number of Questions: ") + Numbers::blankSigned(numQuestions)});
    lines.append({QCoreApplication::translate("PracticeSummary", "Correct Answers    : ") + Numbers::blankSigned(correct())});
    lines.append({QCoreApplication::translate("PracticeSummary", "Test Result        : ") + Numbers::blankSigned(percent()) + u'%'});
    lines.append(PrintLine{});
    lines.append({QCoreApplication::translate("PracticeSummary", "Questions answered incorrectly"), true});
    for (const QString &question : wrong)
        lines.append({question});
    return lines;
}
