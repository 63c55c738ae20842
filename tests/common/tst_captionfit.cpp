/*
 * Checks that CaptionFit::setText keeps a caption whole inside a label of fixed size. It does so
 * by word wrap first and, only when wrapping is not enough, by a font smaller than 13.5 points.
 * Each row states which of the two the label should end with.
 */
#include "captionfit.h"

#include <QLabel>
#include <QTest>

// A caption that holds a title or a name is shown whole within its label.
class TestCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void wholeWithinTheLabel_data();
    void wholeWithinTheLabel();
};

void TestCaptionFit::wholeWithinTheLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("fits") << QStringLiteral("Join ROCK") << false << false;
    QTest::newRow("long title") << QStringLiteral("Join GEOGRAPHY QUIZ") << true << false;
    // No wrap can break one word wider than the label, so only a smaller font makes it fit.
    QTest::newRow("one long word") << QStringLiteral("Join WWWWWWWWWWWWWWWWWW") << true << true;
    // Line breaks that are part of the text need no word wrap.
    QTest::newRow("lines of its own") << QStringLiteral("Waiting\nROCK\nANN") << false << false;
}

void TestCaptionFit::wholeWithinTheLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QFETCH(bool, smaller);
    QLabel label;
    label.setAlignment(Qt::AlignCenter);
    QFont font = label.font();
    font.setPointSizeF(13.5);
    label.setFont(font);
    // Three lines of the font high, and narrower than the long captions.
    const QFontMetrics metrics(font);
    label.resize(metrics.horizontalAdvance(QStringLiteral("Join GEOGRAPHY")) + 4, 3 * metrics.lineSpacing() + 4);
    // A longer caption first: the next one starts again from the label's own size.
    CaptionFit::setText(&label, QStringLiteral("Join WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    CaptionFit::setText(&label, text);

    QCOMPARE(label.text(), text);
    QCOMPARE(label.wordWrap(), wrapped);
    QCOMPARE(label.font().pointSizeF() < 13.5, smaller);
    // The bounds are measured with the label's final font, alignment and wrap flag, as the label
    // lays the text out. On failure the message gives both sizes.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label.font()).boundingRect(label.contentsRect(), flags, text);
    QVERIFY2(label.contentsRect().contains(needed), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                                   .arg(needed.width())
                                                                   .arg(needed.height())
                                                                   .arg(label.contentsRect().width())
                                                                   .arg(label.contentsRect().height())));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
