/*
 * Counts strictly higher totals, so equal totals share one rank.
 */
#include "ranking.h"

#include <algorithm>

int Ranking::rankOf(qint64 total, const QList<qint64> &totals)
{
    return 1 + int(std::count_if(totals.begin(), totals.end(), [total](qint64 other) { return other > total; }));
}
