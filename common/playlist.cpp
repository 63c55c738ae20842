/*
 * Converts a PlayList to and from the lines of general.txt: two header lines, then blocks of
 * exactly eight lines, one block a question.
 */
#include "playlist.h"

#include "numbers.h"

QStringList PlayList::toLines() const
{
    QStringList lines;
    lines.reserve(2 + questions.size() * 8);
    lines << fileName << title;
    for (const PlayListQuestion &q : questions) {
        lines << q.question;
        for (const QString &answer : q.answers)
            lines << answer;
        // The position is written as a number line, " 3 ", which integerValue reads back after
        // skipping the leading blank.
        lines << q.picture << Numbers::numberLine(q.correctPosition);
    }
    return lines;
}

QString PlayList::firstField(const QString &line)
{
    const QString text = line.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        // A quote that is never closed takes the rest of the line: "\"Geo, 1\",x" gives Geo, 1,
        // and "\"Geo" gives Geo.
        return close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? text : text.left(comma).trimmed();
}

PlayList PlayList::fromLines(const QStringList &lines, bool *damaged)
{
    PlayList list;
    if (lines.size() > 0)
        list.fileName = firstField(lines[0]);
    if (lines.size() > 1)
        list.title = firstField(lines[1]);
    qsizetype line = 2;
    // Only whole blocks are read: 2 + 8 + 3 lines give one question, and damaged is set.
    while (line + 8 <= lines.size()) {
        PlayListQuestion q;
        q.question = lines[line];
        for (int a = 0; a < 5; ++a)
            q.answers[a] = lines[line + 1 + a];
        q.picture = lines[line + 6];
        // Text that is not a number reads as 0, and the value is not limited to 1..5 here.
        q.correctPosition = int(Numbers::integerValue(lines[line + 7]));
        list.questions.append(q);
        line += 8;
    }
    if (damaged)
        *damaged = line < lines.size();
    return list;
}
