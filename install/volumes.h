#pragma once

#include <QList>
#include <QString>

// The mounted volumes a school can install onto, and whether a folder lies on
// a network share (where every lab computer can reach it) or a local disk.
namespace Volumes {

struct Volume {
    QString root;  // its root folder, "/" separated, ending in "/"
    QString name;  // what the volume list shows
    bool network = false;
};

// The ready volumes, in the system's order.
QList<Volume> mounted();

// A file system type that lives on another machine (cifs, nfs, ...), or a
// device that is a share ("//server/share", "\\server\share").
bool isNetwork(const QString &fileSystemType, const QString &device);

// The volume that holds path, or would hold it once created (the volume of
// its nearest existing folder).
Volume volumeOf(const QString &path);

// Where the installer's folder list starts: the root of the first network
// volume, else the user's home folder.
QString startFolder();

}  // namespace Volumes
