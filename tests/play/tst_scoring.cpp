#include "scoring.h"
#include "wager.h"

#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(Scoring::Kind)

// The points every question can bring, as the counter and the wager produce
// them, against the range the master accepts an answer within: each value a
// player can score must be accepted, and the range must be no wider than
// what can be scored, so a copy of a rule that drifts shows here.
class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void everyScoreIsAccepted_data();
    void everyScoreIsAccepted();
    void wagerWindowFollowsTheForm();
};

void TestScoring::everyScoreIsAccepted_data()
{
    QTest::addColumn<Scoring::Kind>("kind");
    QTest::addColumn<qint64>("totalBefore");
    QTest::addColumn<QList<qint64>>("entries");  // what the wager form took (the last question)
    const QList<qint64> none{0};
    for (const qint64 total : {qint64(-1500), qint64(-300), qint64(0), qint64(700)}) {
        const QByteArray at = QByteArray::number(total);
        QTest::newRow("first half, total " + at) << Scoring::Kind::FirstHalf << total << none;
        QTest::newRow("second half, total " + at) << Scoring::Kind::SecondHalf << total << none;
        QTest::newRow("super countdown, total " + at) << Scoring::Kind::SuperCountdown << total << none;
        // Wagers typed below zero, zero, within the total, the total and above it.
        QTest::newRow("last, total " + at)
            << Scoring::Kind::Last << total << QList<qint64>{-5, 0, 1, 4, 5, 350, 699, 700, 701, 100000};
    }
}

void TestScoring::everyScoreIsAccepted()
{
    QFETCH(Scoring::Kind, kind);
    QFETCH(qint64, totalBefore);
    QFETCH(QList<qint64>, entries);
    const Scoring::PointsRange range = Scoring::pointsRange(kind, totalBefore);
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 highest = std::numeric_limits<qint64>::min();
    const auto score = [&](qint64 points, const char *how, qint64 entry) {
        QVERIFY2(range.contains(points), qPrintable(QStringLiteral("%1 points (%2, entry %3) not within %4 to %5")
                                                        .arg(points)
                                                        .arg(QLatin1String(how))
                                                        .arg(entry)
                                                        .arg(range.low)
                                                        .arg(range.high)));
        lowest = std::min(lowest, points);
        highest = std::max(highest, points);
    };
    for (const qint64 entry : entries) {
        const qint64 wager = kind == Scoring::Kind::Last ? Scoring::wager(totalBefore, entry) : 0;
        if (kind == Scoring::Kind::Last && totalBefore > 0)
            QVERIFY(wager >= 1 && wager <= totalBefore);
        const Scoring::Counter counter = Scoring::counterFor(kind, totalBefore, wager);
        QVERIFY(counter.step >= 1);
        // Every value the counter shows while the question is open.
        int values = 0;
        for (qint64 ms = 0; ms < counter.endMs(); ms += counter.tickMs) {
            const qint64 shown = counter.shownAt(ms);
            QVERIFY2(shown > 0, qPrintable(QString::number(ms)));
            score(Scoring::questionPoints(kind, Scoring::Choice::Right, shown, wager), "right", entry);
            ++values;
        }
        QVERIFY(values > 1);
        QVERIFY(counter.shownAt(counter.endMs()) <= 0);
        score(Scoring::questionPoints(kind, Scoring::Choice::Wrong, 0, wager), "wrong", entry);
        score(Scoring::questionPoints(kind, Scoring::Choice::None, 0, wager), "none", entry);
    }
    // The master accepts no more than can be scored.
    QCOMPARE(lowest, range.low);
    QCOMPARE(highest, range.high);
}

void TestScoring::wagerWindowFollowsTheForm()
{
    // The form takes the wager at its sixth tick, one banner second after the question.
    Wager wager(500);
    int ticks = 0;
    QSignalSpy done(&wager, &Wager::done);
    while (done.isEmpty() && ticks < 100) {
        wager.tick(QStringLiteral("200"));
        ++ticks;
    }
    QCOMPARE(Wager::windowMs, Wager::bannerMs + ticks * Wager::intervalMs);
    QCOMPARE(done.first().first().toLongLong(), 200);
}

QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
