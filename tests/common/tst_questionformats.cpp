#include "aikenformat.h"
#include "ansitext.h"
#include "giftformat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A record as "question|answer 1|...|answer 5".
QStringList flat(const QList<QuestionRecord> &records)
{
    QStringList lines;
    for (const QuestionRecord &r : records)
        lines.append(QStringList{r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3], r.answers[4]}.join(u'|'));
    return lines;
}

// A skipped question as "line: reason".
QStringList skips(const QuestionImport &result)
{
    QStringList lines;
    for (const QuestionImport::Skipped &s : result.skipped)
        lines.append(QStringLiteral("%1: %2").arg(s.line).arg(QuestionImport::reasonText(s.reason)));
    return lines;
}

QString skip(int line, QuestionImport::Skip reason)
{
    return QStringLiteral("%1: %2").arg(line).arg(QuestionImport::reasonText(reason));
}

QuestionImport parseBytes(const QByteArray &bytes, bool gift)
{
    const QuestionImportText::Decoded text = QuestionImportText::decode(bytes);
    if (!text.ok) {
        QuestionImport failed;
        failed.error = text.error;
        failed.errorLine = text.badLine;
        return failed;
    }
    return gift ? GiftFormat::parse(text.lines, "file") : AikenFormat::parse(text.lines, "file");
}

QuestionRecord record(const QString &q, const QStringList &answers)
{
    QuestionRecord r;
    r.question = q;
    for (int a = 0; a < 5; ++a)
        r.answers[a] = a < answers.size() ? answers[a] : QStringLiteral("*****");
    return r;
}

using Skip = QuestionImport::Skip;

}  // namespace

class TestQuestionFormats : public QObject
{
    Q_OBJECT

private slots:
    void aiken_data();
    void aiken();
    void gift_data();
    void gift();
    void roundTrip_data();
    void roundTrip();
    void writersLeaveOutWhatCannotBeRead();
    void unreadableFile();
    void guessFormat_data();
    void guessFormat();

private:
    void readColumns();
    void checkRead(bool gift);
};

void TestQuestionFormats::readColumns()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<int>("errorLine");  // 0: the file is read
}

void TestQuestionFormats::checkRead(bool gift)
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QFETCH(QStringList, skipped);
    QFETCH(int, errorLine);
    const QuestionImport result = parseBytes(bytes, gift);
    if (errorLine) {
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(result.errorLine, errorLine);
        // A bad file gives nothing, not the questions before the fault.
        QVERIFY(result.records.isEmpty() && result.skipped.isEmpty());
        return;
    }
    QVERIFY2(result.ok, qPrintable(QStringLiteral("line %1: %2").arg(result.errorLine).arg(result.error)));
    QCOMPARE(flat(result.records), records);
    QCOMPARE(skips(result), skipped);
}

void TestQuestionFormats::aiken_data()
{
    readColumns();
    const QString capital = "What is the capital of France?|Paris|London|Rome|*****|*****";
    QTest::newRow("LF, blank lines between")
        << QByteArray("What is the capital of France?\nA. London\nB. Paris\nC. Rome\nANSWER: B\n\n\n"
                      "Two plus two?\nA) 4\nB) 5\nANSWER: A\n")
        << QStringList{capital, "Two plus two?|4|5|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("CR LF, no blank line, lower-case answer line, no final line end")
        << QByteArray("What is the capital of France?\r\nA. London\r\nB. Paris\r\nC. Rome\r\nanswer: b\r\n"
                      "Which is a prime?\r\nA. 4\r\nB. 6\r\nC. 7\r\nD. 8\r\nE. 9\r\nAnswer:C")
        << QStringList{capital, "Which is a prime?|7|4|6|8|9"} << QStringList{} << 0;
    QTest::newRow("question over two lines, blanks around")
        << QByteArray("  Which river\nflows through Paris?  \n A.  Seine \nB. Thames\nANSWER:  A  \n")
        << QStringList{"Which river flows through Paris?|Seine|Thames|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("a first line that looks like an answer is the question")
        << QByteArray("A. Lincoln was born in?\nA. 1809\nB. 1900\nANSWER: A\n")
        << QStringList{"A. Lincoln was born in?|1809|1900|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("six answers, two right, characters, star: skipped and counted")
        << QByteArray("Six?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: A\n\n"
                      "Two right?\nA. a\nB. b\nC. c\nANSWER: A, C\n\n"
                      "\xCF\x80 is about?\nA. 3.14\nB. 2.72\nANSWER: A\n\n"
                      "Glob?\nA. *.txt\nB. a.*\nANSWER: B\n\n"
                      "Only one?\nA. yes\nANSWER: A\n\n"
                      "Kept?\nA. yes\nB. no\nANSWER: A\n")
        << QStringList{"Kept?|yes|no|*****|*****|*****"}
        << QStringList{skip(1, Skip::TooManyAnswers), skip(10, Skip::SeveralRight), skip(16, Skip::CharacterSet),
                       skip(21, Skip::StarAtEnd), skip(26, Skip::TooFewAnswers)}
        << 0;
    QTest::newRow("UTF-8 with byte-order mark, Windows-1252 letters kept")
        << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9 or th\xC3\xA9?\nA. \xE2\x82\xAC" "5\nB. \xC5\x92uf\nANSWER: A\n")
        << QStringList{QString::fromUtf8("Café or thé?|€5|Œuf|*****|*****|*****")} << QStringList{} << 0;
    QTest::newRow("Windows-1252 file from an old editor")
        << QByteArray("Caf\xE9?\nA. \x80" "5\nB. no\nANSWER: A\n")
        << QStringList{QString::fromUtf8("Café?|€5|no|*****|*****|*****")} << QStringList{} << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << 0;
    QTest::newRow("no ANSWER line at the end")
        << QByteArray("Q1?\nA. a\nB. b\nANSWER: A\n\nQ2?\nA. a\nB. b\n") << QStringList{} << QStringList{} << 6;
    QTest::newRow("ANSWER names no answer")
        << QByteArray("Q1?\nA. a\nB. b\nANSWER: D\n") << QStringList{} << QStringList{} << 4;
    QTest::newRow("text among the answers")
        << QByteArray("Q1?\nA. a\nmore text\nB. b\nANSWER: A\n") << QStringList{} << QStringList{} << 3;
    QTest::newRow("ANSWER before answers") << QByteArray("Q1?\nANSWER: A\n") << QStringList{} << QStringList{} << 2;
    QTest::newRow("letter twice") << QByteArray("Q1?\nA. a\nA. b\nANSWER: A\n") << QStringList{} << QStringList{} << 3;
    QTest::newRow("binary") << QByteArray("Q1?\nA. a\n\0\x01\x02", 12) << QStringList{} << QStringList{} << 3;
}

void TestQuestionFormats::aiken()
{
    checkRead(false);
}

void TestQuestionFormats::gift_data()
{
    readColumns();
    QTest::newRow("names, comments, feedback, CR LF")
        << QByteArray("// question: 1 name: capital\r\n::Capital::What is the capital of France? {\r\n"
                      "\t~London#No, that is England.\r\n\t=Paris#Right!\r\n\t~Rome\r\n}\r\n\r\n"
                      "// a comment between\r\n\r\n::Sum:: Two plus two? {=4 ~5 ~22}\r\n")
        << QStringList{"What is the capital of France?|Paris|London|Rome|*****|*****",
                       "Two plus two?|4|5|22|*****|*****"}
        << QStringList{} << 0;
    QTest::newRow("escapes")
        << QByteArray("Is 1 \\= 1 \\{really\\}\\: a \\~ b \\# c \\\\ d? {=It\\~s \\\"true\\\" ~No\\: 1\\=2}\n")
        << QStringList{"Is 1 = 1 {really}: a ~ b # c \\ d?|It~s \\\"true\\\"|No: 1=2|*****|*****|*****"}
        << QStringList{} << 0;
    QTest::newRow("true/false, short answer, matching, numerical, essay, description: skipped")
        << QByteArray("The sun is a star. {T}\n\n"
                      "The moon is a planet.{FALSE#It is a satellite.}\n\n"
                      "Who wrote Hamlet? {=Shakespeare =William Shakespeare}\n\n"
                      "Match. {=cat -> meow =dog -> woof =cow -> moo}\n\n"
                      "Pi to two places? {#3.14:0.005}\n\n"
                      "Write an essay. {}\n\n"
                      "Just some text about the next part.\n\n"
                      "Kept? {=yes ~no}\n")
        << QStringList{"Kept?|yes|no|*****|*****|*****"}
        << QStringList{skip(1, Skip::OtherType), skip(3, Skip::OtherType), skip(5, Skip::OtherType),
                       skip(7, Skip::OtherType), skip(9, Skip::OtherType), skip(11, Skip::OtherType),
                       skip(13, Skip::OtherType)}
        << 0;
    QTest::newRow("weights: full credit is right, none wrong, partial skipped")
        << QByteArray("Which? {~%100%right ~%-50%wrong ~%0%also wrong}\n\n"
                      "Partial? {~%50%half ~%50%other half ~%-100%wrong}\n\n"
                      "Too many? {=a ~b ~c ~d ~e ~f}\n")
        << QStringList{"Which?|right|wrong|also wrong|*****|*****"}
        << QStringList{skip(3, Skip::SeveralRight), skip(5, Skip::TooManyAnswers)} << 0;
    QTest::newRow("category, html, general feedback, missing word")
        << QByteArray("$CATEGORY: $course$/top/Geo//Maps\n\n"
                      "[html]<p>Is 1 &lt; 2 &amp;&#32;true?</p> {=<b>yes</b> ~no####<p>Easy.</p>}\n\n"
                      "[moodle]Moodle costs {~lots of money =nothing ~a small amount} to download.\n")
        << QStringList{"Is 1 < 2 & true?|yes|no|*****|*****|*****",
                       "Moodle costs _____ to download.|nothing|lots of money|a small amount|*****|*****"}
        << QStringList{} << 0;
    QTest::newRow("category right after a question")
        << QByteArray("Q1? {=a ~b}\n$CATEGORY: Other\nQ2? {=c ~d}\n")
        << QStringList{"Q1?|a|b|*****|*****|*****", "Q2?|c|d|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("blank line inside the braces does not end the question")
        << QByteArray("Q? {\n=a\n\n~b\n}\n") << QStringList{"Q?|a|b|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("brace never closed") << QByteArray("Q1? {=a ~b}\n\nQ2? {=a\n~b\n\nQ3?\n") << QStringList{}
                                        << QStringList{} << 3;
    QTest::newRow("closing brace without opening") << QByteArray("Q1? =a ~b}\n") << QStringList{} << QStringList{}
                                                   << 1;
    QTest::newRow("answers without = or ~") << QByteArray("Q1? {=a ~b}\n\nQ2? {\nmaybe =a ~b}\n") << QStringList{}
                                            << QStringList{} << 3;
    QTest::newRow("name not closed") << QByteArray("::Q1 What? {=a ~b}\n") << QStringList{} << QStringList{} << 1;
}

void TestQuestionFormats::gift()
{
    checkRead(true);
}

void TestQuestionFormats::roundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<QuestionRecord>>("records");
    QTest::newRow("plain") << "GEOGRAPHY"
                           << QList<QuestionRecord>{record("What is the capital of France?", {"Paris", "London", "Rome"}),
                                                    record("Two plus two?", {"4", "5", "3", "22", "44"})};
    QTest::newRow("special characters") << QString::fromUtf8("Maths: 1/2 & more")
        << QList<QuestionRecord>{
               record("Is 1 = 1 {really}: a ~ b # c \\ d?", {"It~s \"true\"", "No: 1=2", "#3"}),
               record(QString::fromUtf8("Renée's café, “quoted” – €5?"), {QString::fromUtf8("Œuvre"), "<b>bold</b>", "a, b"}),
               record("A. Lincoln: // not a comment", {"ANSWER: A", "B. two", "~tilde"}),
               record("[html] stays text", {"%100%", "=x", "{y}", "%50% off"})};
}

void TestQuestionFormats::roundTrip()
{
    QFETCH(QString, title);
    QFETCH(QList<QuestionRecord>, records);
    QTemporaryDir dir;
    for (const bool gift : {false, true}) {
        const QString path = dir.filePath(gift ? "questions.gift.txt" : "questions.aiken.txt");
        QString error;
        int left = -1;
        QVERIFY(gift ? GiftFormat::write(path, title, records, &error, &left)
                     : AikenFormat::write(path, title, records, &error, &left));
        QCOMPARE(left, 0);
        const QuestionImport back = gift ? GiftFormat::read(path) : AikenFormat::read(path);
        QVERIFY2(back.ok, qPrintable(QStringLiteral("line %1: %2").arg(back.errorLine).arg(back.error)));
        QCOMPARE(flat(back.records), flat(records));
        QVERIFY(back.skipped.isEmpty());
        QCOMPARE(back.title, gift ? title : QStringLiteral("questions.aiken"));
    }
}

void TestQuestionFormats::writersLeaveOutWhatCannotBeRead()
{
    const QList<QuestionRecord> records{record("Only right?", {"yes"}), record("Fine?", {"yes", "*****", "no"}),
                                        record("Answer: which is it?", {"this", "that"})};
    int left = -1;
    // Aiken would read a question that begins "Answer:" as the ANSWER line.
    QCOMPARE(AikenFormat::toLines(records, &left),
             (QStringList{"Fine?", "A. yes", "B. no", "ANSWER: A", ""}));
    QCOMPARE(left, 2);
    QCOMPARE(GiftFormat::toLines(QString(), records, &left),
             (QStringList{"[plain]Fine? {", "\t=yes", "\t~no", "}", "", "[plain]Answer\\: which is it? {", "\t=this",
                          "\t~that", "}", ""}));
    QCOMPARE(left, 1);
}

void TestQuestionFormats::unreadableFile()
{
    QTemporaryDir dir;
    for (const bool gift : {false, true}) {
        const QuestionImport missing = gift ? GiftFormat::read(dir.filePath("none.txt")) : AikenFormat::read(dir.filePath("none.txt"));
        QVERIFY(!missing.ok);
        QVERIFY(!missing.error.isEmpty());
        QCOMPARE(missing.errorLine, 0);
    }
    QString error;
    QVERIFY(!AikenFormat::write(dir.filePath("no/such/folder.txt"), "T", {record("Q?", {"a", "b"})}, &error));
    QVERIFY(!error.isEmpty());
}

void TestQuestionFormats::guessFormat_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("gift");
    QTest::newRow("aiken") << QStringList{"Q?", "A. a", "B. b", "ANSWER: A"} << false;
    QTest::newRow("gift") << QStringList{"// {comment}", "Q? {", "=a", "~b", "}"} << true;
    QTest::newRow("gift category only") << QStringList{"$CATEGORY: x"} << true;
    QTest::newRow("empty") << QStringList{} << false;
}

void TestQuestionFormats::guessFormat()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, gift);
    QCOMPARE(QuestionImportText::guessFormat(lines) == QuestionImportText::Format::Gift, gift);
}

QTEST_MAIN(TestQuestionFormats)
#include "tst_questionformats.moc"
