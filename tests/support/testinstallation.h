#pragma once

#include "ansitext.h"
#include "gameslot.h"
#include "paths.h"
#include "playlist.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

// A temporary installation as the installer lays it out: an empty questions/
// folder and both game slots free. Tests add question files and games.
class TestInstallation
{
public:
    TestInstallation()
    {
        m_ok = m_dir.isValid() && QDir(m_dir.path()).mkpath(QStringLiteral("questions")) &&
               GameSlot(m_dir.path(), 1).reset([] {}) && GameSlot(m_dir.path(), 2).reset([] {});
    }

    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // A game announced in slot by teacher "T", as a master writes it at setup.
    bool announce(int slot, const QString &title, const QString &address = QStringLiteral("10.0.0.9")) const
    {
        return GameSlot(path(), slot).writeAnnouncement(title, address, QStringLiteral("T"),
                                                        QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    }

    // A started game in slot: game.txt with these lines, the answer time,
    // time.txt and the play list in general.txt.
    bool startGame(int slot, const QStringList &gameLines, int speed, const PlayList &playList) const
    {
        const GameSlot game(path(), slot);
        return AnsiText::writeLines(game.filePath(QStringLiteral("game.txt")), gameLines) && game.writeSpeed(speed) &&
               game.writeTime(GameSlot::resetTime) && game.writeGeneral(playList.toLines());
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
