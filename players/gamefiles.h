#pragma once

#include "playlist.h"

#include <QString>

// The slot files a player reads when the game begins: the play list in
// general.txt and the answer speed in speed.txt. Read once, when the first
// question message arrives (the master writes them when it starts the game),
// and shared by all simulated players of one run.
class GameFiles
{
public:
    explicit GameFiles(const QString &slotFolder);

    // Reads the files the first time it is called. False when they cannot be
    // read or the play list holds no questions; error() says why.
    bool load();

    bool isLoaded() const { return m_loaded; }
    const PlayList &playList() const { return m_playList; }
    int questionCount() const { return int(m_playList.questions.size()); }
    qint64 speed() const { return m_speed; }
    QString error() const { return m_error; }

private:
    QString m_folder;
    bool m_tried = false;
    bool m_loaded = false;
    PlayList m_playList;
    qint64 m_speed = 0;
    QString m_error;
};
