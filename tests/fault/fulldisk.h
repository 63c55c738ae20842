#pragma once

#include <QString>

// A folder on a full disk, for the save tests. With Mount, a small tmpfs is
// mounted on the folder (root on Linux, where the container allows it) and
// fill() lets a filler file take all its space; with Seam, fill() turns on
// the common writer's full-disk seam for the folder. The mount is undone and
// the seam ended when the object goes.
class FullDisk
{
public:
    // MountNoInodes: the tmpfs also has no file left to create, so not even
    // an empty temporary file can be made beside the target.
    enum class Kind { Mount, MountNoInodes, Seam };

    // Whether this machine lets the test mount a tmpfs (tried once).
    static bool canMount();

    FullDisk(const QString &folder, Kind kind);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // False when the mount was wanted and failed.
    bool ready() const { return m_ready; }
    void fill();

private:
    QString m_folder;
    Kind m_kind;
    bool m_ready = false;
    bool m_mounted = false;
};
