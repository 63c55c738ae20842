#include "standingsbox.h"

#include "numbers.h"
#include "textmeasure.h"

#include <QCoreApplication>

#include <algorithm>

namespace StandingsBox {

void rank(QList<Protocol::StandingRecord> &records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Protocol::StandingRecord &a, const Protocol::StandingRecord &b) {
                         return a.total > b.total;
                     });
}

int rowCount(int count)
{
    return std::clamp(count, 0, maxRows);
}

double height(int rows, double lineHeight)
{
    return rows > 2 ? 1000 + rows * lineHeight : 2000;
}

QString title(int count)
{
    // The blank after the bracket is the English blank-signed count; a
    // translation writes the bracket and the number as its language does.
    return QCoreApplication::translate("StandingsBox", "Standings - Top 20! ( %1 players)").arg(count);
}

DrawOps heading(int count, const TextMeasure &measure)
{
    const double line = measure.height(fontSize, true);
    const int rows = rowCount(count);
    return {
        DrawOp::place(top, width, height(rows, line)),
        DrawOp::clear(),
        DrawOp::show(),
        DrawOp::drawText(title(count), 1200, 0, fontSize, Colours::white, true),
        DrawOp::drawText(QCoreApplication::translate("StandingsBox", "Player"), 0, 2 * line, fontSize, Colours::white, true),
        DrawOp::drawText(QCoreApplication::translate("StandingsBox", "Points"), width / 2, 2 * line, fontSize, Colours::white, true),
        DrawOp::drawText(QCoreApplication::translate("StandingsBox", "Total"), 3 * width / 4, 2 * line, fontSize, Colours::white, true),
    };
}

DrawOps row(int i, const Protocol::StandingRecord &record, const QString &playerName, const TextMeasure &measure)
{
    const double y = (i + 2) * measure.height(fontSize, true);
    const Rgb colour = record.name == playerName ? Colours::yellow : Colours::white;
    // A cell that would spill over into the next column, or out of the box,
    // is drawn in a font small enough to stay in its own.
    const auto cell = [&](const QString &text, double left, double right) {
        const double room = right - left - columnGap;
        const double wide = measure.width(text, fontSize);
        const double size = wide <= room ? fontSize : fontSize * room / wide;
        return DrawOp::drawText(text, left, y, size, colour);
    };
    return {
        cell(record.name, 0, width / 2),
        cell(Numbers::blankSigned(record.points), width / 2, 3 * width / 4),
        cell(Numbers::blankSigned(record.total), 3 * width / 4, width),
    };
}

}  // namespace StandingsBox
