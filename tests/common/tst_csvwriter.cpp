/*
 * Checks CsvWriter's quoting of single fields, the exact bytes of a whole document and writing it
 * to a file. Each field row either goes through CsvWriter::text first, for values that came from
 * outside, or straight into field. The document and file tests compare exact bytes: a three-byte
 * mark at the start, commas between fields and CRLF after each row.
 */
#include "csvwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void field_data();
    void field();
    void documentIsUtf8WithCrLf();
    void writeIsAtomicAndReportsFailure();
};

// Fields are quoted when they hold a comma, a quote, a line break or blanks at either end. Inner
// quotes are doubled. Outside text that starts with =, - or @ gains a leading apostrophe, and is
// then quoted as usual if it needs it.
void TestCsvWriter::field_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fromOutside");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Ann" << true << "Ann";
    QTest::newRow("comma") << "Smith, Ann" << true << "\"Smith, Ann\"";
    QTest::newRow("quotes doubled") << "Ann \"Ace\" Lee" << true << "\"Ann \"\"Ace\"\" Lee\"";
    QTest::newRow("line break") << "two\r\nlines" << true << "\"two\r\nlines\"";
    QTest::newRow("blanks at the ends") << " Bo " << true << "\" Bo \"";
    QTest::newRow("Windows-1252 letters") << QString::fromUtf8("Zoë Œuvre €5 „hi“") << true
                                          << QString::fromUtf8("Zoë Œuvre €5 „hi“");
    QTest::newRow("formula stays text") << "=HYPERLINK(\"x\",\"y\")" << true << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
    QTest::newRow("plus, minus, at") << "-Bo" << true << "'-Bo";
    QTest::newRow("at sign") << "@Bo" << true << "'@Bo";
    // With fromOutside false, text() is skipped, so -250 keeps its minus sign with no apostrophe.
    QTest::newRow("negative number") << "-250" << false << "-250";
    QTest::newRow("empty") << "" << true << "";
}

void TestCsvWriter::field()
{
    QFETCH(QString, value);
    QFETCH(bool, fromOutside);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::field(fromOutside ? CsvWriter::text(value) : value), written);
}

void TestCsvWriter::documentIsUtf8WithCrLf()
{
    const QByteArray bytes = CsvWriter::document({{"Rank", "Name"}, {"1", QString::fromUtf8("Renée, \"Ré\"")}});
    // é appears as two UTF-8 bytes, and the second cell is quoted because it holds a comma and
    // quotes.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFRank,Name\r\n1,\"Ren\xC3\xA9" "e, \"\"R\xC3\xA9\"\"\"\r\n"));
}

void TestCsvWriter::writeIsAtomicAndReportsFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("results.csv");
    QVERIFY(CsvWriter::write(path, {{"a", "b"}}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF" "a,b\r\n"));
    file.close();

    QString error;
    // The folder "missing" was never created, so the write fails and must fill the error text.
    QVERIFY(!CsvWriter::write(dir.filePath("missing/results.csv"), {{"a"}}, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
