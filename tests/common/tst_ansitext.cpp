/*
 * Data-driven QtTest cases for AnsiText's line files and single texts: splitting and joining
 * lines, Windows-1252 against UTF-8 with a byte-order mark, saving and reading files, the code
 * page for unmarked files, damaged UTF-8, and texts sent without line ends. Many rows are checked
 * in both directions, so one table serves encoding and decoding alike. The unmarked code page is
 * global state: unmarkedCodePage sets it, and cleanup puts it back to 0, which the first row of
 * that test shows reads as Windows-1252.
 */
#include "ansitext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAnsiText : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void windows1252RoundTrip();
    void writeIsCrLf();
    void failedSaveKeepsOldFile();
    void saveIntoMissingFolderFails();
    void fileText_data();
    void fileText();
    void unmarkedCodePage_data();
    void unmarkedCodePage();
    void damagedUtf8_data();
    void damagedUtf8();
    void wireText_data();
    void wireText();
    void cleanup();
};

namespace {
// Rows put these bytes in front of each expected UTF-8 file.
const QByteArray bom("\xEF\xBB\xBF");
}  // namespace

void TestAnsiText::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Empty input has no lines at all, not one empty line.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // Only the final line end is dropped, so a blank line before it stays as "".
    QTest::newRow("empty line before the end") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("blanks kept") << QByteArray(" 41 \r\n") << QStringList{" 41 "};
    // A CR not followed by LF is text, not a line end.
    QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
}

void TestAnsiText::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(AnsiText::splitLines(bytes), lines);
}

void TestAnsiText::windows1252RoundTrip()
{
    QByteArray all;
    // Every byte value except CR and LF, 254 bytes in all.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    const QString text = AnsiText::decode(all);
    // The index is 0x80 - 2 because both skipped bytes, 0x0A and 0x0D, lie below 0x80, so byte
    // 0x80 sits at position 0x7E.
    QCOMPARE(text.at(0x80 - 2), QChar(0x20AC));  // the euro sign at byte 0x80
    // Encoding gives back the same 254 bytes, so each one decodes and encodes back unchanged.
    QCOMPARE(AnsiText::encode(text), all);
    QVERIFY(AnsiText::canEncode(text));
    QVERIFY(!AnsiText::canEncode(QStringLiteral("snow \u2603")));
    // Never "?": a text beyond Windows-1252 is UTF-8.
    QCOMPARE(AnsiText::encode(QStringLiteral("\u2603")), QByteArray("\xE2\x98\x83"));
}

void TestAnsiText::writeIsCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(AnsiText::writeLines(path, {"NO GAMES", QString::fromUtf8("caf\u00e9")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line ends in CRLF, the last one too, and text that fits Windows-1252 is written
    // without a mark.
    QCOMPARE(file.readAll(), QByteArray("NO GAMES\r\ncaf\xe9\r\n"));
}

void TestAnsiText::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    QVERIFY(AnsiText::writeLines(path, {"old"}));
    // A folder where the file should be makes the final rename fail.
    const QString blocked = dir.filePath("blocked");
    // The inner folder keeps the blocked path a non-empty folder that no file can take the place
    // of.
    QVERIFY(QDir().mkpath(blocked + "/inner"));
    QString error;
    // A failed save must fill the error text and leave the file saved before still reading "old".
    QVERIFY(!AnsiText::writeLines(blocked, {"new"}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(AnsiText::readLines(path).lines, QStringList{"old"});
}

void TestAnsiText::saveIntoMissingFolderFails()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!AnsiText::writeLines(dir.filePath("missing/f.txt"), {"x"}, &error));
    QVERIFY(!error.isEmpty());
    // Nothing is left at the missing path to be read.
    QVERIFY(!AnsiText::readLines(dir.filePath("missing/f.txt")).ok);
}

void TestAnsiText::cleanup()
{
    // Runs after each test function, so a code page set by unmarkedCodePage does not change how
    // later tests read unmarked bytes.
    AnsiText::setUnmarkedCodePage(0);
}

// The writer and the reader share one table: lines -> bytes -> lines, and the
// bytes of a file written by a program and read by another.
void TestAnsiText::fileText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringList{"NO GAMES", "dummy ip"} << QByteArray("NO GAMES\r\ndummy ip\r\n");
    // Every character here has a Windows-1252 byte, so the file is written byte for byte with no
    // mark.
    QTest::newRow("windows-1252, byte for byte")
        << QStringList{"Caf\u00e9 \u00bd", "\u20ac \u2013 \u00df \u0178"}
        << QByteArray("Caf\xe9 \xbd\r\n\x80 \x96 \xdf \x9f\r\n");
    QTest::newRow("polish") << QStringList{"\u0179R\u00d3D\u0141O", "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"}
                            << bom + QByteArray("\xc5\xb9R\xc3\x93" "D\xc5\x81O\r\n"
                                                "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9b" "l\xc4\x85 ja\xc5\xba\xc5\x84\r\n");
    QTest::newRow("greek") << QStringList{"\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1"}
                           << bom + QByteArray("\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1\r\n");
    QTest::newRow("cyrillic") << QStringList{"\u041f\u0440\u0438\u0432\u0435\u0442"}
                              << bom + QByteArray("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\r\n");
    QTest::newRow("maths") << QStringList{"\u03c0 \u221a \u2264 \u2265 \u2260 \u221e \u0394"}
                           << bom + QByteArray("\xcf\x80 \xe2\x88\x9a \xe2\x89\xa4 \xe2\x89\xa5 \xe2\x89\xa0 "
                                               "\xe2\x88\x9e \xce\x94\r\n");
    // One line that does not fit turns every line into UTF-8 under the mark, including the é that
    // would fit.
    QTest::newRow("one line beyond makes the whole file UTF-8")
        << QStringList{"caf\u00e9", "\u0141"} << bom + QByteArray("caf\xc3\xa9\r\n\xc5\x81\r\n");
    // Its Windows-1252 bytes would be the mark itself, so the text is written as marked UTF-8
    // instead and reads back unchanged.
    QTest::newRow("windows-1252 text with the mark's bytes")
        << QStringList{"\u00ef\u00bb\u00bfTITLE"} << bom + QByteArray("\xc3\xaf\xc2\xbb\xc2\xbfTITLE\r\n");
    // A character outside the basic plane, a surrogate pair in QString, must come out as one
    // four-byte sequence and back as the same pair.
    QTest::newRow("beyond the basic plane") << QStringList{"\U0001F600"} << bom + QByteArray("\xf0\x9f\x98\x80\r\n");
}

void TestAnsiText::fileText()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    // The pure conversions are checked first, then the same bytes through a real file in both
    // directions.
    QCOMPARE(AnsiText::joinLines(lines), bytes);
    QCOMPARE(AnsiText::splitLines(bytes), lines);

    QTemporaryDir dir;
    const QString path = dir.filePath("f.que");
    QVERIFY(AnsiText::writeLines(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(AnsiText::readLines(path).lines, lines);
}

// Files of older installations on machines of other code pages, read under
// the setting; a marked file is UTF-8 whatever the setting.
void TestAnsiText::unmarkedCodePage_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1252, the default") << 0 << QByteArray("Caf\xe9 \x80") << QString("Caf\u00e9 \u20ac");
    QTest::newRow("1250 polish") << 1250 << QByteArray("\xa3\xf3" "d\x9f, \x8cl\xb9sk") << QString("\u0141\u00f3d\u017a, \u015al\u0105sk");
    QTest::newRow("1250 czech") << 1250 << QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd")
                                << QString("P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd");
    QTest::newRow("1251") << 1251 << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << QString("\u041f\u0440\u0438\u0432\u0435\u0442");
    QTest::newRow("1253") << 1253 << QByteArray("\xca\xe1\xeb\xe7\xec\xdd\xf1\xe1")
                          << QString("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1");
    QTest::newRow("1254") << 1254 << QByteArray("Ay\xfe" "e \xd0\xfd") << QString("Ay\u015fe \u011e\u0131");
}

void TestAnsiText::unmarkedCodePage()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    AnsiText::setUnmarkedCodePage(codePage);
    // Unmarked bytes follow the setting, while the marked UTF-8 of the same text reads the same
    // under any setting.
    QCOMPARE(AnsiText::splitLines(bytes + "\r\n"), QStringList{text});
    QCOMPARE(AnsiText::splitLines(bom + text.toUtf8() + "\r\n"), QStringList{text});
    // What is written under the setting reads back the same under it.
    QCOMPARE(AnsiText::splitLines(AnsiText::joinLines({text, "\u00f1 \u00e0"})), (QStringList{text, "\u00f1 \u00e0"}));
    // Plain ASCII stays unmarked under every setting.
    QCOMPARE(AnsiText::joinLines({"ABC"}), QByteArray("ABC\r\n"));
}

// A file that says it is UTF-8 and is not: read without a crash, each
// damaged sequence one U+FFFD, the lines where they were.
void TestAnsiText::damagedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    // The cut sequence is replaced, but the CRLF after it still splits, so both lines survive.
    QTest::newRow("cut sequence at a line end") << bom + QByteArray("a\xc5\r\nb\r\n") << 2;
    QTest::newRow("cut four-byte sequence at the end") << bom + QByteArray("a\r\n\xf0\x9f\x98") << 2;
    QTest::newRow("lone continuation bytes") << bom + QByteArray("\x80\xbf\r\n") << 1;
    QTest::newRow("overlong slash") << bom + QByteArray("\xc0\xaf\r\n") << 1;
    QTest::newRow("encoded surrogate") << bom + QByteArray("\xed\xa0\x80\r\n") << 1;
    QTest::newRow("windows-1252 after a mark") << bom + QByteArray("Caf\xe9\r\n") << 1;
    // The mark with nothing after it holds no lines, so there is no replacement character to look
    // for.
    QTest::newRow("the mark alone") << bom << 0;
}

void TestAnsiText::damagedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    const QStringList read = AnsiText::splitLines(bytes);
    QCOMPARE(read.size(), lines);
    if (lines > 0)
        QVERIFY(read.join(u'\n').contains(QChar::ReplacementCharacter));
    // Written back, the file is whole UTF-8 that reads the same.
    QCOMPARE(AnsiText::splitLines(AnsiText::joinLines(read)), read);
}

// One text on the wire: Windows-1252 bytes where it fits, else UTF-8, and
// back. A Windows-1252 text whose bytes are valid UTF-8 stays itself where
// that UTF-8 would fit Windows-1252 too ("Ã©").
void TestAnsiText::wireText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // On the wire there is no mark and no line end, unlike the file rows.
    QTest::newRow("ascii") << QString("Answer/Ann/120/20/") << QByteArray("Answer/Ann/120/20/");
    QTest::newRow("windows-1252") << QString("Answer/M\u00fcller/5/5/") << QByteArray("Answer/M\xfcller/5/5/");
    QTest::newRow("windows-1252 that is valid UTF-8") << QString("\u00c3\u00a9t\u00c3\u00a9") << QByteArray("\xc3\xa9t\xc3\xa9");
    QTest::newRow("polish") << QString("Answer/\u0141ukasz/5/5/") << QByteArray("Answer/\xc5\x81ukasz/5/5/");
    QTest::newRow("cyrillic") << QString("\u041c\u0430\u0440\u0438\u044f") << QByteArray("\xd0\x9c\xd0\xb0\xd1\x80\xd0\xb8\xd1\x8f");
    QTest::newRow("turkish") << QString("Ay\u015fe") << QByteArray("Ay\xc5\x9f" "e");
    // ü alone fits Windows-1252 but ş does not, so the whole text, ü included, goes out as UTF-8.
    QTest::newRow("mixed: the whole text is UTF-8")
        << QString("StandsAnswerM\u00fcller/1/1/1/*Ay\u015fe/2/2/2/*done")
        << QByteArray("StandsAnswerM\xc3\xbcller/1/1/1/*Ay\xc5\x9f" "e/2/2/2/*done");
}

void TestAnsiText::wireText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(AnsiText::encode(text), bytes);
    QCOMPARE(AnsiText::decode(bytes), text);
    // Every row passes survivesWire, whichever encoding it took.
    QVERIFY(AnsiText::survivesWire(text));
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansitext.moc"
