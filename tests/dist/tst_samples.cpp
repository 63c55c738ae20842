#include "ansitext.h"
#include "gameslot.h"
#include "paths.h"
#include "questionfile.h"
#include "testfiles.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The distribution's question files and slot files, as they are installed.
namespace {

const QString distDir = QStringLiteral(TESSARIN_DIST_DIR);

// Sample files kept in the layout without picture lines; the installation
// gives them a date before March 2006.
const QSet<QString> oldLayoutFiles = {QStringLiteral("oldhistory.que")};

// The Polish sample holds every letter of Polish beyond Latin; the maths
// sample the signs a maths teacher writes.
const QHash<QString, QString> samplesCharacters = {
    {QStringLiteral("polski.que"), QStringLiteral("\u0105\u0107\u0119\u0142\u0144\u00f3\u015b\u017a\u017c\u0104\u0106\u0118\u0141\u0143\u00d3\u015a\u0179\u017b")},
    {QStringLiteral("mathsymbols.que"), QStringLiteral("\u03c0\u221a\u2264\u2265\u2260\u221e\u0394")},
};

const QStringList slotFileNames = {QStringLiteral("game.txt"), QStringLiteral("topic.txt"),
                                   QStringLiteral("general.txt"), QStringLiteral("time.txt"),
                                   QStringLiteral("speed.txt")};

// Accented letters in Windows-1252 are almost never valid UTF-8; a file that
// holds such bytes and still decodes as UTF-8 was saved in the wrong encoding.
bool isUtf8WithNonAscii(const QByteArray &bytes)
{
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

}  // namespace

class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void questionFile_data();
    void questionFile();
    void slotFilesAreFree_data();
    void slotFilesAreFree();
};

void TestSamples::questionFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("old");

    const QStringList names = QDir(distDir + QStringLiteral("/questions"))
                                  .entryList({QStringLiteral("*.que")}, QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "no sample question files");
    for (const QString &oldName : oldLayoutFiles)
        QVERIFY2(names.contains(oldName), qPrintable(oldName + QStringLiteral(" is missing")));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name << oldLayoutFiles.contains(name);
}

void TestSamples::questionFile()
{
    QFETCH(QString, name);
    QFETCH(bool, old);
    const QuestionFile::Layout layout = old ? QuestionFile::Layout::Old : QuestionFile::Layout::Current;
    const QString path = distDir + QStringLiteral("/questions/") + name;

    // Byte level: CR LF line ends (a checkout that converted them would still
    // read, so look at the bytes); Windows-1252, or UTF-8 after a byte order
    // mark for a file that holds a character beyond Windows-1252.
    const QByteArray bytes = bytesOf(path);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "the file is marked as UTF-8 and is not");
        QVERIFY2(!AnsiText::canEncode(text), "a Windows-1252 text is written without a byte order mark");
    } else {
        QVERIFY2(!isUtf8WithNonAscii(bytes), "the file is UTF-8 without a byte order mark");
    }

    QuestionFileStatus status;
    const QuestionFile file = QuestionFile::read(path, layout, &status);
    QVERIFY2(status.ok(), qPrintable(status.error));
    // The samples that show what a file holds beyond Windows-1252 hold it.
    const QString wanted = samplesCharacters.value(name);
    const QString all = file.title + QuestionFile(file).toLines().join(u'\n');
    for (const QChar c : wanted)
        QVERIFY2(all.contains(c), qPrintable(name + QStringLiteral(" lacks ") + c));
    // What any writer makes of it is the same bytes.
    if (!old)
        QCOMPARE(AnsiText::joinLines(QuestionFile(file).toLines()), bytes);

    // The creator writes titles in upper case; the student's practice list
    // cuts a title at its first comma.
    QVERIFY(!file.title.trimmed().isEmpty());
    QCOMPARE(file.title, file.title.toUpper());
    QVERIFY(!file.title.contains(u','));

    QVERIFY2(file.records.size() >= 15 && file.records.size() <= 30,
             qPrintable(QStringLiteral("%1 questions").arg(file.records.size())));

    const QString pictures = Paths::pictureFolder(path);
    const QRegularExpression pictureName(QStringLiteral("^[0-9]+\\.(BMP|JPG|GIF)$"));
    QSet<QString> usedPictures;
    for (qsizetype k = 0; k < file.records.size(); ++k) {
        const QuestionRecord &record = file.records[k];
        const QString where = QStringLiteral("question %1: %2").arg(k + 1).arg(record.question);
        QVERIFY2(!record.question.trimmed().isEmpty(), qPrintable(where));

        // The game takes an answer ending in "*" for an empty one.
        const QString &correct = record.answers[0];
        QVERIFY2(!correct.trimmed().isEmpty() && !QuestionFile::isEmptyAnswer(correct), qPrintable(where));
        int given = 1;
        for (int a = 1; a < 5; ++a) {
            const QString &wrong = record.answers[a];
            if (wrong == QuestionFile::emptyAnswer)
                continue;
            ++given;
            QVERIFY2(!wrong.trimmed().isEmpty() && !QuestionFile::isEmptyAnswer(wrong), qPrintable(where));
            QVERIFY2(wrong.trimmed().compare(correct.trimmed(), Qt::CaseInsensitive) != 0,
                     qPrintable(where + QStringLiteral(" repeats the correct answer")));
        }
        QVERIFY2(given >= 3, qPrintable(where + QStringLiteral(" has fewer than three answers")));

        if (!record.hasPicture())
            continue;
        QVERIFY2(pictureName.match(record.picture).hasMatch(), qPrintable(where + u' ' + record.picture));
        QImageReader reader(QDir(pictures).filePath(record.picture));
        QVERIFY2(reader.canRead(), qPrintable(where + u' ' + reader.errorString()));
        QVERIFY2(!reader.read().isNull(), qPrintable(where + u' ' + reader.errorString()));
        usedPictures.insert(record.picture);
    }

    // Every file in the picture folder belongs to a question.
    const QStringList present = QDir(pictures).entryList(QDir::Files);
    for (const QString &picture : present)
        QVERIFY2(usedPictures.contains(picture), qPrintable(picture + QStringLiteral(" is not used")));
}

void TestSamples::slotFilesAreFree_data()
{
    QTest::addColumn<int>("slot");
    for (int slot = 1; slot <= GameSlot::count; ++slot)
        QTest::addRow("game%d", slot) << slot;
}

void TestSamples::slotFilesAreFree()
{
    QFETCH(int, slot);
    // The free state is what the reset writes.
    QTemporaryDir reset;
    QVERIFY(reset.isValid());
    const GameSlot fresh(reset.path(), slot);
    QString error;
    QVERIFY2(fresh.reset([] {}, &error), qPrintable(error));

    const QString shipped = QStringLiteral("%1/gamedata/game%2").arg(distDir).arg(slot);
    QStringList present = QDir(shipped).entryList(QDir::Files, QDir::Name);
    QStringList expected = slotFileNames;
    expected.sort();
    QCOMPARE(present, expected);
    for (const QString &name : slotFileNames) {
        const QByteArray bytes = bytesOf(QDir(shipped).filePath(name));
        QVERIFY2(!bytes.isEmpty(), qPrintable(name));
        QCOMPARE(bytes, bytesOf(fresh.filePath(name)));
    }
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
