/*
 * Tests the static helpers of GameSetup and the files that announcing a game writes. The number
 * rule decides whether a typed question count is accepted, with an empty result meaning the box
 * gets the file's count back. Each answer-time setting maps to four timing values. Announcing
 * writes game.txt and speed.txt into a slot, and the games list line must agree with the creator
 * line in game.txt.
 */
#include "gamesetup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGameSetup : public QObject
{
    Q_OBJECT

private slots:
    void numberRule_data();
    void numberRule();
    void answerTimes_data();
    void answerTimes();
    void announcementBytes();
};

void TestGameSetup::numberRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("accepted");  // 0: the box gets the count back

    QTest::newRow("three") << "3" << 10 << 3;
    QTest::newRow("all") << "10" << 10 << 10;
    QTest::newRow("blanks around") << " 7 " << 10 << 7;
    // Text is trimmed and read as its leading digits, so "5abc" gives 5 and "2.9" gives 2. The
    // result is accepted only from 3 up to the file's count.
    QTest::newRow("digits then letters") << "5abc" << 10 << 5;
    QTest::newRow("two") << "2" << 10 << 0;
    QTest::newRow("more than the file") << "11" << 10 << 0;
    QTest::newRow("zero") << "0" << 10 << 0;
    QTest::newRow("negative") << "-4" << 10 << 0;
    QTest::newRow("letters") << "abc" << 10 << 0;
    QTest::newRow("empty") << "" << 10 << 0;
    QTest::newRow("fraction cut to two") << "2.9" << 10 << 0;
    QTest::newRow("fraction cut to three") << "3.5" << 10 << 3;
    QTest::newRow("file of two") << "2" << 2 << 0;
}

void TestGameSetup::numberRule()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, accepted);
    // value_or(0) turns a rejected count into 0, the marker the accepted column uses.
    QCOMPARE(GameSetup::acceptedCount(text, count).value_or(0), accepted);
}

void TestGameSetup::answerTimes_data()
{
    QTest::addColumn<GameSetup::AnswerTime>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("refresh");
    // Each step faster lowers speed by 500 and offset, cycle and refresh by 3, so cycle minus
    // refresh stays 30 in all three rows.
    QTest::newRow("Slow") << GameSetup::AnswerTime::Slow << 2500 << 3 << 45 << 15;
    QTest::newRow("Medium") << GameSetup::AnswerTime::Medium << 2000 << 0 << 42 << 12;
    QTest::newRow("Fast") << GameSetup::AnswerTime::Fast << 1500 << -3 << 39 << 9;
}

void TestGameSetup::answerTimes()
{
    QFETCH(GameSetup::AnswerTime, time);
    QTEST(GameSetup::speedValue(time), "speed");
    QTEST(GameSetup::speedOffset(time), "offset");
    QTEST(GameSetup::cycleLength(time), "cycle");
    QTEST(GameSetup::refreshOffset(time), "refresh");
}

void TestGameSetup::announcementBytes()
{
    // The expected bytes hold US dates and 12-hour times, so the default locale must be fixed
    // before announcing.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    const GameSlot slot(dir.path(), 2);
    // announce writes into the slot, so reset must succeed first.
    QVERIFY(slot.reset([] {}));
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 9));
    QString error;
    QVERIFY(GameSetup::announce(slot, QStringLiteral("ROCK"), QStringLiteral("127.0.0.1"), QStringLiteral("Ms Vale"),
                                when, 1500, &error));
    QFile game(slot.filePath(QStringLiteral("game.txt")));
    QVERIFY(game.open(QIODevice::ReadOnly));
    // game.txt holds three CRLF lines: the title with "- " and the slot number, the host address,
    // and the creator line with the date and time.
    QCOMPARE(game.readAll(), QByteArray("ROCK- 2\r\n127.0.0.1\r\n  Created by Ms Vale   12/13/26  02:05:09 PM\r\n"));
    QFile speed(slot.filePath(QStringLiteral("speed.txt")));
    QVERIFY(speed.open(QIODevice::ReadOnly));
    // The speed is padded with one blank on each side and ends in CRLF.
    QCOMPARE(speed.readAll(), QByteArray(" 1500 \r\n"));
    // The list line joins the slotted title and the creator text of game.txt on one line, with two
    // blanks between them.
    QCOMPARE(GameSetup::gamesListLine(GameSetup::titleWithSlot(QStringLiteral("ROCK"), 2), QStringLiteral("Ms Vale"),
                                      when),
             QStringLiteral("ROCK- 2  Created by Ms Vale   12/13/26  02:05:09 PM"));
}

// A core application is enough here, since no widget is created.
QTEST_GUILESS_MAIN(TestGameSetup)
#include "tst_gamesetup.moc"
