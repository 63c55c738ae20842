#pragma once

#include "drawop.h"
#include "protocol.h"

#include <QList>
#include <QString>

class TextMeasure;

// The ranking of the standings and the standings box standbox that lists the
// top players after each question.
namespace StandingsBox {

constexpr double top = 1140;
constexpr double width = 6615;
constexpr double fontSize = 12;
constexpr int maxRows = 20;
// Room kept free at the right of each column.
constexpr double columnGap = 60;

// Highest total first; equal totals keep the master's order.
void rank(QList<Protocol::StandingRecord> &records);

// Rows listed for count players: every one of them, up to the first 20, so
// that the last-placed player also finds their own row.
int rowCount(int count);

// 1000 + rows × line height with more than two rows, else 2000.
double height(int rows, double lineHeight);

// "Standings - Top 20! (" count " players)".
QString title(int count);

// Placing and showing the box, its title and its column headers.
DrawOps heading(int count, const TextMeasure &measure);

// Row i (1-based) of the ranked records: the player's own row in yellow.
DrawOps row(int i, const Protocol::StandingRecord &record, const QString &playerName, const TextMeasure &measure);

}  // namespace StandingsBox
