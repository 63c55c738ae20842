/*
 * Raises the soft open-file limit on Unix through getrlimit and setrlimit; other systems report
 * -1.
 */
#include "descriptorlimit.h"

#include <QtGlobal>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace DescriptorLimit {

long raiseTo(long wanted)
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < rlim_t(wanted)) {
        rlimit raised = limit;
        // Capped at the hard limit: wanted 4096 under a hard limit of 2048 sets 2048.
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(wanted) : std::min(rlim_t(wanted), limit.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    // An unlimited soft limit is reported as wanted.
    return limit.rlim_cur == RLIM_INFINITY ? wanted : long(limit.rlim_cur);
#else
    Q_UNUSED(wanted);
    return -1;
#endif
}

}  // namespace DescriptorLimit
