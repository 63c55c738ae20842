/*
 * Checks how SlotChoice picks a game slot from readings of two slots, counts the games in progress
 * and builds the text that lists them. The table-driven case passes readings made by the helpers
 * below straight to SlotChoice::choose. The other case writes real files with GameSlot into a
 * temporary folder and lets SlotChoice::read find them, so it also covers a slot that has no
 * files.
 */
#include "slotchoice.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A readable slot that holds a game; only its title and info lines appear in the expected games
// text, never the address.
SlotChoice::Reading busy(const QString &title, const QString &info)
{
    return {true, {title, QStringLiteral("10.0.0.5"), info}, {}};
}

SlotChoice::Reading freeSlot()
{
    // A readable slot that GameSlot::freeTitle marks as free; the address and info are filler that
    // no expected result shows.
    return {true, {GameSlot::freeTitle, QStringLiteral("dummy ip"), QStringLiteral("dummy gameinfo")}, {}};
}

SlotChoice::Reading unreadable()
{
    // A slot whose read failed: the slot data is left empty and the third field carries the error
    // text.
    return {false, {}, QStringLiteral("missing")};
}

}  // namespace

class TestSlotChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void readsTheFiles();
};

void TestSlotChoice::choice_data()
{
    QTest::addColumn<SlotChoice::Reading>("slot1");
    QTest::addColumn<SlotChoice::Reading>("slot2");
    // Across the rows, the lowest readable free slot is chosen, and 0 means none can be taken:
    // both free gives 1, slot 1 busy gives 2, both busy gives 0.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("inProgress");
    // Each busy slot adds its title line and info line under one heading, in slot order; with no
    // game the text is empty.
    QTest::addColumn<QString>("gamesText");

    const auto rock = busy(QStringLiteral("ROCK- 1"), QStringLiteral("  Created by A"));
    const auto sea = busy(QStringLiteral("SEA- 2"), QStringLiteral("  Created by B"));
    QTest::newRow("both free") << freeSlot() << freeSlot() << 1 << 0 << QString();
    QTest::newRow("slot 1 busy") << rock << freeSlot() << 2 << 1
                                 << QStringLiteral("    Games in Progress\nROCK- 1\n  Created by A\n");
    QTest::newRow("slot 2 busy") << freeSlot() << sea << 1 << 1
                                 << QStringLiteral("    Games in Progress\nSEA- 2\n  Created by B\n");
    QTest::newRow("both busy") << rock << sea << 0 << 2
                               << QStringLiteral("    Games in Progress\nROCK- 1\n  Created by A\nSEA- 2\n  Created by B\n");
    // A slot that cannot be read is never taken, and is not a game.
    QTest::newRow("slot 1 unreadable") << unreadable() << freeSlot() << 2 << 0 << QString();
    QTest::newRow("slot 1 unreadable, 2 busy") << unreadable() << sea << 0 << 1
                                               << QStringLiteral("    Games in Progress\nSEA- 2\n  Created by B\n");
}

void TestSlotChoice::choice()
{
    QFETCH(SlotChoice::Reading, slot1);
    QFETCH(SlotChoice::Reading, slot2);
    const SlotChoice choice = SlotChoice::choose({slot1, slot2});
    QTEST(choice.slot, "slot");
    QTEST(choice.inProgress, "inProgress");
    QTEST(choice.gamesText, "gamesText");
}

void TestSlotChoice::readsTheFiles()
{
    QTemporaryDir dir;
    const GameSlot one(dir.path(), 1);
    // Slot 1 is reset and then announced as ROCK, so it reads as busy; slot 2 is never created.
    QVERIFY(one.reset([] {}));
    QVERIFY(one.writeAnnouncement(QStringLiteral("ROCK"), QStringLiteral("10.0.0.5"), QStringLiteral("A"),
                                  QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
    // Slot 2 has no files at all.
    const SlotChoice choice = SlotChoice::read(dir.path());
    // With slot 1 busy and slot 2 unreadable there is nothing to take, and only slot 1 counts as a
    // game.
    QCOMPARE(choice.slot, 0);
    QCOMPARE(choice.inProgress, 1);
    // readings is indexed from 0, so index 1 is slot 2.
    QVERIFY(!choice.readings[1].readable);
    // Only slot 2's file is reported: its path contains game2 and ends in game.txt.
    const QStringList missing = choice.unreadableFiles(dir.path());
    QCOMPARE(missing.size(), 1);
    QVERIFY(missing.first().contains(QStringLiteral("game2")));
    QVERIFY(missing.first().endsWith(QStringLiteral("game.txt")));
}

QTEST_GUILESS_MAIN(TestSlotChoice)
#include "tst_slotchoice.moc"
