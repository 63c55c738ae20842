/*
 * Checks Numbers' fixed text forms of a 64-bit integer and its lenient numeric reading.
 * blankSigned puts a blank where a minus sign would go, so signed and unsigned values line up.
 * numberLine adds one trailing blank to that form. numericValue reads the leading number of a
 * string, skipping leading whitespace, and returns 0 when there is none.
 */
#include "numbers.h"

#include <QTest>

#include <limits>

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void numericValue_data();
    void numericValue();
};

void TestNumbers::forms_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("blankSigned");
    QTest::addColumn<QString>("numberLine");
    QTest::newRow("41") << qint64(41) << " 41" << " 41 ";
    QTest::newRow("0") << qint64(0) << " 0" << " 0 ";
    QTest::newRow("-3") << qint64(-3) << "-3" << "-3 ";
    QTest::newRow("2500") << qint64(2500) << " 2500" << " 2500 ";
    // At the extremes, the minimum keeps its minus with no blank and the maximum gets one, with no
    // overflow either way.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << " 9223372036854775807" << " 9223372036854775807 ";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808" << "-9223372036854775808 ";
}

void TestNumbers::forms()
{
    QFETCH(qint64, n);
    QFETCH(QString, blankSigned);
    QFETCH(QString, numberLine);
    QCOMPARE(Numbers::blankSigned(n), blankSigned);
    QCOMPARE(Numbers::numberLine(n), numberLine);
}

void TestNumbers::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("number line") << " 41 " << 41.0;
    QTest::newRow("negative") << "-12" << -12.0;
    // Only the numeric prefix counts, so 12abc reads as 12.
    QTest::newRow("prefix only") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("decimal") << "3.5 points" << 3.5;
    QTest::newRow("leading tab") << "\t7" << 7.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    // An e with no digits after it ends the number, so 2e reads as 2.
    QTest::newRow("bare e is not an exponent") << "2e" << 2.0;
    // A value too large for a double reads as 0 rather than infinity.
    QTest::newRow("huge stays finite") << "1e999" << 0.0;
}

void TestNumbers::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Numbers::numericValue(text), value);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
