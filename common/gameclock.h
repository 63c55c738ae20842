#pragma once

#include <QDateTime>
#include <QtGlobal>

class QTimer;

// The one source of time. Intervals of the game's timers follow a time scale
// read once from TESSARIN_TIME_SCALE (default 1; 0.05 runs twenty times faster).
namespace GameClock {

double timeScale();

// An interval of the design in milliseconds, scaled; never below 1 ms.
int scaled(int designMs);

// Monotonic milliseconds since the program started.
qint64 elapsedMs();

// Wall-clock date and time (dates in files, picture names, seeds).
QDateTime now();

// Makes timer precise, single- or multi-shot, with the scaled interval.
void setUp(QTimer &timer, int designMs, bool singleShot = false);

// Tests may pin the wall clock; an invalid value releases it.
void setNowForTesting(const QDateTime &fixed);

}  // namespace GameClock
