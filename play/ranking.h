#pragma once

#include <QList>
#include <QtGlobal>

// The rank of a player in the standings: equal totals share a rank, the one
// after them skips as many places ("1, 2, 2, 4"). The results, the CSV and
// the page all say this rank.
namespace Ranking {

// The rank of total among totals (which holds it): one more than the number
// of higher totals.
int rankOf(qint64 total, const QList<qint64> &totals);

}  // namespace Ranking
