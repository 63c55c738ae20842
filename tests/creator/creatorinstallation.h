#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder as the creator finds it: its questions and
// commonfiles folders, both empty.
struct CreatorInstallation {
    QTemporaryDir dir;
    CreatorInstallation()
    {
        QDir(dir.path()).mkpath("questions");
        QDir(dir.path()).mkpath("commonfiles");
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
};
