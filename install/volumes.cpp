/*
 * Lists the mounted volumes and describes each one as a Volume: its root with a trailing slash, a
 * display name built from root, label and file system type, and whether it is a network share,
 * judged by type or device name. mounted() and volumeOf() both go through volumeFrom(), so they
 * judge network volumes the same way, and startFolder() picks from mounted().
 */
#include "volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// "/mnt/lab" becomes "/mnt/lab/", while "/" stays as it is.
QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

Volumes::Volume volumeFrom(const QStorageInfo &info)
{
    Volumes::Volume volume;
    volume.root = withSlash(info.rootPath());
    const QString type = QString::fromLatin1(info.fileSystemType());
    volume.network = Volumes::isNetwork(type, QString::fromLocal8Bit(info.device()));
    // A volume without a label reports its root path as its display name. That name is dropped
    // here so the root is not shown twice.
    const QString label = info.displayName() == info.rootPath() ? QString() : info.displayName();
    volume.name = QDir::toNativeSeparators(volume.root);
    // For example, root "/mnt/lab/", label "Lab" and type "cifs" give "/mnt/lab/  Lab  [cifs]".
    if (!label.isEmpty())
        volume.name += QStringLiteral("  ") + label;
    if (!type.isEmpty())
        volume.name += QStringLiteral("  [") + type + QLatin1Char(']');
    return volume;
}

}  // namespace

namespace Volumes {

QList<Volume> mounted()
{
    QList<Volume> volumes;
    // Volumes that are not valid or not ready are left out of the list.
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes())
        if (info.isValid() && info.isReady())
            volumes.append(volumeFrom(info));
    return volumes;
}

bool isNetwork(const QString &fileSystemType, const QString &device)
{
    static const QStringList networkTypes = {
        QStringLiteral("cifs"),      QStringLiteral("smb"),        QStringLiteral("smbfs"),
        QStringLiteral("smb2"),      QStringLiteral("smb3"),       QStringLiteral("nfs"),
        QStringLiteral("nfs4"),      QStringLiteral("afs"),        QStringLiteral("ncpfs"),
        QStringLiteral("9p"),        QStringLiteral("ceph"),       QStringLiteral("glusterfs"),
        QStringLiteral("lustre"),    QStringLiteral("gpfs"),       QStringLiteral("davfs"),
        QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.smbnetfs"), QStringLiteral("fuse.glusterfs"),
        QStringLiteral("fuse.cephfs")};
    // The type is compared lowercased, so "NFS" counts as well.
    if (networkTypes.contains(fileSystemType.toLower()))
        return true;
    // A share by its network name; "\\?\Volume{...}" is a local Windows volume.
    return device.startsWith(QLatin1String("//")) ||
           (device.startsWith(QLatin1String("\\\\")) && !device.startsWith(QLatin1String("\\\\?\\")));
}

Volume volumeOf(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Walks up to the nearest existing folder. For "/mnt/lab/new/sub" with only "/mnt/lab"
    // present, the volume of "/mnt/lab" is used. At the root the parent equals the path, and the
    // loop stops.
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    return volumeFrom(QStorageInfo(existing));
}

QString startFolder()
{
    // The first network volume in the system's order wins.
    for (const Volume &volume : mounted())
        if (volume.network)
            return volume.root;
    return QDir::homePath();
}

}  // namespace Volumes
