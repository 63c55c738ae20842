/*
 * Exercises GameSlot, which keeps a numbered game folder of small CRLF-terminated text files.
 * reset writes the free state and runs a callback while it does so. The test reads general.txt
 * inside that callback to show the file already holds its free text when the callback runs.
 * writeAnnouncement and readAnnouncement round-trip game.txt's title, address and info lines.
 * writeFree turns the slot back to not in use, and Announcement splits its title line into a game
 * name and a slot digit.
 */
#include "gameslot.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestGameSlot : public QObject
{
    Q_OBJECT

private slots:
    void resetWritesFreeStateInOrder();
    void announcement();
    void announcementParts_data();
    void announcementParts();
    void missingGameFileIsReported();
};

void TestGameSlot::resetWritesFreeStateInOrder()
{
    QTemporaryDir dir;  // no gamedata folder at all: the reset creates it
    const GameSlot slot(dir.path(), 2);
    QString generalAtSend;
    // The lambda runs inside reset. What it reads from general.txt at that moment is checked
    // below, separately from the files that exist after reset returns.
    QVERIFY(slot.reset([&] { generalAtSend = QString::fromLatin1(bytesOf(slot.filePath("general.txt"))); }));
    QCOMPARE(generalAtSend, QStringLiteral("No game\r\n"));
    QCOMPARE(bytesOf(dir.filePath("gamedata/game2/game.txt")), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    // time.txt and speed.txt use the number-line form, with a blank before and after the number.
    QCOMPARE(bytesOf(dir.filePath("gamedata/game2/time.txt")), QByteArray(" 41 \r\n"));
    QCOMPARE(bytesOf(dir.filePath("gamedata/game2/speed.txt")), QByteArray(" 999 \r\n"));
    QCOMPARE(bytesOf(dir.filePath("gamedata/game2/topic.txt")), QByteArray("No Game\r\n"));
    QCOMPARE(bytesOf(dir.filePath("gamedata/game2/general.txt")), QByteArray("No game\r\n"));
}

void TestGameSlot::announcement()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("GameData/Game1"));
    const GameSlot slot(dir.path(), 1);
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 9));
    QVERIFY(slot.writeAnnouncement("ROCK", "10.0.0.5", "Ms Vale", when));
    GameSlot::Announcement read;
    QVERIFY(slot.readAnnouncement(&read));
    QCOMPARE(read.titleLine, QStringLiteral("ROCK- 1"));
    QCOMPARE(read.address, QStringLiteral("10.0.0.5"));
    QVERIFY(read.info.startsWith(QStringLiteral("  Created by Ms Vale   ")));
    // 14:05:09 is shown as 02:05:09 followed by the locale's pm text, so the info line uses a
    // 12-hour clock.
    QVERIFY(read.info.endsWith(QStringLiteral("  02:05:09 ") + QLocale().pmText()));
    QVERIFY(read.inUse());
    // writeFree replaces the announcement in place, so the same read now reports the slot as not
    // in use.
    QVERIFY(slot.writeFree());
    QVERIFY(slot.readAnnouncement(&read));
    QVERIFY(!read.inUse());
}

void TestGameSlot::announcementParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("digit");
    QTest::newRow("slot 2") << "ROCK- 2" << "ROCK" << 2;
    // The name is split off at the last "- ", so a comma inside the title stays part of the name.
    QTest::newRow("comma in title") << "ROCKS, MINERALS- 1" << "ROCKS, MINERALS" << 1;
    // The name is still split off, but 7 is not accepted as a slot digit and gives 0. A line too
    // short to hold the separator gives an empty name.
    QTest::newRow("not a slot digit") << "BROKEN- 7" << "BROKEN" << 0;
    QTest::newRow("short line") << "X" << "" << 0;
}

void TestGameSlot::announcementParts()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(int, digit);
    const GameSlot::Announcement announcement{line, {}, {}};
    QCOMPARE(announcement.gameName(), name);
    QCOMPARE(announcement.slotDigit(), digit);
}

void TestGameSlot::missingGameFileIsReported()
{
    QTemporaryDir dir;
    GameSlot::Announcement read;
    QString error;
    // An empty folder has no game.txt, and the error text has to name that file.
    QVERIFY(!GameSlot(dir.path(), 1).readAnnouncement(&read, &error));
    QVERIFY(error.contains(QStringLiteral("game.txt")));
}

QTEST_GUILESS_MAIN(TestGameSlot)
#include "tst_gameslot.moc"
