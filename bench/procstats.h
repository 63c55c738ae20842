#pragma once

#include <QtGlobal>

// What /proc tells of a process on Linux (-1 elsewhere or when it is gone).
namespace ProcStats {

// VmRSS and VmHWM (peak resident memory) in kilobytes; pid 0 is this process.
qint64 residentKb(qint64 pid = 0);
qint64 peakKb(qint64 pid = 0);
// User and system CPU time so far, in seconds.
double cpuSeconds(qint64 pid = 0);
// The system's monotonic clock in nanoseconds (the clock tessarin-players
// --timing reports in).
qint64 monotonicNs();

}  // namespace ProcStats
