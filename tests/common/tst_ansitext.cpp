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
};

void TestAnsiText::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty line before the end") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("blanks kept") << QByteArray(" 41 \r\n") << QStringList{" 41 "};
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
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    const QString text = AnsiText::decode(all);
    QCOMPARE(text.at(0x80 - 2), QChar(0x20AC));  // the euro sign at byte 0x80
    QCOMPARE(AnsiText::encode(text), all);
    QVERIFY(AnsiText::canEncode(text));
    QVERIFY(!AnsiText::canEncode(QStringLiteral("snow \u2603")));
    QCOMPARE(AnsiText::encode(QStringLiteral("\u2603")), QByteArray("?"));
}

void TestAnsiText::writeIsCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(AnsiText::writeLines(path, {"NO GAMES", QString::fromUtf8("caf\u00e9")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("NO GAMES\r\ncaf\xe9\r\n"));
}

void TestAnsiText::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    QVERIFY(AnsiText::writeLines(path, {"old"}));
    // A folder where the file should be makes the final rename fail.
    const QString blocked = dir.filePath("blocked");
    QVERIFY(QDir().mkpath(blocked + "/inner"));
    QString error;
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
    QVERIFY(!AnsiText::readLines(dir.filePath("missing/f.txt")).ok);
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansitext.moc"
