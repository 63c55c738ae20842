#pragma once

#include "pagefiles.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>

// A question's pictures as the page shows them: scaled down to the box the
// page gives a picture, as JPEG (PNG where the picture has transparency),
// made once per picture and kept until the file changes or the folder does.
// A picture already within the box whose own bytes are no bigger is sent as
// it is.
class WebPictures
{
public:
    // The page shows a picture at most 60% of the screen's shorter side;
    // this box covers that on a phone's screen at its pixel density.
    static constexpr int boxSide = 640;
    // Pictures of a question file are small; a bigger file is not one of them.
    static constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

    // The folder the game's pictures are served from.
    void setFolder(const QString &folder);

    struct Picture {
        QByteArray type;
        WebBody body;
    };
    // The picture of this bare name, or null when there is none (or it is
    // not a picture, or too big).
    const Picture *find(const QString &name);

private:
    struct Entry {
        QDateTime modified;
        qint64 size = 0;
        Picture picture;
    };

    QString m_folder;
    QHash<QString, Entry> m_made;
};
