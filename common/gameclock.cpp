/*
 * Supplies scaled timer intervals, a monotonic clock and a wall clock that tests can pin, each
 * held in a function-local static made on first use.
 */
#include "gameclock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>

namespace {

QDateTime &pinnedNow()
{
    static QDateTime pinned;
    return pinned;
}

}  // namespace

namespace GameClock {

double timeScale()
{
    static const double scale = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("TESSARIN_TIME_SCALE").toDouble(&ok);
        // A missing, unparsable, zero, negative or infinite value falls back to 1.
        return ok && value > 0 && std::isfinite(value) ? value : 1.0;
    }();
    return scale;
}

int scaled(int designMs)
{
    // E.g. 1000 ms at scale 0.05 gives 50; 5 ms gives 0.25, rounds to 0 and is raised to 1.
    return std::max(1, int(std::lround(designMs * timeScale())));
}

qint64 elapsedMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

QDateTime now()
{
    return pinnedNow().isValid() ? pinnedNow() : QDateTime::currentDateTime();
}

void setUp(QTimer &timer, int designMs, bool singleShot)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(singleShot);
    timer.setInterval(scaled(designMs));
}

void setNowForTesting(const QDateTime &fixed)
{
    pinnedNow() = fixed;
}

}  // namespace GameClock
