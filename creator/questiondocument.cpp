/*
 * Keeps the creator's document in memory and moves it to and from question files. The records live
 * in one list numbered from 1, with m_current pointing into it, and the record accessors clamp any
 * number into that range. loadfile and savequestionfile go through QuestionFile, and both attach
 * to each record the full path of its picture in the file's picture folder. Editing methods clear
 * the saved flag, while a successful load, save or delete sets it. printLines turns the records
 * into a paged listing for the printer.
 */
#include "questiondocument.h"

#include "numbers.h"
#include "paths.h"
#include "picturedescription.h"
#include "randomsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Keeps the first character as written and lowers the rest, so "HELLO World" becomes "Hello
// world"; an empty text stays empty.
QString firstKept(const QString &text)
{
    return text.isEmpty() ? text : text.left(1) + text.mid(1).toLower();
}

}  // namespace

QuestionDocument::QuestionDocument(const QString &programFolder)
    : m_programFolder(programFolder)
    , m_questionsFolder(Paths::questionsFolder(programFolder))
    , m_classFolder(Paths::commonFilesFolder(programFolder))
    , m_records(1)
{
    listFolder = m_questionsFolder;
    currentFolder = m_questionsFolder;
    saveFolder = m_questionsFolder;
}

void QuestionDocument::setCurrent(int n)
{
    // Clamping keeps m_current inside 1..count: setCurrent(0) gives 1, and setCurrent(9) on three
    // records gives 3.
    m_current = std::clamp(n, 1, count());
}

QuestionRecord &QuestionDocument::record(int n)
{
    // The same clamp makes any n name an existing record: record(0) is the first and
    // record(count()+1) the last.
    return m_records[std::clamp(n, 1, count()) - 1];
}

const QuestionRecord &QuestionDocument::record(int n) const
{
    return m_records[std::clamp(n, 1, count()) - 1];
}

QString QuestionDocument::picturePath(int n) const
{
    const QuestionRecord &r = record(n);
    return r.hasPicture() ? r.pictureSource : QString();
}

void QuestionDocument::store(const QString &question, const std::array<QString, 5> &answers)
{
    QuestionRecord &r = currentRecord();
    r.question = question;
    r.answers = answers;
}

QuestionDocument::Validity QuestionDocument::checkvalid(const QString &question,
                                                        const std::array<QString, 5> &answers) const
{
    // With three or more of the five answers empty, or no question, the boxes are Incomplete; two
    // empty answers still pass.
    const auto empty = std::count_if(answers.begin(), answers.end(), [](const QString &a) { return a.isEmpty(); });
    if (empty > 2 || question.isEmpty())
        return Incomplete;
    // The boxes can be complete while the last record has no question yet; the editor is then sent
    // to the last record instead of adding another.
    if (record(count()).question.isEmpty())
        return LastIncomplete;
    return Complete;
}

QuestionDocument::Validity QuestionDocument::newquestion(const QString &question,
                                                         const std::array<QString, 5> &answers)
{
    // The boxes are the current record's: store them first, so that a
    // question finished on the last record counts (a shortcut key does not
    // take the focus out of the box that would store it).
    store(question, answers);
    const Validity result = checkvalid(question, answers);
    if (result == LastIncomplete) {
        m_current = count();
    } else if (result == Complete) {
        m_records.append(QuestionRecord());
        m_current = count();
    }
    return result;
}

QuestionDocument::Move QuestionDocument::first()
{
    // With a single record there is nowhere to move, so the caller gets StartNewFile instead of
    // Stayed or AtLast.
    if (count() == 1)
        return Move::StartNewFile;
    if (m_current == 1)
        return Move::Stayed;
    m_current = 1;
    return Move::Moved;
}

QuestionDocument::Move QuestionDocument::last()
{
    if (count() == 1)
        return Move::StartNewFile;
    if (m_current == count())
        return Move::AtLast;
    m_current = count();
    return Move::Moved;
}

void QuestionDocument::deleteCurrent()
{
    saved = false;
    // The only record is replaced by an empty one rather than removed, which keeps count() at
    // least 1; m_current is already 1 then.
    if (count() == 1) {
        m_records[0] = QuestionRecord();
        return;
    }
    m_records.removeAt(m_current - 1);
    // After removeAt the follower takes the same number; only removing the last record makes the
    // clamp step back, so deleting record 4 of 4 leaves record 3 current.
    m_current = std::min(m_current, count());
}

void QuestionDocument::reset()
{
    m_records = QList<QuestionRecord>(1);
    m_current = 1;
}

void QuestionDocument::toLowerCase()
{
    for (QuestionRecord &r : m_records) {
        r.question = firstKept(r.question);
        for (QString &answer : r.answers)
            answer = firstKept(answer);
    }
    saved = false;
}

bool QuestionDocument::isOldLayout(const QString &folder, const QString &fileName)
{
    // Old layout means that QuestionFile::filehaspictures reports false for the resolved path.
    return !QuestionFile::filehaspictures(Paths::resolve(folder, {fileName}));
}

QuestionDocument::LoadResult QuestionDocument::loadfile(const QString &folder, const QString &fileName,
                                                        QuestionFile::Layout layout)
{
    const QString path = Paths::resolve(folder, {fileName});
    // A path that is absent or is a folder gives Missing without reaching QuestionFile::read.
    if (!QFileInfo(path).isFile())
        return LoadResult::Missing;
    QuestionFileStatus status;
    QuestionFile file = QuestionFile::read(path, layout, &status);
    // Damaged is tested before the general ok() test, which would otherwise report it as
    // Unreadable. Until this point nothing in the document has changed.
    if (status.kind == QuestionFileStatus::Damaged)
        return LoadResult::Damaged;
    if (!status.ok())
        return LoadResult::Unreadable;

    pictureFolder = Paths::pictureFolder(path);
    // Each picture name becomes a full path in the file's picture folder, and its description is
    // read from there before the records replace the document's.
    for (QuestionRecord &r : file.records) {
        r.pictureSource = Paths::picturePath(pictureFolder, r.picture);
        r.pictureDescription = PictureDescription::read(r.pictureSource);
    }
    // A file of only a title line opens with one empty question to type into.
    m_records = file.records.isEmpty() ? QList<QuestionRecord>(1) : file.records;
    title = file.title;
    m_current = 1;
    saved = true;
    currentFileName = QFileInfo(path).fileName();
    currentFolder = QFileInfo(path).absolutePath();
    // listFolder is left alone; only the current and save folders follow the opened file.
    saveFolder = currentFolder;
    m_filePath = path;
    return LoadResult::Loaded;
}

QString QuestionDocument::classFileName(RandomSource &random)
{
    // Once drawn, the name is reused for the whole run, so repeated class-file saves write the
    // same file.
    if (!m_classFileName.isEmpty())
        return m_classFileName;
    // Another student's class file of the same name would be replaced: draw
    // again. There are 531441 names; the bound only keeps a full folder from
    // hanging the program.
    QString name = QuestionFile::classFileName(random);
    // A link counts as taken even when it leads nowhere. So does a name whose
    // picture folder is there already: another student's, which this one
    // may not write into where each student's class files are their own.
    const auto taken = [this](const QString &candidate) {
        const QFileInfo info(Paths::resolve(m_classFolder, {candidate}));
        const QFileInfo pictures(Paths::pictureFolder(m_classFolder, candidate));
        return info.exists() || info.isSymLink() || pictures.exists() || pictures.isSymLink();
    };
    // When all 10000 redraws are taken, the last name drawn is kept and remembered like any other.
    for (int attempt = 0; attempt < 10000 && taken(name); ++attempt)
        name = QuestionFile::classFileName(random);
    m_classFileName = name;
    return name;
}

bool QuestionDocument::classFileIsReal(const QString &fileName) const
{
    // Both the file and its picture folder must resolve to real places inside the class folder; a
    // link out of it in either place gives false.
    return Paths::isRealPathInside(m_classFolder, Paths::resolve(m_classFolder, {fileName})) &&
           Paths::isRealPathInside(m_classFolder, Paths::pictureFolder(m_classFolder, fileName));
}

QuestionDocument::SaveResult QuestionDocument::savequestionfile(const QString &folder, const QString &fileName,
                                                                const QString &titleAnswer, QString *error,
                                                                QStringList *failedPictures)
{
    // An empty title returns before anything changes: saved and lastSaveSucceeded keep their
    // values, unlike with NoPath and NotWritable.
    if (titleAnswer.isEmpty())
        return SaveResult::NoTitle;
    if (!QFileInfo(folder).isDir()) {
        lastSaveSucceeded = false;
        saved = false;
        return SaveResult::NoPath;
    }
    // An unfinished last question is not written (nor kept as the last record).
    if (count() > 1 && m_records.last().question.isEmpty()) {
        m_records.removeLast();
        // Dropping the last record can leave m_current past the end; the clamp moves it to the new
        // last record.
        m_current = std::min(m_current, count());
    }
    QuestionFile file;
    file.title = titleAnswer;
    file.records = m_records;
    // A document whose only record is empty writes just the title line, which loadfile reads back
    // as one empty record.
    if (file.records.size() == 1 && file.records.first().question.isEmpty())
        file.records.clear();

    const QString path = Paths::resolve(folder, {fileName});
    QStringList failed;
    if (!file.write(path, QuestionFile::TitleCase::Upper, error, &failed)) {
        lastSaveSucceeded = false;
        saved = false;
        return SaveResult::NotWritable;
    }
    // The writer filled "*****" and "blank_picture" in; the records keep them.
    pictureFolder = Paths::pictureFolder(path);
    // file.records was copied from m_records after the trailing empty record was dropped, so index
    // i names the same record in both; when the list was cleared, the loop does nothing.
    for (qsizetype i = 0; i < file.records.size(); ++i) {
        QuestionRecord &r = m_records[i];
        r.answers = file.records[i].answers;
        r.picture = file.records[i].picture;
        // A picture in the folder is the one a later save copies, not the
        // place it was first taken from, which may have gone by then.
        const QString copy = Paths::picturePath(pictureFolder, r.picture);
        // A picture whose copy failed, or whose copy is not a file, keeps its earlier source path
        // and gets no description written.
        if (!copy.isEmpty() && QFileInfo(copy).isFile() && !failed.contains(r.picture)) {
            r.pictureSource = copy;
            PictureDescription::write(copy, r.pictureDescription);
        }
    }
    if (failedPictures)
        *failedPictures = failed;
    lastSaveSucceeded = true;
    saved = true;
    title = titleAnswer.toUpper();
    m_filePath = path;
    return SaveResult::Written;
}

bool QuestionDocument::deleteFile()
{
    // Without a file, or when removal fails, nothing changes; on success the path is cleared and
    // saved is set.
    if (m_filePath.isEmpty() || !QFile::remove(m_filePath))
        return false;
    m_filePath.clear();
    saved = true;
    return true;
}

QString QuestionDocument::uniquePictureName(const QDateTime &when, const QString &sourcePath) const
{
    const QString timeName = QuestionFile::pictureName(when, sourcePath);
    // A source without an extension gets no trailing dot (a file system may drop it).
    const QString extension = QFileInfo(sourcePath).suffix().toUpper();
    const QString dotExtension = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    // Numbering starts from the part of the time-based name before its first dot; if "1234.JPG" is
    // taken, "1235.JPG" is tried next, and so on.
    qint64 number = timeName.section(u'.', 0, 0).toLongLong();
    // A name is taken when any record already uses it (compared without case) or a file of that
    // name is in the picture folder; without a picture folder, only the records count.
    const auto taken = [&](const QString &name) {
        for (const QuestionRecord &r : m_records)
            if (r.picture.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return !pictureFolder.isEmpty() && QFileInfo::exists(Paths::resolve(pictureFolder, {name}));
    };
    QString name = QString::number(number) + dotExtension;
    while (taken(name))
        name = QString::number(++number) + dotExtension;
    return name;
}

void QuestionDocument::insertPicture(const QString &sourcePath, const QDateTime &when)
{
    const QString name = uniquePictureName(when, sourcePath);
    QuestionRecord &r = currentRecord();
    r.picture = name;
    r.pictureSource = sourcePath;
    r.pictureDescription = PictureDescription::read(sourcePath);
    saved = false;
}

void QuestionDocument::setPictureDescription(const QString &description)
{
    QuestionRecord &r = currentRecord();
    if (r.pictureDescription == description)
        return;
    r.pictureDescription = description;
    saved = false;
}

QList<QuestionDocument::PrintLine> QuestionDocument::printLines() const
{
    return printLines(PageMeasure());
}

QList<QuestionDocument::PrintLine> QuestionDocument::printLines(const PageMeasure &measure) const
{
    // Without a measure each line counts as one; a measured line counts as at least one even when
    // it reports 0, so blank lines still use space.
    const auto linesOf = [&](const PrintLine &line) { return measure.lines ? std::max(1, measure.lines(line)) : 1; };
    QList<PrintLine> lines;
    int used = 0;
    int page = 1;
    const auto append = [&](const PrintLine &line) {
        lines.append(line);
        used += linesOf(line);
    };
    // Page 1's header takes four lines: the page number at column 95, the title in 14 point and
    // two blank lines. Later pages get a three-line header.
    append({false, 12, 95, QCoreApplication::translate("QuestionDocument", "Page ") + Numbers::blankSigned(1)});
    append({false, 14, 0, title});
    append({false, 12, 0, QString()});
    append({false, 12, 0, QString()});
    // pageStart marks where records begin on the current page, so the page-break test below can
    // tell whether the page holds a record yet.
    int pageStart = used;
    const QString blankLine = QStringLiteral("     ");
    for (int i = 1; i <= count(); ++i) {
        const QuestionRecord &r = record(i);
        QList<PrintLine> block{{false, 12, 0, Numbers::blankSigned(i) + QStringLiteral(")   ") + r.question}};
        for (int j = 0; j < 5; ++j) {
            const QString &answer = r.answers[j];
            // Answers not yet saved are still empty rather than "*****".
            if (answer.isEmpty() || answer.endsWith(QStringLiteral("***")))
                block.append({false, 12, 0, blankLine});
            else
                block.append({false, 12, 0, QString(12, u' ') + QChar(u'A' + j) + QStringLiteral(") ") + answer});
        }
        block.append({false, 12, 0, blankLine});
        block.append({false, 12, 0, QString(42, u'_')});
        block.append({false, 12, 0, blankLine});
        // A block is the question line, five answer lines and three closing lines, so nine lines
        // when each line counts as one.
        int blockLines = 0;
        for (const PrintLine &line : std::as_const(block))
            blockLines += linesOf(line);
        // A record is kept whole on its page, which is numbered.
        if (used > pageStart && used + blockLines > measure.linesPerPage) {
            // used restarts at 0 before the header is appended, so the three header lines count
            // toward the new page; the first of them carries newPage and the page number at column
            // 100.
            used = 0;
            ++page;
            append({true, 12, 100, Numbers::blankSigned(page)});
            append({false, 12, 0, QString()});
            append({false, 12, 0, QString()});
            pageStart = used;
        }
        for (const PrintLine &line : std::as_const(block))
            append(line);
    }
    return lines;
}
