/*
 * Makes a folder behave as a full disk for tests, either by mounting a small tmpfs over it and
 * filling it, or by pointing AnsiText's full-disk test setting at it. canMount probes once whether
 * a tmpfs can be mounted and caches the answer. The constructor creates the folder and mounts it
 * unless the kind is Seam. fill then uses up the space (and, for MountNoInodes, the free files) or
 * turns the setting on, and the destructor clears the setting and unmounts only what it mounted.
 */
#include "fulldisk.h"

#include "ansitext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

bool mountTmpfs(const QString &folder)
{
#ifdef Q_OS_LINUX
    // Only root may mount; any other user gets false without mount being run.
    if (geteuid() != 0)
        return false;
    QProcess mount;
    // A size of 256k holds at most 64 of the 4096-byte blocks fill writes, and nr_inodes=64 caps
    // the number of files, so both run out quickly.
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=256k,nr_inodes=64"), QStringLiteral("tessarin-fault"),
                                          folder});
    // A timeout after 10 seconds, a crash or a nonzero exit code all count as failure.
    return mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

void unmount(const QString &folder)
{
    QProcess umount;
    umount.start(QStringLiteral("umount"), {folder});
    if (umount.waitForFinished(10000) && umount.exitCode() == 0)
        return;
    // Something still holds a file there: detach it now, it goes when released.
    QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder});
}

}  // namespace

bool FullDisk::canMount()
{
    // A function-local static is initialised only once, so the probe mount is tried at most once
    // per process.
    static const bool can = [] {
        QTemporaryDir probe;
        if (!mountTmpfs(probe.path()))
            return false;
        // The probe is unmounted before the QTemporaryDir goes out of scope, so the directory can
        // still be removed.
        unmount(probe.path());
        return true;
    }();
    return can;
}

FullDisk::FullDisk(const QString &folder, Kind kind)
    : m_folder(folder)
    , m_kind(kind)
{
    // The folder must exist before the tmpfs can be mounted on it.
    QDir().mkpath(folder);
    if (kind != Kind::Seam)
        m_ready = m_mounted = mountTmpfs(folder);
    else
        m_ready = true;
}

FullDisk::~FullDisk()
{
    // Cleared for every kind, so a Seam that was left on cannot carry over to the next test.
    AnsiText::setFullDiskForTesting(QString());
    if (m_mounted)
        unmount(m_folder);
}

void FullDisk::fill()
{
    if (m_kind == Kind::Seam) {
        AnsiText::setFullDiskForTesting(m_folder);
        return;
    }
    QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'f');
    // Writing continues until a write comes up short or a flush fails, which is when the tmpfs has
    // no space left.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The loop condition tests only the kind, so for MountNoInodes it is a failed open that stops
    // the creation of empty filler0, filler1 and so on, once the free files are used up.
    for (int i = 0; m_kind == Kind::MountNoInodes; ++i) {
        QFile empty(QDir(m_folder).filePath(QStringLiteral("filler%1").arg(i)));
        if (!empty.open(QIODevice::WriteOnly))
            break;
    }
}
