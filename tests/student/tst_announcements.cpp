/*
 * Tests AnnouncementEffect, the timed animations for a new leader, a same leader, a winner and a
 * countdown, and the StandingsBox layout of the standings table. Each effect is built from a
 * RandomSource fed a fixed sequence, so its random choices repeat from run to run.
 * effect.frame(tick, measure) returns the DrawOps for one tick, and lastTick bounds the ticks that
 * draw anything. Every frame is measured with FixedMeasure, so each expected x, y, size and colour
 * is plain arithmetic on character counts and point sizes. The helpers here pull the drawn text
 * out of a frame, so tests can compare only the part they care about.
 */
#include "announcementeffect.h"
#include "fixedmeasure.h"
#include "randomsource.h"
#include "standingsbox.h"

#include <QtTest>

using Kind = AnnouncementEffect::Kind;

namespace {

const FixedMeasure measure;

// Keeps the text of each Text op in frame order and skips clear, show, hide and place ops.
QStringList texts(const DrawOps &ops)
{
    QStringList result;
    for (const DrawOp &op : ops)
        if (op.kind == DrawOp::Kind::Text)
            result << op.text;
    return result;
}

// Returns the first Text op of the frame, or a default DrawOp when the frame draws no text.
DrawOp onlyText(const DrawOps &ops)
{
    for (const DrawOp &op : ops)
        if (op.kind == DrawOp::Kind::Text)
            return op;
    return {};
}

bool has(const DrawOps &ops, DrawOp::Kind kind)
{
    return std::any_of(ops.begin(), ops.end(), [kind](const DrawOp &op) { return op.kind == kind; });
}

// randoms feeds the RandomSource, so the default {0.5} gives every kind the same middle choice
// unless a test picks its own values.
AnnouncementEffect make(Kind kind, const QString &leader, const QString &previous = {}, const QString &winner = {},
                        const QList<double> &randoms = {0.5})
{
    RandomSource random;
    random.useSequence(randoms);
    return AnnouncementEffect::leader(kind, leader, previous, winner, random);
}

}  // namespace

class TestAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void lengthAndEnd_data();
    void lengthAndEnd();
    void wordsForAScreenReader_data();
    void wordsForAScreenReader();
    void newLeaderA();
    void newLeaderAMovingName();
    void placeholders();
    void newLeaderBLetters();
    void newLeaderCFades();
    void sameLeaderA();
    void sameLeaderBOneLetter();
    void sameLeaderBUnscrambles_data();
    void sameLeaderBUnscrambles();
    void sameLeaderCPulse();
    void winner();
    void countdownWords();
    void standingsRows_data();
    void standingsRows();
    void standingsBoxDrawing();
};

void TestAnnouncements::lengthAndEnd_data()
{
    // lastTick is how long each kind runs. backToNormal marks the kinds whose last frame also puts
    // the box back with place(2040, 5415, 1455).
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<bool>("backToNormal");
    // NewLeaderA runs 66 ticks and SameLeaderA 65; every other kind ends at 56.
    QTest::newRow("new leader A") << Kind::NewLeaderA << 66 << false;
    QTest::newRow("new leader B") << Kind::NewLeaderB << 56 << true;
    QTest::newRow("new leader C") << Kind::NewLeaderC << 56 << true;
    QTest::newRow("same leader A") << Kind::SameLeaderA << 65 << false;
    QTest::newRow("same leader B") << Kind::SameLeaderB << 56 << false;
    QTest::newRow("same leader C") << Kind::SameLeaderC << 56 << false;
    QTest::newRow("winner") << Kind::Winner << 56 << true;
}

void TestAnnouncements::lengthAndEnd()
{
    QFETCH(Kind, kind);
    QFETCH(int, lastTick);
    QFETCH(bool, backToNormal);
    // The previous leader "Bob" differs from "Ann", so the new-leader kinds have two names to
    // show.
    const AnnouncementEffect effect = make(kind, QStringLiteral("Ann"), QStringLiteral("Bob"));
    QCOMPARE(effect.lastTick(), lastTick);
    // On its last tick every kind hides the box, and the first tick past the end draws nothing at
    // all.
    const DrawOps last = effect.frame(lastTick, measure);
    QVERIFY(has(last, DrawOp::Kind::Hide));
    QCOMPARE(last.contains(DrawOp::place(2040, 5415, 1455)), backToNormal);
    QVERIFY(effect.frame(lastTick + 1, measure).isEmpty());
    // The box is shown on the first tick.
    QVERIFY(has(effect.frame(1, measure), DrawOp::Kind::Show));
}

void TestAnnouncements::wordsForAScreenReader_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("words");
    // words() is the whole sentence a screen reader is given; the frames may spell it out
    // differently.
    QTest::newRow("new leader A") << Kind::NewLeaderA << "The New Leader Ann Takes the Lead!";
    QTest::newRow("new leader B") << Kind::NewLeaderB << "Ann Takes The Lead";
    QTest::newRow("new leader C") << Kind::NewLeaderC << "Ann Takes The Lead";
    QTest::newRow("same leader A") << Kind::SameLeaderA << "The Leader is Ann";
    QTest::newRow("same leader B") << Kind::SameLeaderB << "Ann Is The Leader";
    QTest::newRow("same leader C") << Kind::SameLeaderC << "Ann Is The Leader";
    QTest::newRow("winner") << Kind::Winner << "The Winner is Cyd";
}

// A screen reader gets an announcement's words whole, and they are the words
// its frames draw, whatever the letters and fades do on the way.
void TestAnnouncements::wordsForAScreenReader()
{
    QFETCH(Kind, kind);
    QFETCH(QString, words);
    // "Cyd" is passed as the winner; each kind reads only the names it uses, so one call serves
    // every row.
    const AnnouncementEffect effect = make(kind, QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cyd"));
    QCOMPARE(effect.words(), words);
    QStringList drawn;
    // Gathers the text of every frame from tick 1 to lastTick.
    for (int tick = 1; tick <= effect.lastTick(); ++tick)
        drawn << texts(effect.frame(tick, measure));
    // Each word only has to appear inside some drawn text, so "Takes" is found in "Takes the
    // Lead!" even when the words are drawn in pieces.
    for (const QString &word : words.split(QLatin1Char(' ')))
        QVERIFY2(std::any_of(drawn.begin(), drawn.end(), [&](const QString &text) { return text.contains(word); }),
                 qPrintable(word));
}

void TestAnnouncements::newLeaderA()
{
    // First question: no previous leader, so the new name shows in both places.
    const AnnouncementEffect effect = make(Kind::NewLeaderA, QStringLiteral("Ann"));
    // The heading is drawn at x 1000 and y 400, yellow at 24 pt.
    const DrawOp yellow24 = DrawOp::drawText(QStringLiteral("The New Leader"), 1000, 400, 24, Colours::yellow);
    QCOMPARE(effect.frame(1, measure), (DrawOps{DrawOp::clear(), DrawOp::show(), yellow24}));
    // Tick 10 only clears the box, before the name appears at tick 11.
    QCOMPARE(effect.frame(10, measure), DrawOps{DrawOp::clear()});
    // y 480 is one 24-pt line down (24 × 20); x 10 is the name's starting place at its left.
    QCOMPARE(onlyText(effect.frame(11, measure)),
             DrawOp::drawText(QStringLiteral("Ann"), 10, 480, 24, Colours::yellow));
    // Centred across on the top line: (5415 - 3 × 240) / 2.
    QCOMPARE(onlyText(effect.frame(31, measure)),
             DrawOp::drawText(QStringLiteral("Ann"), 2347.5, 480, 24, Colours::yellow));
    // At tick 36 the name is drawn alone, at 46 it is followed by "Takes the Lead!", and at 55 the
    // box is empty.
    QCOMPARE(texts(effect.frame(36, measure)), QStringList{"Ann"});
    QCOMPARE(texts(effect.frame(46, measure)), QStringList{"Takes the Lead!"});
    QCOMPARE(texts(effect.frame(55, measure)), QStringList());
}

void TestAnnouncements::newLeaderAMovingName()
{
    // Steps of 346: drawn at 10, 356, ... 5200; from 5546 on, past the box's end, it is not drawn.
    const AnnouncementEffect effect = make(Kind::NewLeaderA, QStringLiteral("Ann"), QStringLiteral("Bob"), {}, {0.99});
    // A random value of 0.99 makes the previous leader's name travel across. Tick 12 is one step
    // on from x 10 at tick 11, and tick 26 is fifteen steps on: 10 + 15 × 346 = 5200.
    QCOMPARE(onlyText(effect.frame(12, measure)).x, 356.0);
    QCOMPARE(onlyText(effect.frame(26, measure)).x, 5200.0);
    // The travelling name is "Bob", the previous leader, not the new one.
    QCOMPARE(texts(effect.frame(26, measure)), QStringList{"Bob"});
    QCOMPARE(texts(effect.frame(27, measure)), QStringList());
    QCOMPARE(texts(effect.frame(29, measure)), QStringList());
}

void TestAnnouncements::placeholders()
{
    // With an empty leader name, the frames draw fixed names rather than an empty string.
    const AnnouncementEffect a = make(Kind::NewLeaderA, QString(), QStringLiteral("Bob"));
    QCOMPARE(texts(a.frame(31, measure)), QStringList{"Quentin Marsh"});
    QCOMPARE(texts(a.frame(36, measure)), QStringList{"Oswin Hale"});
    const AnnouncementEffect same = make(Kind::SameLeaderA, QString());
    QCOMPARE(texts(same.frame(44, measure)), QStringList{"Oswin Hale"});
    // previousName and winnerName likewise return a fixed name when none was given.
    QCOMPARE(make(Kind::NewLeaderC, QStringLiteral("Ann")).previousName(), QStringLiteral("Tamsin Reed"));
    QCOMPARE(make(Kind::Winner, QString()).winnerName(), QStringLiteral("Tamsin Reed"));
}

void TestAnnouncements::newLeaderBLetters()
{
    // Fifteen characters is the longest name a player may choose.
    const QString name = QStringLiteral("Abcdefghijklmno");
    // The random values 0.0 and just under 1.0 push each letter's position to both ends of the
    // random range.
    const AnnouncementEffect effect = make(Kind::NewLeaderB, name, QString(), {}, {0.0, 1.0 - 1e-9});
    // The first frame hides the other boxes, places this box at 1500, 6000, 3000 and shows it.
    QCOMPARE(effect.frame(1, measure),
             (DrawOps{DrawOp::hideBoxes(), DrawOp::place(1500, 6000, 3000), DrawOp::show()}));
    // No previous leader: nothing at ticks 2 to 9.
    for (int tick = 2; tick <= 9; ++tick)
        QVERIFY(effect.frame(tick, measure).isEmpty());
    // Ticks 11 to 25 each draw one letter of the name, letter tick − 11, somewhere inside the 6000
    // by 3000 box.
    for (int tick = 11; tick <= 25; ++tick) {
        const DrawOps ops = effect.frame(tick, measure);
        QCOMPARE(ops.size(), 1);
        QCOMPARE(ops.first().text, name.mid(tick - 11, 1));
        QVERIFY(ops.first().x >= 0 && ops.first().x <= 6000);
        QVERIFY(ops.first().y >= 0 && ops.first().y <= 3000);
    }
    // Four empty ticks follow the last letter.
    for (int tick = 26; tick <= 29; ++tick)
        QVERIFY(effect.frame(tick, measure).isEmpty());
    // "Takes The Lead" lined up as if it ended in "!": (6000 - 15 × 240) / 2.
    QCOMPARE(onlyText(effect.frame(45, measure)).x, 1200.0);
}

void TestAnnouncements::newLeaderCFades()
{
    // With no previous leader given, the fade-out shows the fixed name from previousName.
    const AnnouncementEffect effect = make(Kind::NewLeaderC, QStringLiteral("Ann"));
    const auto colour = [&](int tick) { return onlyText(effect.frame(tick, measure)).colour; };
    QCOMPARE(texts(effect.frame(2, measure)), QStringList{"Tamsin Reed"});
    // Both fades move each channel 12 a tick: 255 − 17 × 12 = 51 at tick 19, and 39 + 18 × 12 =
    // 255 at tick 40.
    QCOMPARE(colour(2), (Rgb{255, 255, 255}));
    QCOMPARE(colour(19), (Rgb{51, 51, 51}));
    QCOMPARE(texts(effect.frame(22, measure)), QStringList{"Ann"});
    QCOMPARE(colour(22), (Rgb{39, 39, 39}));
    QCOMPARE(colour(40), (Rgb{255, 255, 255}));
    // Tick 21 only clears the box, between the old name fading out and the new one fading in.
    QCOMPARE(effect.frame(21, measure), DrawOps{DrawOp::clear()});
    QCOMPARE(texts(effect.frame(41, measure)), QStringList{"Takes The Lead"});
}

void TestAnnouncements::sameLeaderA()
{
    // Tick t draws the text t − 1 widths of "T" along: tick 12 gives 100 + 4 × 240 = 1060? No: the
    // ticks tested map to n = 0, 4, 10 and 15, giving 100, 1060, 2500 and 3700.
    const AnnouncementEffect effect = make(Kind::SameLeaderA, QStringLiteral("Ann"));
    // x = 100 + n × width of "T" (240 at 24 pt here).
    QCOMPARE(onlyText(effect.frame(1, measure)).x, 100.0);
    QCOMPARE(onlyText(effect.frame(12, measure)).x, 1060.0);
    QCOMPARE(onlyText(effect.frame(21, measure)).x, 2500.0);
    QCOMPARE(onlyText(effect.frame(33, measure)).x, 3700.0);
    // Tick 34 draws nothing; at tick 44 the box is cleared and the name is drawn alone.
    QVERIFY(effect.frame(34, measure).isEmpty());
    QCOMPARE(effect.frame(44, measure).first(), DrawOp::clear());
    QCOMPARE(texts(effect.frame(44, measure)), QStringList{"Ann"});
}

void TestAnnouncements::sameLeaderBOneLetter()
{
    // With one letter there is nothing to scramble or sort, so the letter is drawn once, at tick
    // 4.
    const AnnouncementEffect effect = make(Kind::SameLeaderB, QStringLiteral("Q"));
    QCOMPARE(texts(effect.frame(4, measure)), QStringList{"Q"});
    // No sorting pass: the letter stays until the box is cleared at tick 46.
    for (int tick = 5; tick <= 45; ++tick)
        QVERIFY(effect.frame(tick, measure).isEmpty());
    const DrawOps closing = effect.frame(46, measure);
    QCOMPARE(closing.first(), DrawOp::clear());
    QCOMPARE(onlyText(closing).text, QStringLiteral("Is The Leader"));
    // y 480 puts "Is The Leader" on the first 24-pt line.
    QCOMPARE(onlyText(closing).y, 480.0);
}

void TestAnnouncements::sameLeaderBUnscrambles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QString>("scrambled");
    // These randoms give exactly "bAc" for "Abc"; the longer rows check only that the letters are
    // shuffled and then sorted back.
    QTest::newRow("three letters") << QStringLiteral("Abc") << QList<double>{0.99, 0.0, 0.5} << QStringLiteral("bAc");
    QTest::newRow("fifteen letters") << QStringLiteral("Maximilianuszoe") << QList<double>{0.7, 0.1, 0.95, 0.3}
                                     << QString();
    // Seventeen characters: only the first 15 take part, as name.left(15) below shows.
    QTest::newRow("longer than fifteen") << QStringLiteral("Bartholomew Jones") << QList<double>{0.2, 0.8}
                                         << QString();
}

void TestAnnouncements::sameLeaderBUnscrambles()
{
    QFETCH(QString, name);
    QFETCH(QList<double>, randoms);
    QFETCH(QString, scrambled);
    // Passing the name as the previous leader too makes this a same-leader announcement.
    const AnnouncementEffect effect = make(Kind::SameLeaderB, name, name, {}, randoms);
    const QString letters = name.left(15);
    // Tick 1 draws the scrambled letters as one text.
    const QString first = texts(effect.frame(1, measure)).value(0);
    if (!scrambled.isEmpty())
        QCOMPARE(first, scrambled);
    // The same letters, shuffled.
    QString sortedFirst = first;
    QString sortedLetters = letters;
    std::sort(sortedFirst.begin(), sortedFirst.end());
    std::sort(sortedLetters.begin(), sortedLetters.end());
    QCOMPARE(sortedFirst, sortedLetters);
    // One pass a tick from tick 6; after the last (tick L + 4) the name reads right.
    const int lastPass = int(letters.size()) + 4;
    QCOMPARE(texts(effect.frame(lastPass, measure)), QStringList{letters});
    // Once the name reads right, nothing more is drawn until the closing.
    QVERIFY(effect.frame(lastPass + 1, measure).isEmpty());
}

void TestAnnouncements::sameLeaderCPulse()
{
    // The name grows 1 pt a tick from 15 at tick 4 to 22 at tick 11, then shrinks to 14 at tick
    // 19. Tick 20 is empty, tick 21 starts again at 15, and tick 36 reaches 30.
    const AnnouncementEffect effect = make(Kind::SameLeaderC, QStringLiteral("Ann"));
    const auto size = [&](int tick) { return onlyText(effect.frame(tick, measure)).pointSize; };
    QCOMPARE(size(4), 15.0);
    QCOMPARE(size(11), 22.0);
    QCOMPARE(size(12), 21.0);
    QCOMPARE(size(19), 14.0);
    QCOMPARE(size(21), 15.0);
    QCOMPARE(size(36), 30.0);
    QVERIFY(effect.frame(20, measure).isEmpty());
    const DrawOp closing = onlyText(effect.frame(45, measure));
    QCOMPARE(closing.text, QStringLiteral("Is The Leader"));
    QCOMPARE(closing.pointSize, 18.0);
    // (5415 - 14 × 180) / 2 on the top line of 18 pt.
    QCOMPARE(closing.x, 1447.5);
    // y 360 is one 18-pt line: 18 × 20.
    QCOMPARE(closing.y, 360.0);
}

void TestAnnouncements::winner()
{
    // Leader and previous leader are the same here; the winner text is "YOU".
    const AnnouncementEffect effect = make(Kind::Winner, QStringLiteral("Ann"), QStringLiteral("Ann"),
                                           QStringLiteral("YOU"));
    QCOMPARE(texts(effect.frame(1, measure)), QStringList{"The Winner is"});
    QCOMPARE(onlyText(effect.frame(16, measure)).text, QStringLiteral("YOU"));
    // From tick 16 to 29, red and green rise 15 a tick and blue falls 15: 15 + 13 × 15 = 210 and
    // 240 − 13 × 15 = 45.
    QCOMPARE(onlyText(effect.frame(16, measure)).colour, (Rgb{15, 15, 240}));
    QCOMPARE(onlyText(effect.frame(29, measure)).colour, (Rgb{210, 210, 45}));
    // Tick 30 draws nothing, well before lastTick 56.
    QVERIFY(effect.frame(30, measure).isEmpty());
}

void TestAnnouncements::countdownWords()
{
    // Three words, the middle one empty; the effect lasts 22 ticks.
    const AnnouncementEffect effect =
        AnnouncementEffect::countdown({QStringLiteral("Next"), QString(), QStringLiteral("Question")});
    QCOMPARE(effect.lastTick(), 22);
    // "Next" is 4 × 240 = 960 wide and is centred in the 5415-wide box.
    QCOMPARE(effect.frame(1, measure),
             (DrawOps{DrawOp::show(), DrawOp::clear(),
                      DrawOp::drawText(QStringLiteral("Next"), (5415 - 960) / 2.0, 487.5, 24, Colours::white)}));
    // Tick 6 clears the first word, "Question" follows at tick 12, and the last tick only hides
    // the box.
    QCOMPARE(effect.frame(6, measure), DrawOps{DrawOp::clear()});
    QCOMPARE(texts(effect.frame(12, measure)), QStringList{"Question"});
    QCOMPARE(effect.frame(22, measure), DrawOps{DrawOp::hide()});
}

void TestAnnouncements::standingsRows_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("height");  // at 12 pt a line is 240 here
    // Rows stop at 20. From 3 to 20 rows the box is 1000 + 240 × rows high: 3 give 1720 and 20
    // give 5800. The box is never less than 2000, which is why 0 and 2 players both get 2000.
    QTest::newRow("none") << 0 << 0 << 2000.0;
    QTest::newRow("2 players") << 2 << 2 << 2000.0;
    QTest::newRow("3 players") << 3 << 3 << 1720.0;
    QTest::newRow("4 players") << 4 << 4 << 1960.0;
    QTest::newRow("5 players: the last one listed too") << 5 << 5 << 2200.0;
    QTest::newRow("7 players") << 7 << 7 << 2680.0;
    QTest::newRow("20 players") << 20 << 20 << 5800.0;
    QTest::newRow("21 players") << 21 << 20 << 5800.0;
    QTest::newRow("25 players") << 25 << 20 << 5800.0;
}

void TestAnnouncements::standingsRows()
{
    QFETCH(int, players);
    QFETCH(int, rows);
    QFETCH(double, height);
    QCOMPARE(StandingsBox::rowCount(players), rows);
    const DrawOps heading = StandingsBox::heading(players, measure);
    QCOMPARE(heading.first(), DrawOp::place(1140, 6615, height));
    // The heading counts every player, even when more than 20 play and only 20 rows are drawn.
    QCOMPARE(texts(heading).first(), QStringLiteral("Standings - Top 20! ( %1 players)").arg(players));
}

void TestAnnouncements::standingsBoxDrawing()
{
    // Each record is name, total, points for the last question, and socket.
    QList<Protocol::StandingRecord> records = {
        {QStringLiteral("Ann"), 1200, 200, 1},
        {QStringLiteral("Bob"), 2350, -250, 2},
        {QStringLiteral("Cid"), 1200, 0, 3}};
    // rank orders by total, highest first. Ann and Cid tie at 1200, and Ann is expected before
    // Cid.
    StandingsBox::rank(records);
    QCOMPARE(records[0].name, QStringLiteral("Bob"));
    QCOMPARE(records[1].name, QStringLiteral("Ann"));
    QCOMPARE(records[2].name, QStringLiteral("Cid"));
    const DrawOps heading = StandingsBox::heading(3, measure);
    QCOMPARE(texts(heading), (QStringList{"Standings - Top 20! ( 3 players)", "Player", "Points", "Total"}));
    // Row 2 of the player named "Ann" is drawn in yellow, four 12-pt lines down: 4 × 240 = 960.
    const DrawOps own = StandingsBox::row(2, records[1], QStringLiteral("Ann"), measure);
    // Non-negative numbers get a leading blank where a negative one has its minus sign, as " 200"
    // and "-250" show.
    QCOMPARE(texts(own), (QStringList{"Ann", " 200", " 1200"}));
    for (const DrawOp &op : own) {
        QCOMPARE(op.colour, Colours::yellow);
        QCOMPARE(op.y, 4 * 240.0);
    }
    // The points column starts at half the box's 6615 width and the total at three quarters.
    QCOMPARE(own[1].x, 6615 / 2.0);
    QCOMPARE(own[2].x, 3 * 6615 / 4.0);
    const DrawOps other = StandingsBox::row(1, records[0], QStringLiteral("Ann"), measure);
    QCOMPARE(texts(other), (QStringList{"Bob", "-250", " 2350"}));
    // Another player's row is drawn in white.
    QCOMPARE(other[0].colour, Colours::white);
    for (const DrawOp &op : own + other)
        QCOMPARE(op.pointSize, StandingsBox::fontSize);

    // Numbers too long for their columns stay within them.
    const Protocol::StandingRecord huge{QStringLiteral("Zed"), 9223372036854775807LL, -9223372036854775807LL, 4};
    const DrawOps spilling = StandingsBox::row(3, huge, QStringLiteral("Ann"), measure);
    QCOMPARE(texts(spilling), (QStringList{"Zed", "-9223372036854775807", " 9223372036854775807"}));
    QCOMPARE(spilling[0].pointSize, StandingsBox::fontSize);
    // ends holds each column's right edge: where the next column starts, and the box's width for
    // the last.
    const double ends[] = {6615 / 2.0, 3 * 6615 / 4.0, 6615};
    for (int c = 0; c < 3; ++c) {
        const DrawOp &op = spilling[c];
        // Every text must end by its column's edge; the name keeps fontSize, so only the numbers
        // can be drawn smaller or moved.
        QVERIFY(op.x + measure.width(op.text, op.pointSize) <= ends[c]);
    }
}

// Runs without a GUI.
QTEST_GUILESS_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
