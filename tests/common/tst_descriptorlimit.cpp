#include "descriptorlimit.h"

#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// The soft limit is raised as far as the hard one allows and never lowered.
class TestDescriptorLimit : public QObject
{
    Q_OBJECT

private slots:
    void raisesWithinTheHardLimit()
    {
#ifndef Q_OS_UNIX
        QSKIP("No per-process descriptor limit on this system");
#else
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
        if (before.rlim_max != RLIM_INFINITY && before.rlim_max < 2)
            QSKIP("The hard limit leaves nothing to raise");
        // Start from a low soft limit, as a desktop session does.
        rlimit low = before;
        low.rlim_cur = 1;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);

        const long wanted = before.rlim_max == RLIM_INFINITY ? 4096 : long(std::min<rlim_t>(before.rlim_max, 4096));
        QCOMPARE(DescriptorLimit::raiseTo(wanted), wanted);
        rlimit now{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &now), 0);
        QCOMPARE(long(now.rlim_cur), wanted);
        // Asking for less lowers nothing.
        QCOMPARE(DescriptorLimit::raiseTo(2), wanted);
        // Asking past the hard limit gives the hard limit.
        if (before.rlim_max != RLIM_INFINITY)
            QCOMPARE(DescriptorLimit::raiseTo(long(before.rlim_max) + 1), long(before.rlim_max));
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &before), 0);
#endif
    }
};

QTEST_GUILESS_MAIN(TestDescriptorLimit)
#include "tst_descriptorlimit.moc"
