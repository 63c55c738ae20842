#include "gameslot.h"
#include "paths.h"
#include "questionfile.h"
#include "testfiles.h"

#include <QDir>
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
    // read, so look at the bytes) and Windows-1252, not UTF-8.
    const QByteArray bytes = bytesOf(path);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY2(!isUtf8WithNonAscii(bytes), "the file is UTF-8, not Windows-1252");

    QuestionFileStatus status;
    const QuestionFile file = QuestionFile::read(path, layout, &status);
    QVERIFY2(status.ok(), qPrintable(status.error));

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
