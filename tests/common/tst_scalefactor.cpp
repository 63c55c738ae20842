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
    QTest::addColumn<double>("twips");
    QTest::addColumn<double>("factor");
    QTest::newRow("11000") << 11000.0 << 25.0 / 32;
    QTest::newRow("800 px") << 12000.0 << 25.0 / 32;
    QTest::newRow("13000 lower row wins") << 13000.0 << 325.0 / 384;
    QTest::newRow("14000") << 14000.0 << 1.0;
    QTest::newRow("1024 px") << 15360.0 << 1.0;
    QTest::newRow("16000") << 16000.0 << 25.0 / 24;
    QTest::newRow("17000") << 17000.0 << 25.0 / 32;
    QTest::newRow("1280 px") << 19200.0 << 25.0 / 32;
    QTest::newRow("640 px shrinks further") << 9600.0 << 25.0 / 32 * 9600 / 11000;
}

void TestScaleFactor::factor()
{
    QFETCH(double, twips);
    QFETCH(double, factor);
    QCOMPARE(ScaleFactor::forScreenWidth(twips), factor);
}

void TestScaleFactor::fonts_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("game");
    QTest::addColumn<double>("creator");
    QTest::newRow("1024 px unchanged") << 1.0 << 15360.0 << 12.0 << 12.0 << 12.0;
    QTest::newRow("800 px") << 25.0 / 32 << 12000.0 << 12.0 << 9.0 << 12.0;
    QTest::newRow("800 px small font kept by creator") << 25.0 / 32 << 12000.0 << 8.25 << 6.0 << 8.25;
    QTest::newRow("1280 px creator scales") << 25.0 / 32 << 19200.0 << 14.0 << 10.0 << 10.0;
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
