/*
 * Checks Standings, which takes players' answer records as text, ranks the players by total and
 * writes them back as text. makelongline joins the records into one line ending in done;
 * chopuplongline turns that line, together with the players still waiting, into entries, and rank
 * orders them. The ranked entries then give the line sent to players, each player's list line and
 * the lines of removed players.
 */
#include "standings.h"

#include <QHash>
#include <QTest>

class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void longLine();
    void tableFollowsLongLineThenWaitingPlayers();
    void playersAreSentTheTopRecords_data();
    void playersAreSentTheTopRecords();
    void listLine_data();
    void listLine();
    void removal();
};

namespace {
// One record in the form name/total/points/socket/, which makelongline joins with * after each.
QString record(const QString &name, qint64 total, qint64 points, int socket)
{
    return QStringLiteral("%1/%2/%3/%4/").arg(name).arg(total).arg(points).arg(socket);
}

QList<int> socketsOf(const Standings &standings)
{
    QList<int> sockets;
    for (const PlayerEntry &entry : standings.entries())
        sockets.append(entry.socket);
    return sockets;
}
}  // namespace

void TestStandings::ranking_data()
{
    QTest::addColumn<QList<qint64>>("totals");  // of sockets 1, 2, 3, ...
    QTest::addColumn<QList<int>>("order");      // sockets in rank order
    // Equal totals keep socket order: sockets 2 and 3 both have 1200 and stay in that order ahead
    // of socket 1.
    QTest::newRow("equal totals keep connection order") << QList<qint64>{900, 1200, 1200} << QList<int>{2, 3, 1};
    // Ranking uses the signed total, so -250 falls below 0.
    QTest::newRow("negative below zero") << QList<qint64>{-250, 0, 400} << QList<int>{3, 2, 1};
    QTest::newRow("all equal") << QList<qint64>{5, 5, 5, 5} << QList<int>{1, 2, 3, 4};
}

void TestStandings::ranking()
{
    QFETCH(QList<qint64>, totals);
    QFETCH(QList<int>, order);
    QList<QString> records;
    for (int s = 1; s <= totals.size(); ++s)
        records.append(record(QStringLiteral("P%1").arg(s), totals[s - 1], 10, s));
    Standings standings;
    // The second argument lists players still waiting; there are none here.
    standings.chopuplongline(Standings::makelongline(records), {});
    standings.rank();
    QCOMPARE(socketsOf(standings), order);
}

void TestStandings::longLine()
{
    // An empty list gives only the terminator.
    QCOMPARE(Standings::makelongline({}), QStringLiteral("done"));
    // A socket without an answer record contributes nothing.
    QCOMPARE(Standings::makelongline({record("Ann", 2350, 850, 3), QString(), record("Bob", 1200, -250, 1)}),
             QStringLiteral("Ann/2350/850/3/*Bob/1200/-250/1/*done"));
}

void TestStandings::tableFollowsLongLineThenWaitingPlayers()
{
    Standings standings;
    // Old is not in the long line, so it does not reach the table.
    standings.addJoin("Old", 7);  // a join entry of a player who has left since
    standings.chopuplongline(Standings::makelongline({record("Ann", 100, 100, 2)}),
                             {PlayerEntry{"Cid", 0, 0, 4}});
    standings.rank();
    // Answered records come first, then waiting players with totals of 0.
    QCOMPARE(standings.entries(),
             (QList<PlayerEntry>{PlayerEntry{"Ann", 100, 100, 2}, PlayerEntry{"Cid", 0, 0, 4}}));
}

void TestStandings::playersAreSentTheTopRecords_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("waiting");  // joined, no answer yet: no record
    QTest::newRow("fewer than 50") << 3 << 1;
    QTest::newRow("exactly 50") << 50 << 0;
    QTest::newRow("2000, every one answered") << 2000 << 0;
    // Waiting players rank with 0 among the others and are passed over.
    QTest::newRow("60, some waiting among the top") << 60 << 12;
}

void TestStandings::playersAreSentTheTopRecords()
{
    QFETCH(int, players);
    QFETCH(int, waiting);
    // Socket s answered with total (s * 37) % 101 - 20: ties and negatives,
    // so that the ranking, not the socket order, decides who is sent.
    QHash<int, QString> records;
    QList<PlayerEntry> waitingEntries;
    // The first waiting sockets get no record, so the long line holds empty strings at their
    // places.
    for (int s = 1; s <= players; ++s) {
        if (s <= waiting)
            waitingEntries.append(PlayerEntry{QStringLiteral("W%1").arg(s), 0, 0, s});
        else
            records[s] = record(QStringLiteral("P%1").arg(s), (s * 37) % 101 - 20, 10, s);
    }
    QList<QString> inSocketOrder;
    for (int s = 1; s <= players; ++s)
        inSocketOrder.append(records.value(s));
    Standings standings;
    standings.chopuplongline(Standings::makelongline(inSocketOrder), waitingEntries);
    standings.rank();
    QCOMPARE(standings.count(), players);  // the master keeps every player

    // sentLongLine looks up each ranked socket's record through the callback.
    const QString sent = standings.sentLongLine([&](int socket) { return records.value(socket); });
    QStringList expected;
    // Walks the ranked entries, skips waiting players and stops at sentRecords, so waiting players
    // among the top do not use up places.
    for (const PlayerEntry &entry : standings.entries())
        if (records.contains(entry.socket) && expected.size() < Standings::sentRecords)
            expected.append(records.value(entry.socket) + u'*');
    QCOMPARE(sent, expected.join(QString()) + QStringLiteral("done"));
}

void TestStandings::listLine_data()
{
    QTest::addColumn<PlayerEntry>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("short name") << PlayerEntry{"Ann", 1200, -250, 1}
                                << QStringLiteral("Ann") + QString(28, ' ') + "\t 1200  \t-250";
    QTest::newRow("31 characters are not padded")
        << PlayerEntry{QString(33, 'x'), -5, 0, 2} << QString(33, 'x') + "\t-5   \t 0";
}

void TestStandings::listLine()
{
    QFETCH(PlayerEntry, entry);
    QFETCH(QString, line);
    QCOMPARE(Standings::listLine(entry), line);
}

void TestStandings::removal()
{
    Standings standings;
    standings.chopuplongline(Standings::makelongline({record("Ann", 900, 100, 1), record("Bob", 1200, 200, 2),
                                                      record("Cid", 1000, -250, 3)}),
                             {});
    standings.rank();
    QVERIFY(standings.remove(1));
    QVERIFY(!standings.remove(3));
    // Cid comes before Ann; each name is padded to 21 characters ("Cid" plus 18), followed by
    // total, points and socket.
    QCOMPARE(standings.removalLines(),
             (QStringList{QStringLiteral("Cid") + QString(18, ' ') + " 1000   -250   3",
                          QStringLiteral("Ann") + QString(18, ' ') + " 900     100   1"}));
}

QTEST_GUILESS_MAIN(TestStandings)
#include "tst_standings.moc"
