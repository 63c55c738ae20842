#include "questionfit.h"
#include "textmeasure.h"

#include <QtTest>

namespace {

// Sizes worked out by hand: a character is 10 twips a point wide, a line
// 20 twips a point high. The box's lines are 15360 - 2 × 360 = 14640 wide:
// 81 characters at 18 points (4 lines), 122 at 12 points (6 lines).
class FixedMeasure : public TextMeasure
{
public:
    double width(const QString &text, double pointSize, bool) const override
    {
        return text.size() * pointSize * 10;
    }
    double height(double pointSize, bool) const override { return pointSize * 20; }
};

// count words of four letters, one blank apart.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("w%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
    return list.join(u' ');
}

}  // namespace

class TestQuestionFit : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheBox_data();
    void fitsTheBox();
    void longWordIsBroken();
};

void TestQuestionFit::fitsTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("empty") << QString() << 18.0 << 0 << false;
    QTest::newRow("short") << QStringLiteral("Capital of France?") << 18.0 << 1 << false;
    // 16 words a line at 18 points.
    QTest::newRow("four lines at the full size") << words(64) << 18.0 << 4 << false;
    // One word more: 17 words a line of 86 characters at 17 points, 4 lines of 340.
    QTest::newRow("one word more: a point smaller") << words(65) << 17.0 << 4 << false;
    // 24 words a line at 12 points, 6 lines in view.
    QTest::newRow("six lines at the floor") << words(144) << 12.0 << 6 << false;
    QTest::newRow("a word more scrolls") << words(145) << 12.0 << 7 << true;
    // The question of 1725 characters that the game screen used to cut.
    QTest::newRow("1725 characters") << words(345) << 12.0 << 15 << true;
    QTest::newRow("runs of blanks") << QStringLiteral("  Which   one?  ") << 18.0 << 1 << false;
}

void TestQuestionFit::fitsTheBox()
{
    QFETCH(QString, text);
    QFETCH(double, pointSize);
    QFETCH(int, lines);
    QFETCH(bool, scrolls);
    const FixedMeasure measure;
    const QuestionFit::Fit fit = QuestionFit::fit(text, QuestionFit::designWidth, measure);
    QCOMPARE(fit.pointSize, pointSize);
    QCOMPARE(fit.lines.size(), lines);
    QCOMPARE(fit.scrolls(), scrolls);
    QCOMPARE(fit.visibleLines, int(QuestionFit::boxHeight / measure.height(pointSize, true)));
    // Every line within the box, and no word lost.
    for (const QString &line : fit.lines)
        QVERIFY(measure.width(line, pointSize, true) <= QuestionFit::designWidth - 2 * QuestionFit::sideRoom);
    QCOMPARE(fit.lines.join(u' '), text.simplified());
    // The creator's warning says the same as the game screen.
    QCOMPARE(QuestionFit::fitsDesignScreen(text, measure), !scrolls);
    // A wider screen holds more at the same size.
    if (scrolls)
        QVERIFY(QuestionFit::fit(text, 2 * QuestionFit::designWidth, measure).lines.size() < lines);
}

void TestQuestionFit::longWordIsBroken()
{
    const FixedMeasure measure;
    // 81 characters a line at 18 points; a word of 200 fills two lines and a part.
    const QString word(200, u'x');
    const QuestionFit::Fit fit = QuestionFit::fit(QStringLiteral("See ") + word + QStringLiteral(" here"),
                                                  QuestionFit::designWidth, measure);
    QCOMPARE(fit.pointSize, 18.0);
    QCOMPARE(fit.lines, (QStringList{"See", QString(81, u'x'), QString(81, u'x'), QString(38, u'x') + " here"}));
    // A word far longer than the box scrolls at the floor, cut into lines of 122.
    const QuestionFit::Fit huge = QuestionFit::fit(QString(40000, u'y'), QuestionFit::designWidth, measure);
    QCOMPARE(huge.pointSize, 12.0);
    QCOMPARE(huge.lines.size(), 40000 / 122 + 1);
    QCOMPARE(huge.lines.join(QString()), QString(40000, u'y'));
    QVERIFY(!QuestionFit::fitsDesignScreen(QString(40000, u'y'), measure));
}

QTEST_GUILESS_MAIN(TestQuestionFit)
#include "tst_questionfit.moc"
