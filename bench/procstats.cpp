/*
 * Reads a process's /proc status and stat files for resident and peak memory in kilobytes and for
 * CPU seconds, giving -1 when a file or field cannot be read or off Linux, and reads the steady
 * clock in nanoseconds. Each call reads the file again, so the figures are current.
 */
#include "procstats.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <chrono>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

QByteArray procFile(qint64 pid, const char *name)
{
    QFile file(pid == 0 ? QStringLiteral("/proc/self/%1").arg(QLatin1String(name))
                        : QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    // A process that is gone or unreadable gives empty bytes, which statusKb turns into -1 and
    // cpuSeconds rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 statusKb(qint64 pid, const QByteArray &key)
{
    for (const QByteArray &line : procFile(pid, "status").split('\n')) {
        // A line "VmRSS:     1234 kB" gives 1234: the key is cut off, blanks are trimmed and the
        // first word is taken.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

}  // namespace

namespace ProcStats {

qint64 residentKb(qint64 pid)
{
    return statusKb(pid, "VmRSS:");
}

qint64 peakKb(qint64 pid)
{
    return statusKb(pid, "VmHWM:");
}

double cpuSeconds(qint64 pid)
{
#ifdef Q_OS_LINUX
    const QByteArray stat = procFile(pid, "stat");
    // The fields after the command name, which is in parentheses and may hold blanks.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    // close + 2 skips the parenthesis and the blank after it, so fields[0] is the first field
    // after the name.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace ProcStats
