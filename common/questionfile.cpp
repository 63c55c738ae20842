#include "questionfile.h"

#include "ansitext.h"
#include "paths.h"
#include "randomsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

const QString QuestionFile::emptyAnswer = QStringLiteral("*****");
const QString QuestionFile::noPicture = QStringLiteral("blank_picture");

bool QuestionRecord::hasPicture() const
{
    return !picture.isEmpty() && picture != QuestionFile::noPicture;
}

namespace {

// Upper case letter by letter. A Windows-1252 letter whose capital is not
// one keeps its form, as files have always had it: "µ" stays (its capital
// is the Greek "Μ") and so does the florin sign "ƒ"; "ß" stays one letter.
// Letters beyond Windows-1252 take their capitals ("źródło" is "ŹRÓDŁO").
QString upperInCodePage(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        const QChar capital = c.toUpper();
        if (AnsiText::canEncode(QString(capital)) || !AnsiText::canEncode(QString(c)))
            c = capital;
    }
    return upper;
}

// Copies source over destination as a whole or not at all: the picture
// already there stays until the new bytes are safely written.
bool copyPicture(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    QSaveFile out(destination);
    // Some network shares let no temporary file be made beside it.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

}  // namespace

bool QuestionRecord::operator==(const QuestionRecord &other) const
{
    return question == other.question && answers == other.answers && picture == other.picture;
}

bool QuestionFile::filehaspictures(const QString &path)
{
    return hasPicturesByDate(QFileInfo(path).lastModified());
}

bool QuestionFile::hasPicturesByDate(const QDateTime &modified)
{
    const QDate date = modified.date();
    return !(date.year() < 2006 || (date.year() == 2006 && date.month() < 3));
}

QuestionFile QuestionFile::read(const QString &path, QuestionFileStatus *status)
{
    return read(path, filehaspictures(path) ? Layout::Current : Layout::Old, status);
}

QuestionFile QuestionFile::read(const QString &path, Layout layout, QuestionFileStatus *status)
{
    const AnsiText::ReadResult text = AnsiText::readLines(path);
    if (!text.ok) {
        if (status)
            *status = {QuestionFileStatus::Unreadable, text.error};
        return {};
    }
    return parse(text.lines, layout, status);
}

QuestionFile QuestionFile::parse(const QStringList &lines, Layout layout, QuestionFileStatus *status)
{
    QuestionFile file;
    QuestionFileStatus result;
    if (!lines.isEmpty())
        file.title = lines.first();
    const qsizetype size = layout == Layout::Current ? 7 : 6;
    qsizetype line = 1;
    file.records.reserve((lines.size() - 1) / size + 1);
    while (line < lines.size()) {
        if (line + size > lines.size()) {
            result = {QuestionFileStatus::Damaged,
                      QCoreApplication::translate("QuestionFile", "the file ends inside question %1").arg(file.records.size() + 1)};
            break;
        }
        QuestionRecord record;
        record.question = lines[line];
        for (int a = 0; a < 5; ++a)
            record.answers[a] = lines[line + 1 + a];
        if (layout == Layout::Current)
            record.picture = lines[line + 6];
        file.records.append(std::move(record));
        line += size;
    }
    if (status)
        *status = result;
    return file;
}

QStringList QuestionFile::toLines(TitleCase titleCase)
{
    QStringList lines;
    lines.reserve(1 + records.size() * 7);
    lines.append(titleCase == TitleCase::Upper ? upperInCodePage(title) : title);
    for (QuestionRecord &record : records) {
        lines.append(record.question);
        for (QString &answer : record.answers) {
            if (answer.isEmpty())
                answer = emptyAnswer;
            lines.append(answer);
        }
        if (record.picture.isEmpty())
            record.picture = noPicture;
        lines.append(record.picture);
    }
    return lines;
}

bool QuestionFile::write(const QString &path, TitleCase titleCase, QString *error, QStringList *failedPictures)
{
    const QFileInfo target(path);
    const QString oldPictures = Paths::pictureFolder(path);
    if (!AnsiText::writeLines(path, toLines(titleCase), error))
        return false;
    bool folderReady = false;
    QString pictures;
    QStringList failed;
    for (const QuestionRecord &record : std::as_const(records)) {
        if (!record.hasPicture() || !Paths::isBareFileName(record.picture))
            continue;
        if (!folderReady) {
            pictures = Paths::ensureFolder(target.path(), {QStringLiteral("tessarinimages"),
                                                           target.fileName() + QStringLiteral("images")});
            folderReady = true;
        }
        if (pictures.isEmpty()) {
            failed.append(record.picture);
            continue;
        }
        const QString source = record.pictureSource.isEmpty()
                                   ? QDir(oldPictures).filePath(record.picture)
                                   : record.pictureSource;
        const QString destination = QDir(pictures).filePath(record.picture);
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(destination).absoluteFilePath())
            continue;
        // The place a picture was first taken from (a USB stick) may have
        // gone since: the copy in the folder is then the picture.
        if (!QFileInfo(source).isFile() && QFileInfo(destination).isFile())
            continue;
        if (!copyPicture(source, destination))
            failed.append(record.picture);
    }
    if (failedPictures)
        *failedPictures = failed;
    return true;
}

bool QuestionFile::converttopicfile(const QString &path, QString *error)
{
    QuestionFileStatus status;
    QuestionFile file = read(path, Layout::Old, &status);
    if (status.kind == QuestionFileStatus::Unreadable) {
        if (error)
            *error = status.error;
        return false;
    }
    // A damaged old file keeps its whole records; the torn tail is dropped.
    return AnsiText::writeLines(path, file.toLines(), error);
}

QString QuestionFile::pictureName(const QDateTime &when, const QString &sourcePath)
{
    const QTime time = when.time();
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    return QStringLiteral("%1%2%3%4%5.%6")
        .arg(when.date().month())
        .arg(when.date().day())
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(QFileInfo(sourcePath).suffix().toUpper());
}

QString QuestionFile::withQueExtension(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // "name." has an empty extension too: the dot stays and "que" follows it.
    return fileName.endsWith(u'.') ? fileName + QStringLiteral("que") : fileName + QStringLiteral(".que");
}

QString QuestionFile::classFileName(RandomSource &random)
{
    QString name;
    for (int i = 0; i < 6; ++i)
        name += QChar(u'0' + int(9 * random.next()));
    return name + QStringLiteral(".que");
}

bool QuestionFile::isEmptyAnswer(const QString &answer)
{
    return answer.endsWith(u'*');
}

QList<TitleEntry> titleList(const QString &folder, QStringList *unreadable)
{
    QList<TitleEntry> entries;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.que")}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            if (unreadable)
                unreadable->append(name);
            continue;
        }
        if (file.size() == 0)
            continue;
        const QByteArray line = file.readLine(64 * 1024);
        entries.append({name, AnsiText::splitLines(line).value(0)});
    }
    // Character-code order of the Windows-1252 bytes; a character beyond
    // Windows-1252 comes after all of them, in the order of its code. A stable
    // sort keeps the folder's order for equal titles.
    const auto key = [](QChar c) {
        const QByteArray bytes = AnsiText::encode(QString(c));
        return bytes.size() == 1 ? uint(uchar(bytes[0])) : 0x100u + c.unicode();
    };
    std::stable_sort(entries.begin(), entries.end(), [&key](const TitleEntry &a, const TitleEntry &b) {
        return std::lexicographical_compare(a.title.cbegin(), a.title.cend(), b.title.cbegin(), b.title.cend(),
                                            [&key](QChar x, QChar y) { return key(x) < key(y); });
    });
    return entries;
}
