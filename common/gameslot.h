#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One of the two game slots, gamedata/game1 or gamedata/game2: the files
// through which a master announces its game and hands out the play list.
class GameSlot
{
public:
    static constexpr int count = 2;
    static const QString freeTitle;  // "NO GAMES"

    // What game.txt says: a slot is in use exactly when line 1 is not "NO GAMES".
    struct Announcement {
        QString titleLine;
        QString address;
        QString info;

        bool inUse() const { return titleLine != freeTitle; }
        // Line 1 without its last three characters ("-", blank, slot digit).
        QString gameName() const;
        // The last character of line 1 as a slot number; 0 when it is no slot digit.
        int slotDigit() const;
    };

    GameSlot(const QString &programFolder, int number);

    int number() const { return m_number; }
    QString folder() const;
    QString filePath(const QString &name) const;

    // Reads game.txt. False with error set when it is missing, unreadable or short.
    bool readAnnouncement(Announcement *announcement, QString *error = nullptr) const;

    // The three free lines of game.txt.
    bool writeFree(QString *error = nullptr) const;
    // The three in-use lines: title, "-", slot; address; "  Created by " line.
    bool writeAnnouncement(const QString &title, const QString &address, const QString &teacher,
                           const QDateTime &when, QString *error = nullptr) const;
    static QString announcementInfo(const QString &teacher, const QDateTime &when);

    bool writeTopic(const QStringList &lines, QString *error = nullptr) const;
    bool writeGeneral(const QStringList &lines, QString *error = nullptr) const;
    bool writeSpeed(int value, QString *error = nullptr) const;
    bool writeTime(int value, QString *error = nullptr) const;

    // The reset of one slot, in the order the game defines; between the
    // general.txt and the speed.txt writes it calls between() (the master
    // sends its end message there). Creates a missing slot folder.
    template <typename Between>
    bool reset(Between between, QString *error = nullptr) const
    {
        return resetFirstHalf(error) && (between(), resetSecondHalf(error));
    }

    // Numbers of the slot files: 41 in time.txt after a reset, 999 in speed.txt.
    static constexpr int resetTime = 41;
    static constexpr int freeSpeed = 999;

private:
    bool writeFile(const QString &name, const QStringList &lines, QString *error) const;
    bool resetFirstHalf(QString *error) const;
    bool resetSecondHalf(QString *error) const;

    QString m_programFolder;
    int m_number;
};
