/*
 * Table-driven checks of ScaleFactor: forScreen turns a screen size in twips into a layout factor,
 * and fontSize and creatorFontSize turn a design point size into the size used at that factor.
 * Each _data slot builds rows that the slot of the same name fetches and compares, so a new case
 * needs only one more newRow.
 */
#include "scalefactor.h"

#include <QTest>

class TestScaleFactor : public QObject
{
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void fonts_data();
    void fonts();
};

void TestScaleFactor::factor_data()
{
    // Screens in pixels at 15 twips a pixel.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("factor");
    // The width table, for the screens the design was drawn for.
    QTest::newRow("11000") << 11000.0 << 8250.0 << 25.0 / 32;
    QTest::newRow("800 px") << 12000.0 << 9000.0 << 25.0 / 32;
    QTest::newRow("13000 lower row wins") << 13000.0 << 9750.0 << 325.0 / 384;
    QTest::newRow("14000") << 14000.0 << 10500.0 << 1.0;
    QTest::newRow("1024 px") << 15360.0 << 11520.0 << 1.0;
    QTest::newRow("16000") << 16000.0 << 12000.0 << 25.0 / 24;
    QTest::newRow("1100 px") << 16500.0 << 12375.0 << 25.0 / 24;
    // Below 11000 twips the 11000 factor shrinks again by width over 11000, so 640 px gives 25/32
    // × 9600/11000, about 0.68.
    QTest::newRow("640 px shrinks further") << 9600.0 << 7200.0 << 25.0 / 32 * 9600 / 11000;
    // From 17000 twips on the design fills the height or the width.
    QTest::newRow("17000") << 17000.0 << 12750.0 << 17000.0 / 15360;
    QTest::newRow("1280x1024 width") << 19200.0 << 15360.0 << 1.25;
    QTest::newRow("1366x768 height") << 20490.0 << 11520.0 << 1.0;
    QTest::newRow("1920x1080 height") << 28800.0 << 16200.0 << 1.40625;
    QTest::newRow("1920x1200 (16:10)") << 28800.0 << 18000.0 << 1.5625;
    QTest::newRow("2560x1080 (21:9)") << 38400.0 << 16200.0 << 1.40625;
    QTest::newRow("2560x1440 height") << 38400.0 << 21600.0 << 1.875;
}

void TestScaleFactor::factor()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, factor);
    // QCOMPARE on doubles compares fuzzily, so fractions such as 325.0/384 need not match to the
    // last bit.
    QCOMPARE(ScaleFactor::forScreen(width, height), factor);
}

void TestScaleFactor::fonts_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("game");
    QTest::addColumn<double>("creator");
    // Game sizes are the design size times the factor, rounded down: 12 × 25/32 = 9.375 gives 9,
    // and 8.25 × 1.40625 = 11.6 gives 11. The creator keeps the design size in the 800 and 1100 px
    // rows and scales only in the 1920 px rows.
    QTest::newRow("1024 px unchanged") << 1.0 << 15360.0 << 12.0 << 12.0 << 12.0;
    QTest::newRow("800 px") << 25.0 / 32 << 12000.0 << 12.0 << 9.0 << 12.0;
    QTest::newRow("800 px small font kept by creator") << 25.0 / 32 << 12000.0 << 8.25 << 6.0 << 8.25;
    QTest::newRow("1100 px creator keeps 8.25") << 25.0 / 24 << 16500.0 << 8.25 << 8.0 << 8.25;
    QTest::newRow("1920 px") << 1.40625 << 28800.0 << 12.0 << 16.0 << 16.0;
    QTest::newRow("1920 px creator grows 8.25") << 1.40625 << 28800.0 << 8.25 << 11.0 << 11.0;
}

void TestScaleFactor::fonts()
{
    QFETCH(double, factor);
    QFETCH(double, screen);
    QFETCH(double, size);
    QFETCH(double, game);
    QFETCH(double, creator);
    QCOMPARE(ScaleFactor::fontSize(factor, size), game);
    QCOMPARE(ScaleFactor::creatorFontSize(factor, screen, size), creator);
}

QTEST_GUILESS_MAIN(TestScaleFactor)
#include "tst_scalefactor.moc"
