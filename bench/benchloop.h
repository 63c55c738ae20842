#pragma once

// What every network benchmark does around its measurements: serve the event
// loop while waiting, raise the descriptor limit, sum figures up.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// Serves the event loop until done() holds or the time is up; false on
// time-out. The loop sleeps between events as a program's own loop does (a
// loop that polls without sleeping scans every socket over and over and takes
// the processor from the receivers being timed); a short timer looks at
// done() for what other threads change.
template <typename Done>
bool serveUntil(Done done, int timeoutMs = 60000)
{
    if (done())
        return true;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || waited.elapsed() > timeoutMs)
            loop.quit();
    });
    look.start(1);
    loop.exec();
    return done();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double maximum(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Two descriptors a socket pair: a thousand pairs need more than the usual 1024.
inline void raiseDescriptorLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
#endif
}
