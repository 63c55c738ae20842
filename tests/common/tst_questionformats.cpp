/*
 * Checks the Aiken and GIFT question readers and writers against hand-written files. Each data row
 * gives raw bytes; parseBytes decodes them with QuestionImportText and hands the lines to the
 * format's parser, and checkRead compares the kept records, the skipped questions with their line
 * and reason, or the line of a fatal error. moodleRules also runs MoodleReader, a strict reader
 * separate from the program's own, to record where the two agree or differ. roundTrip writes
 * records in both formats and reads them back through both readers, checking that what a writer
 * leaves out is exactly what it names.
 */
#include "aikenformat.h"
#include "ansitext.h"
#include "giftformat.h"
#include "moodlereader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A record as "question|answer 1|...|answer 5".
QStringList flat(const QList<QuestionRecord> &records)
{
    // Each record becomes one string with the right answer first and unused answers as "*****", so
    // a failed QCOMPARE shows the whole record that differs.
    QStringList lines;
    for (const QuestionRecord &r : records)
        lines.append(QStringList{r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3], r.answers[4]}.join(u'|'));
    return lines;
}

// A skipped question as "line: reason".
QStringList skips(const QuestionImport &result)
{
    // The reason is turned into text through reasonText, so the expected rows built by skip below
    // match it character for character.
    QStringList lines;
    for (const QuestionImport::Skipped &s : result.skipped)
        lines.append(QStringLiteral("%1: %2").arg(s.line).arg(QuestionImport::reasonText(s.reason)));
    return lines;
}

// Same format as skips, so a data row can list expected skips by line and enum.
QString skip(int line, QuestionImport::Skip reason)
{
    return QStringLiteral("%1: %2").arg(line).arg(QuestionImport::reasonText(reason));
}

// A decode failure returns a QuestionImport carrying only error and errorLine, without calling the
// parser, so checkRead sees no records and no skips for that row.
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
    // Answer 0 is the right one; the rest are padded with "*****" up to five, and any answers past
    // the fifth are never read.
    QuestionRecord r;
    r.question = q;
    for (int a = 0; a < 5; ++a)
        r.answers[a] = a < answers.size() ? answers[a] : QStringLiteral("*****");
    return r;
}

// A record as a writer writes it: blanks around texts dropped, empty wrong
// answers left out.
QuestionRecord asWritten(const QuestionRecord &r)
{
    // Only the question and the right answer are trimmed here; the wrong answers come from
    // QuestionImportText::wrongAnswers, so the expected record drops whatever that drops, and
    // record() pads it back to five.
    return record(r.question.trimmed(), QStringList{r.answers[0].trimmed()} + QuestionImportText::wrongAnswers(r));
}

// A record as the strict reader lists what Moodle imports.
QString asMoodle(const QuestionRecord &r)
{
    // Unlike asWritten there is no padding, because MoodleReader lists only the answers present.
    return (QStringList{r.question.trimmed(), r.answers[0].trimmed()} + QuestionImportText::wrongAnswers(r)).join(u'|');
}

using Skip = QuestionImport::Skip;
using Reason = QuestionImportText::LeftOut::Reason;

}  // namespace

class TestQuestionFormats : public QObject
{
    Q_OBJECT

private slots:
    void aiken_data();
    void aiken();
    void gift_data();
    void gift();
    void moodleRules_data();
    void moodleRules();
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

// Columns shared by the Aiken, GIFT and moodleRules rows, so checkRead can fetch them for any of
// the three.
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
    // A nonzero errorLine means the whole file must be refused at that line.
    if (errorLine) {
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(result.errorLine, errorLine);
        // A bad file gives nothing, not the questions before the fault.
        QVERIFY(result.records.isEmpty() && result.skipped.isEmpty());
        return;
    }
    // The message carries the parser's line and error, so a row that should read shows why it did
    // not.
    QVERIFY2(result.ok, qPrintable(QStringLiteral("line %1: %2").arg(result.errorLine).arg(result.error)));
    QCOMPARE(flat(result.records), records);
    QCOMPARE(skips(result), skipped);
}

void TestQuestionFormats::aiken_data()
{
    readColumns();
    // The file names B, Paris, as right: the right answer moves to the front and the wrong ones
    // keep their file order, London then Rome.
    const QString capital = "What is the capital of France?|Paris|London|Rome|*****|*****";
    QTest::newRow("LF, blank lines between")
        << QByteArray("What is the capital of France?\nA. London\nB. Paris\nC. Rome\nANSWER: B\n\n\n"
                      "Two plus two?\nA) 4\nB) 5\nANSWER: A\n")
        << QStringList{capital, "Two plus two?|4|5|*****|*****|*****"} << QStringList{} << 0;
    // ANSWER accepts lower case, a lower-case letter and no blank after the colon; here C, 7, is
    // right, followed by 4, 6, 8 and 9.
    QTest::newRow("CR LF, no blank line, lower-case answer line, no final line end")
        << QByteArray("What is the capital of France?\r\nA. London\r\nB. Paris\r\nC. Rome\r\nanswer: b\r\n"
                      "Which is a prime?\r\nA. 4\r\nB. 6\r\nC. 7\r\nD. 8\r\nE. 9\r\nAnswer:C")
        << QStringList{capital, "Which is a prime?|7|4|6|8|9"} << QStringList{} << 0;
    QTest::newRow("question over two lines, blanks around")
        << QByteArray("  Which river\nflows through Paris?  \n A.  Seine \nB. Thames\nANSWER:  A  \n")
        << QStringList{"Which river flows through Paris?|Seine|Thames|*****|*****|*****"} << QStringList{} << 0;
    // The first line of a block is always the question, even when it looks like an answer label.
    QTest::newRow("a first line that looks like an answer is the question")
        << QByteArray("A. Lincoln was born in?\nA. 1809\nB. 1900\nANSWER: A\n")
        << QStringList{"A. Lincoln was born in?|1809|1900|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("six answers, two right, a control character, star: skipped and counted; pi kept")
        << QByteArray("Six?\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: A\n\n"
                      "Two right?\nA. a\nB. b\nC. c\nANSWER: A, C\n\n"
                      "\xCF\x80 is about?\nA. 3.14\nB. 2.72\nANSWER: A\n\n"
                      "Glob?\nA. *.txt\nB. a.*\nANSWER: B\n\n"
                      "Only one?\nA. yes\nANSWER: A\n\n"
                      "Kept?\nA. yes\nB. no\nANSWER: A\n\n"
                      "Bell\x07?\nA. a\nB. b\nANSWER: A\n")
        << QStringList{QString::fromUtf8("\u03c0 is about?|3.14|2.72|*****|*****|*****"), "Kept?|yes|no|*****|*****|*****"}
        << QStringList{skip(1, Skip::TooManyAnswers), skip(10, Skip::SeveralRight), skip(21, Skip::StarAtEnd),
                       skip(26, Skip::TooFewAnswers), skip(35, Skip::CharacterSet)}
        << 0;
    // The byte-order mark is dropped and the rest read as UTF-8.
    QTest::newRow("UTF-8 with byte-order mark, Windows-1252 letters kept")
        << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9 or th\xC3\xA9?\nA. \xE2\x82\xAC" "5\nB. \xC5\x92uf\nANSWER: A\n")
        << QStringList{QString::fromUtf8("Café or thé?|€5|Œuf|*****|*****|*****")} << QStringList{} << 0;
    // These bytes are not valid UTF-8, so the decoder takes them as Windows-1252.
    QTest::newRow("Windows-1252 file from an old editor")
        << QByteArray("Caf\xE9?\nA. \x80" "5\nB. no\nANSWER: A\n")
        << QStringList{QString::fromUtf8("Café?|€5|no|*****|*****|*****")} << QStringList{} << 0;
    // An empty file reads without error and gives nothing.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << 0;
    // Fatal errors are reported at the line where the fault is found: the ANSWER line, the stray
    // text, the early ANSWER, the repeated letter.
    QTest::newRow("ANSWER names no answer")
        << QByteArray("Q1?\nA. a\nB. b\nANSWER: D\n") << QStringList{} << QStringList{} << 4;
    QTest::newRow("text among the answers")
        << QByteArray("Q1?\nA. a\nmore text\nB. b\nANSWER: A\n") << QStringList{} << QStringList{} << 3;
    QTest::newRow("ANSWER before answers") << QByteArray("Q1?\nANSWER: A\n") << QStringList{} << QStringList{} << 2;
    QTest::newRow("letter twice") << QByteArray("Q1?\nA. a\nA. b\nANSWER: A\n") << QStringList{} << QStringList{} << 3;
    // The explicit length of 12 keeps the NUL byte: "Q1?\nA. a\n" is 9 bytes and the three control
    // bytes make 12, whereas a plain string literal would stop at the NUL.
    QTest::newRow("binary") << QByteArray("Q1?\nA. a\n\0\x01\x02", 12) << QStringList{} << QStringList{} << 3;
}

void TestQuestionFormats::aiken()
{
    checkRead(false);
}

void TestQuestionFormats::gift_data()
{
    readColumns();
    // Comments and ::names:: are dropped, feedback after # is dropped, and the right answer moves
    // first; the blank after ::Sum:: is trimmed from the question.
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
    // Every question that is not single-answer multiple choice is skipped as OtherType at its
    // first line, 1, 3 and so on up to 13, including plain text with no braces.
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
    // The category line is dropped, HTML tags stripped and entities decoded, general feedback
    // after #### dropped, and braces inside the text leave "_____" in their place.
    QTest::newRow("category, html, general feedback, missing word")
        << QByteArray("$CATEGORY: $course$/top/Geo//Maps\n\n"
                      "[html]<p>Is 1 &lt; 2 &amp;&#32;true?</p> {=<b>yes</b> ~no####<p>Easy.</p>}\n\n"
                      "[moodle]Moodle costs {~lots of money =nothing ~a small amount} to download.\n")
        << QStringList{"Is 1 < 2 & true?|yes|no|*****|*****|*****",
                       "Moodle costs _____ to download.|nothing|lots of money|a small amount|*****|*****"}
        << QStringList{} << 0;
    // A category line with no blank line around it still separates the questions.
    QTest::newRow("category right after a question")
        << QByteArray("Q1? {=a ~b}\n$CATEGORY: Other\nQ2? {=c ~d}\n")
        << QStringList{"Q1?|a|b|*****|*****|*****", "Q2?|c|d|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("blank line inside the braces does not end the question")
        << QByteArray("Q? {\n=a\n\n~b\n}\n") << QStringList{"Q?|a|b|*****|*****|*****"} << QStringList{} << 0;
    QTest::newRow("brace never closed") << QByteArray("Q1? {=a ~b}\n\nQ2? {=a\n~b\n\nQ3?\n") << QStringList{}
                                        << QStringList{} << 3;
    QTest::newRow("closing brace without opening") << QByteArray("Q1? =a ~b}\n") << QStringList{} << QStringList{}
                                                   << 1;
}

void TestQuestionFormats::gift()
{
    checkRead(true);
}

// Each case a rule of Moodle's readers: the snippet, what Moodle makes of it
// (as the strict reader tells it; "refused" when Moodle stops the import)
// and what Tessarin must take. Where the two differ on purpose, the row says why.
void TestQuestionFormats::moodleRules_data()
{
    // isGift comes before the shared columns, and the lambda writes its values in that same column
    // order.
    QTest::addColumn<bool>("isGift");
    readColumns();
    QTest::addColumn<QStringList>("moodle");
    const QStringList refused{"refused"};
    auto row = [](const char *name, bool gift, const QByteArray &bytes, const QStringList &records,
                  const QStringList &skipped, int errorLine, const QStringList &moodle) {
        QTest::newRow(name) << gift << bytes << records << skipped << errorLine << moodle;
    };

    // A label with no blank after it is still a label, for both readers.
    row("Aiken: no blank after the label", false, "Capital of France?\nA)Paris\nB.London\nANSWER: A\n",
        {"Capital of France?|Paris|London|*****|*****|*****"}, {}, 0, {"Capital of France?|Paris|London"});
    row("Aiken: ANSWER takes its first letter", false,
        "Two plus two?\nA) 3\nB) 4\nANSWER: B.\n\nThree plus one?\nA) 4\nB) 5\nANSWER: A) 4\n",
        {"Two plus two?|4|3|*****|*****|*****", "Three plus one?|4|5|*****|*****|*****"}, {}, 0,
        {"Two plus two?|4|3", "Three plus one?|4|5"});
    // The unfinished question is skipped at its first line, 6, and the file before it is kept.
    row("Aiken: an unfinished last question is dropped", false, "Q1?\nA. a\nB. b\nANSWER: A\n\nQ2?\nA. c\nB. d\n",
        {"Q1?|a|b|*****|*****|*****"}, {skip(6, Skip::Unfinished)}, 0, {"Q1?|a|b"});
    row("Aiken: a line of one character is passed over", false, "Q?\nA. a\n-\nB. b\nANSWER: B\n",
        {"Q?|b|a|*****|*****|*****"}, {}, 0, {"Q?|b|a"});
    // The one-character rule of the row above counts bytes: this one letter takes two bytes, so
    // its line is kept as the question.
    row("Aiken: a single letter of two bytes is a line", false, "\xC3\x89\nA. e\nB. f\nANSWER: A\n",
        {QString::fromUtf8("É|e|f|*****|*****|*****")}, {}, 0, {QString::fromUtf8("É|e|f")});
    // Moodle takes "A" alone; Tessarin does not guess which of the two is meant.
    row("Aiken: several letters are several right answers", false, "Q?\nA. a\nB. b\nC. c\nANSWER: A, C\n", {},
        {skip(1, Skip::SeveralRight)}, 0, {"Q?|a|b|c"});
    // Where Moodle stops, Tessarin reads what is plainly meant.
    row("Aiken: a lower-case answer line ends the question", false, "Q?\nA. a\nB. b\nanswer: b\n",
        {"Q?|b|a|*****|*****|*****"}, {}, 0, refused);
    row("Aiken: a question that begins like an answer", false, "U.S. capital?\nA. Washington\nB. Boston\nANSWER: A\n",
        {"U.S. capital?|Washington|Boston|*****|*****|*****"}, {}, 0, refused);
    row("Aiken: an unfinished question before another", false, "Q1?\nA. a\nB. b\nQ2?\nA. c\nB. d\nANSWER: A\n", {},
        {}, 4, refused);

    // The program's reader strips each answer's own marker; the strict reader's strings start with
    // the question's format and keep the answers' markers, except that the [moodle] one does not
    // appear.
    row("GIFT: each answer's own format marker", true,
        "Colour? {=[plain]blue ~[markdown]**red** ~[html]<i>green</i> ~[moodle]grey}\n",
        {"Colour?|blue|red|green|grey|*****"}, {}, 0,
        {"[moodle]Colour?|[plain]blue|[markdown]**red**|[html]<i>green</i>|grey"});
    row("GIFT: a marker in capitals is text", true, "Tag? {=[HTML] x ~y}\n", {"Tag?|[HTML] x|y|*****|*****|*****"}, {},
        0, {"[moodle]Tag?|[HTML] x|y"});
    // The program's reader reduces Markdown to its text, a link to its words and backticks to
    // nothing, while the strict reader keeps the raw text.
    row("GIFT: Markdown question", true, "[markdown]Is **this** _bold_? {=yes `no` ~[link](http://x) ~2 * 3}\n",
        {"Is this bold?|yes no|link|2 * 3|*****|*****"}, {}, 0,
        {"[markdown]Is **this** _bold_?|yes `no`|[link](http://x)|2 * 3"});
    row("GIFT: HTML without a marker is Moodle's default format", true,
        "Is 1 < 2 <b>really</b>?<br>Say. {=yes ~no &amp; never}\n\n<img src=\"x.png\"> Who is this? {=a ~b}\n",
        {"Is 1 < 2 really? Say.|yes|no & never|*****|*****|*****"}, {skip(3, Skip::Picture)}, 0,
        {"[moodle]Is 1 < 2 <b>really</b>?<br>Say.|yes|no &amp; never", "[moodle]<img src=\"x.png\"> Who is this?|a|b"});
    row("GIFT: a name never closed is dropped alone", true, "::Q1 What? {=a ~b}\n", {"Q1 What?|a|b|*****|*****|*****"},
        {}, 0, {"[moodle]Q1 What?|a|b"});
    // The strict reader reports the question's type instead of its text when it is not
    // single-answer multiple choice.
    row("GIFT: short answer without = is skipped, not refused", true,
        "Who wrote Hamlet? {Shakespeare}\n\nKept? {=yes ~no}\n", {"Kept?|yes|no|*****|*****|*****"},
        {skip(1, Skip::OtherType)}, 0, {"shortanswer", "[moodle]Kept?|yes|no"});
    row("GIFT: -> in a multiple-choice answer", true, "Arrow? {~a->b =c ~d}\n", {"Arrow?|c|a->b|d|*****|*****"}, {}, 0,
        {"[moodle]Arrow?|c|a->b|d"});
    // Text inside the braces before the first = or ~ counts as a wrong answer.
    row("GIFT: text before the first answer is a wrong answer", true, "Q? {maybe =a ~b}\n",
        {"Q?|a|maybe|b|*****|*****"}, {}, 0, {"[moodle]Q?|a|maybe|b"});
    row("GIFT: general feedback after the last ####", true, "Q? {=a ~b####one####two}\n",
        {"Q?|a|b|*****|*****|*****"}, {}, 0, {"[moodle]Q?|a|b"});
    row("GIFT: an empty answer is left out", true, "Q? {=a ~ ~b}\n", {"Q?|a|b|*****|*****|*****"}, {}, 0,
        {"[moodle]Q?|a|b"});
    // All-tilde answers are one right answer only when their weights pick one out; with no weights
    // R? is skipped, though the strict reader calls both of them multichoice-multi.
    row("GIFT: no = makes answers that may all be ticked", true, "Q? {~%100%a ~%0%b}\n\nR? {~a ~b}\n",
        {"Q?|a|b|*****|*****|*****"}, {skip(3, Skip::OtherType)}, 0, {"multichoice-multi", "multichoice-multi"});
    // Moodle keeps the second list in the text; Tessarin would show it raw.
    row("GIFT: answers in two places", true, "a {=x ~y} b {=z ~w}\n", {}, {skip(1, Skip::SeveralLists)}, 0,
        {"[moodle]a  b {=z ~w}|x|y"});
    row("GIFT: a brace never closed stops the file", true, "Q? {=a ~b\n\nR? {=c ~d}\n", {}, {}, 3, refused);
}

// The strict reader's result is checked first; the same row is then read again through the
// program's reader by checkRead.
void TestQuestionFormats::moodleRules()
{
    QFETCH(bool, isGift);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, moodle);
    const MoodleReader::Result strict = isGift ? MoodleReader::gift(bytes) : MoodleReader::aiken(bytes);
    // A refused import is mapped to the single string "refused" so the data rows can say so
    // without an error text.
    QCOMPARE(strict.ok ? strict.questions : QStringList{"refused"}, moodle);
    checkRead(isGift);
}

void TestQuestionFormats::roundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<QuestionRecord>>("records");
    // The questions (1-based) each writer leaves out, with the reason.
    QTest::addColumn<QStringList>("aikenLeft");
    QTest::addColumn<QStringList>("giftLeft");
    // Same format as roundTrip builds from the writer's list, so the expected strings compare
    // directly.
    auto left = [](int question, Reason reason) {
        return QStringLiteral("%1: %2").arg(question).arg(QuestionImportText::LeftOut::reasonText(reason));
    };
    // The second record fills all five answer slots, so nothing is padded.
    QTest::newRow("plain") << "GEOGRAPHY"
                           << QList<QuestionRecord>{record("What is the capital of France?", {"Paris", "London", "Rome"}),
                                                    record("Two plus two?", {"4", "5", "3", "22", "44"})}
                           << QStringList{} << QStringList{};
    // Each text carries characters that GIFT or Aiken give a meaning to, and must come back
    // unchanged.
    QTest::newRow("special characters") << QString::fromUtf8("Maths: 1/2 & more")
        << QList<QuestionRecord>{
               record("Is 1 = 1 {really}: a ~ b # c \\ d?", {"It~s \"true\"", "No: 1=2", "#3"}),
               record(QString::fromUtf8("Renée's café, “quoted” – €5?"), {QString::fromUtf8("Œuvre"), "<b>bold</b>", "a, b"}),
               record("// not a comment, $CATEGORY: none", {"ANSWER: A", "B. two", "~tilde"}),
               record("[html] stays text", {"%100%", "=x", "{y}", "%50% off"}),
               record("Which arrow?", {"a->b", "b<-a", "->"})}
        << QStringList{} << QStringList{};
    // Aiken has no escape: a text that Moodle takes for another line is left
    // out. An answer has its own label, so it may look like anything.
    QTest::newRow("texts Moodle takes for other lines")
        << "T"
        << QList<QuestionRecord>{record("U.S. capital?", {"Washington", "New York"}),
                                 record("I) Which Roman numeral is four?", {"IV", "VI"}),
                                 record("ANSWER: which?", {"a", "b"}),
                                 record("Answer: which is it?", {"this", "that"}),
                                 record("?", {"yes", "no"}),
                                 record("a) a small letter is no label", {"x", "y"}),
                                 record("Answers like lines?", {"A. Lincoln", "ANSWER: B", "B) two", "U.S."}),
                                 record("Only right?", {"yes"}),
                                 record("  Blank wrong answers  ", {" yes ", "   ", "*****", "no"}),
                                 record(QString::fromUtf8("É"), {"e", "f"}),
                                 record("Markers?", {"[html]<b>x</b>", "[plain] text", "[markdown]**red**", "[not one]"})}
        << QStringList{left(1, Reason::LikeChoice), left(2, Reason::LikeChoice), left(3, Reason::LikeAnswerLine),
                       left(5, Reason::TooShort), left(8, Reason::NoWrongAnswer)}
        << QStringList{left(8, Reason::NoWrongAnswer)};
}

// Every file written reads back whole through Tessarin's reader and through
// the strict reader that follows Moodle's rules; what a writer cannot hold is
// left out and named.
void TestQuestionFormats::roundTrip()
{
    QFETCH(QString, title);
    QFETCH(QList<QuestionRecord>, records);
    QFETCH(QStringList, aikenLeft);
    QFETCH(QStringList, giftLeft);
    QTemporaryDir dir;
    // The same records go through both writers, each to its own file in one temporary folder.
    for (const bool gift : {false, true}) {
        const QString path = dir.filePath(gift ? "questions.gift.txt" : "questions.aiken.txt");
        QString error;
        QList<QuestionImportText::LeftOut> left;
        // Aiken has no title line, so only the GIFT writer is given one.
        QVERIFY(gift ? GiftFormat::write(path, title, records, &error, &left)
                     : AikenFormat::write(path, records, &error, &left));
        QStringList leftText;
        QList<QuestionRecord> kept;
        QStringList keptByMoodle;
        // Each record whose 1-based number appears in the writer's list is expected to be missing
        // from the file; every other record is expected back in order.
        for (qsizetype r = 0; r < records.size(); ++r) {
            const auto out = std::find_if(left.cbegin(), left.cend(), [r](const auto &l) { return l.question == r + 1; });
            if (out != left.cend()) {
                leftText.append(QStringLiteral("%1: %2").arg(out->question).arg(QuestionImportText::LeftOut::reasonText(out->reason)));
                continue;
            }
            kept.append(asWritten(records[r]));
            keptByMoodle.append(asMoodle(records[r]));
        }
        QCOMPARE(leftText, gift ? giftLeft : aikenLeft);
        // Every listed question has been matched above, so a size mismatch means an entry for a
        // number past the records or a second entry for one question.
        QCOMPARE(left.size(), leftText.size());

        const QuestionImport back = gift ? GiftFormat::read(path) : AikenFormat::read(path);
        QVERIFY2(back.ok, qPrintable(QStringLiteral("line %1: %2").arg(back.errorLine).arg(back.error)));
        QCOMPARE(flat(back.records), flat(kept));
        // Whatever a writer kept must read back with no skips at all.
        QVERIFY(back.skipped.isEmpty());
        // With no title in an Aiken file, the title read back is the file name with its last
        // suffix dropped: questions.aiken.txt gives questions.aiken.
        QCOMPARE(back.title, gift ? title : QStringLiteral("questions.aiken"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The strict reader gets the file's raw bytes, independent of the decoding the program's
        // reader uses.
        const MoodleReader::Result moodle = gift ? MoodleReader::gift(file.readAll()) : MoodleReader::aiken(file.readAll());
        QVERIFY2(moodle.ok, qPrintable(moodle.error));
        QCOMPARE(moodle.questions, keptByMoodle);
    }
}

void TestQuestionFormats::writersLeaveOutWhatCannotBeRead()
{
    const QList<QuestionRecord> records{record("Only right?", {"yes"}), record("Fine?", {"yes", "*****", "no"}),
                                        record("Answer: which is it?", {"[html]<b>x</b>", "that"})};
    QList<QuestionImportText::LeftOut> left;
    const QList<QuestionImportText::LeftOut> onlyFirst{{1, Reason::NoWrongAnswer}};
    // The "*****" placeholder is not written, so "no" becomes answer B, and the right answer is
    // always written first as A.
    QCOMPARE(AikenFormat::toLines(records, &left),
             (QStringList{"Fine?", "A. yes", "B. no", "ANSWER: A", "", "Answer: which is it?", "A. [html]<b>x</b>",
                          "B. that", "ANSWER: A", ""}));
    QCOMPARE(left, onlyFirst);
    // GIFT marks the question [plain] and escapes its colon, and an answer that begins like a
    // marker gets [plain] in front so it stays text.
    QCOMPARE(GiftFormat::toLines(QString(), records, &left),
             (QStringList{"[plain]Fine? {", "\t=yes", "\t~no", "}", "", "[plain]Answer\\: which is it? {",
                          "\t=[plain][html]<b>x</b>", "\t~that", "}", ""}));
    // left is the same list filled by the Aiken call; it still holds one entry, so toLines
    // replaces its contents rather than appending.
    QCOMPARE(left, onlyFirst);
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
    // Writing into a folder that does not exist fails with a message.
    QVERIFY(!AikenFormat::write(dir.filePath("no/such/folder.txt"), {record("Q?", {"a", "b"})}, &error));
    QVERIFY(!error.isEmpty());
}

void TestQuestionFormats::guessFormat_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("gift");
    QTest::newRow("aiken") << QStringList{"Q?", "A. a", "B. b", "ANSWER: A"} << false;
    // Braces inside a comment line are not enough on their own; this row also has a real GIFT
    // question.
    QTest::newRow("gift") << QStringList{"// {comment}", "Q? {", "=a", "~b", "}"} << true;
    QTest::newRow("gift category only") << QStringList{"$CATEGORY: x"} << true;
    // With nothing to go on, the guess is Aiken.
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
