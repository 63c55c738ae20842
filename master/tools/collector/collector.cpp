/*
 * Gathers questions from the class files that students leave in the common folder into one
 * collection, which a teacher edits and saves as a question file. readClassFiles reads and checks
 * the files once and caches the result. checkfilevalidity, categories, movefilesleft and
 * deletecategory all work from that cache, and removals take files out of it. Before any file or
 * folder there is read, moved, emptied or deleted, isRealInside confirms that it really lies
 * inside the common folder. m_current and m_lastShown track the question a click selects and
 * whether its picture must be shown again.
 */
#include "collector.h"

#include "ansitext.h"
#include "numbers.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const QString Collector::damagedFolderName = QStringLiteral("damaged");

namespace {

// Picture folders live under this name both in the common folder and beside a saved question file.
const QString imagesFolder = QStringLiteral("tessarinimages");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

Collector::Collector(const QString &programFolder)
    : m_programFolder(programFolder)
{
}

QString Collector::commonFolder() const
{
    return Paths::commonFilesFolder(m_programFolder);
}

QString Collector::pictureRoot() const
{
    return Paths::resolve(commonFolder(), {imagesFolder});
}

// Links are not listed, and the order is whatever the directory gives.
QStringList Collector::classFiles() const
{
    return QDir(commonFolder()).entryList({QStringLiteral("*.que")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
}

QString Collector::classFilePath(const QString &fileName) const
{
    return QDir(commonFolder()).filePath(fileName);
}

// Only the first call reads; later calls return the cache, so class files written after that are
// not seen by this object. The checks run in this order: file count, real path and open, size on
// disk, line count, then the total read so far.
QList<Collector::ClassFile> &Collector::readClassFiles()
{
    if (m_filesRead)
        return m_files;
    m_filesRead = true;
    const QStringList names = classFiles();
    for (const QString &name : names) {
        // Each name past the limit is skipped with its own message, and the loop goes on.
        if (m_files.size() >= maxClassFiles) {
            m_skipped.append({name, QCoreApplication::translate("Collector", "The file %1 was not looked at: the collector takes at most %2 "
                                                   "class files at a time.")
                                        .arg(name)
                                        .arg(maxClassFiles)});
            continue;
        }
        const QString path = classFilePath(name);
        QFile file(path);
        // Checked again here: the listing may be older than a link made since.
        if (!isRealInside(path) || !file.open(QIODevice::ReadOnly)) {
            m_skipped.append({name, QCoreApplication::translate("Collector", "The file %1 could not be read and was left out.").arg(name)});
            continue;
        }
        if (file.size() > maxClassFileBytes) {
            m_skipped.append({name, QCoreApplication::translate("Collector", "The file %1 is larger than %2 MB, too large for a class file; "
                                                   "it was left out and left in place.")
                                        .arg(name)
                                        .arg(maxClassFileBytes / (1024 * 1024))});
            continue;
        }
        // Bounded even if the file grows after its size was taken.
        const QByteArray bytes = file.read(maxClassFileBytes);
        // Counted before the lines are split: short lines cost far more in
        // memory than on disk, and no class file holds more questions than a
        // game plays.
        if (bytes.count('\n') > 2 + 7 * maxQuestions) {
            m_skipped.append({name, QCoreApplication::translate("Collector", "The file %1 holds more than %2 questions, more than a class file "
                                                   "can; it was left out and left in place.")
                                        .arg(name)
                                        .arg(maxQuestions)});
            continue;
        }
        // A file too large for what is left of the budget is skipped and adds nothing to the
        // total, so a smaller file later in the listing can still be read.
        if (m_bytesRead + bytes.size() > maxBytesPerOpening) {
            m_skipped.append({name, QCoreApplication::translate("Collector", "The file %1 was not looked at: the collector reads at most %2 MB "
                                                   "of class files at a time.")
                                        .arg(name)
                                        .arg(maxBytesPerOpening / (1024 * 1024))});
            continue;
        }
        m_bytesRead += bytes.size();
        m_files.append({name, ClassFileCheck::checkvalid(bytes)});
    }
    return m_files;
}

// Returns the skips gathered so far and empties them, so a second call returns none.
QList<Collector::Skipped> Collector::takeSkipped()
{
    readClassFiles();
    return std::exchange(m_skipped, {});
}

// The file leaves the cache whether or not it was removed or emptied; a path that is not really
// inside is neither removed nor emptied.
void Collector::removeClassFile(const QString &fileName)
{
    const QString path = classFilePath(fileName);
    if (isRealInside(path) && !QFile::remove(path))
        emptyClassFile(path);
    m_files.removeIf([&](const ClassFile &file) { return file.fileName == fileName; });
}

// Returns true only when a plain file was opened and cut to zero bytes. O_NONBLOCK keeps the open
// from waiting on a special file, and fstat checks the very file that would be truncated.
bool Collector::emptyClassFile(const QString &path)
{
#ifdef Q_OS_UNIX
    // Opened without following a link, and only a plain file is emptied: a
    // student may have put a link to another file in its place since.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool emptied = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) == 0;
    ::close(fd);
    return emptied;
#else
    // Elsewhere the class files' rights let teachers delete them.
    Q_UNUSED(path);
    return false;
#endif
}

QString Collector::classPictureFolder(const QString &fileName) const
{
    return Paths::pictureFolder(commonFolder(), fileName);
}

bool Collector::isRealInside(const QString &path) const
{
    return Paths::isRealPathInside(commonFolder(), path);
}

// Every damaged file is reported, moved or not. Only the moved ones leave the cache, so a file
// that stays keeps failing damaged() and stays out of categories.
QList<Collector::Damaged> Collector::checkfilevalidity()
{
    QList<Damaged> damaged;
    QStringList moved;
    for (const ClassFile &file : readClassFiles()) {
        if (!file.check.damaged())
            continue;
        Damaged entry{file.fileName, {}, {}};
        if (moveAside(file.fileName, &entry.movedTo, &entry.error))
            moved.append(file.fileName);
        damaged.append(entry);
    }
    m_files.removeIf([&](const ClassFile &file) { return moved.contains(file.fileName); });
    return damaged;
}

bool Collector::moveAside(const QString &fileName, QString *movedTo, QString *error)
{
    // damaged lies in the folder students write: one of them could have made
    // it a link into the teachers' folders.
    const QString wanted = Paths::resolve(commonFolder(), {damagedFolderName});
    // The link named in the error is the damaged folder when that is a link or junction, and
    // otherwise the class file's own path.
    if (!isRealInside(wanted) || !isRealInside(classFilePath(fileName))) {
        *error = QCoreApplication::translate("Collector", "it was left where it is, since %1 is a link, not a real folder of commonfiles")
                     .arg(native(QFileInfo(wanted).isSymLink() || QFileInfo(wanted).isJunction()
                                     ? wanted
                                     : classFilePath(fileName)));
        return false;
    }
    const QString target = Paths::ensureFolder(commonFolder(), {damagedFolderName});
    // The folder is checked again once it exists, both as a directory and as really inside the
    // common folder.
    if (target.isEmpty() || !QFileInfo(target).isDir() || !isRealInside(target)) {
        *error = QCoreApplication::translate("Collector", "the folder %1 cannot be created").arg(native(wanted));
        return false;
    }
    // A name already taken there (six random digits repeat) gets a number.
    const QFileInfo info(fileName);
    QString name = fileName;
    // A name counts as taken if either the file or its picture folder already exists there. With
    // "quiz.que" taken, the next tries are "quiz-2.que" and then "quiz-3.que".
    for (int n = 2; QFileInfo::exists(QDir(target).filePath(name)) ||
                    QFileInfo::exists(Paths::pictureFolder(target, name));
         ++n)
        name = info.completeBaseName() + QStringLiteral("-%1.").arg(n) + info.suffix();
    const QString destination = QDir(target).filePath(name);
    if (!QFile::rename(QDir(commonFolder()).filePath(fileName), destination)) {
        *error = QCoreApplication::translate("Collector", "it cannot be moved to %1").arg(native(target));
        return false;
    }
    *movedTo = destination;
    // Its pictures go with it, so the file can be opened there as it was;
    // a picture folder reached through a link stays where it is.
    const QString pictures = classPictureFolder(fileName);
    if (QFileInfo(pictures).isDir() && isRealInside(pictures)) {
        const QString picturesTarget = Paths::ensureFolder(target, {imagesFolder});
        // A failed picture move is not reported; the file itself still counts as moved.
        if (!picturesTarget.isEmpty() && isRealInside(picturesTarget))
            QDir().rename(pictures, QDir(picturesTarget).filePath(name + QStringLiteral("images")));
    }
    return true;
}

// Titles come in the order they are first met, each once; empty and damaged files add none.
QStringList Collector::categories()
{
    QStringList titles;
    for (const ClassFile &file : readClassFiles())
        if (file.check.verdict != ClassFileCheck::Empty && !file.check.damaged() && !titles.contains(file.check.title))
            titles.append(file.check.title);
    return titles;
}

// With replace the collection starts empty; otherwise the category is appended. Questions past
// maxQuestions are only counted in leftOut. A file that is not Intact is offered for deletion
// through askDelete once its records have been taken.
Collector::Gathered Collector::movefilesleft(const QString &category, bool replace, const AskDelete &askDelete)
{
    Gathered gathered;
    if (replace)
        m_collected.clear();
    // Numbers refer to other questions now: the next click shows its picture.
    m_lastShown = 0;
    m_current = 0;
    QStringList deleted;
    for (const ClassFile &file : readClassFiles()) {
        if (file.check.verdict == ClassFileCheck::Empty || file.check.title != category)
            continue;
        const QString pictures = classPictureFolder(file.fileName);
        // Taken by value, so the cached record keeps its own picture name while the collected copy
        // changes.
        for (QuestionRecord record : file.check.records) {
            if (m_collected.size() >= maxQuestions) {
                ++gathered.leftOut;
                continue;
            }
            // A picture name from a class file is used only as a bare name.
            if (!record.hasPicture() || !Paths::isBareFileName(record.picture)) {
                record.picture = QuestionFile::noPicture;
            } else {
                record.pictureSource = Paths::picturePath(pictures, record.picture);
            }
            m_collected.append(std::move(record));
            ++gathered.added;
        }
        if (file.check.verdict != ClassFileCheck::Intact && askDelete(file.fileName, file.check.title))
            deleted.append(file.fileName);
    }
    // Files are deleted only after the loop, because removeClassFile takes them out of the list
    // the loop is walking.
    for (const QString &fileName : std::as_const(deleted))
        removeClassFile(fileName);
    return gathered;
}

void Collector::clear()
{
    m_collected.clear();
    m_current = 0;
    m_lastShown = 0;
}

// Six rows per question: its number and text, then its five answers indented by nine blanks.
// Question 3 therefore starts at the 13th row.
QStringList Collector::rows() const
{
    QStringList rows;
    rows.reserve(m_collected.size() * 6);
    const QString indent(9, u' ');
    for (qsizetype k = 0; k < m_collected.size(); ++k) {
        const QuestionRecord &record = m_collected[k];
        rows.append(Numbers::blankSigned(k + 1) + QStringLiteral(")  ") + record.question);
        for (const QString &answer : record.answers)
            rows.append(indent + answer);
    }
    return rows;
}

QString Collector::countText() const
{
    return Numbers::blankSigned(count()) + QCoreApplication::translate("Collector", " Questions");
}

// Returns true only when the row belongs to a different question from the one last shown.
// m_current follows every click, even one that returns false.
bool Collector::click(int row)
{
    m_current = questionAtRow(row);
    if (m_current == m_lastShown)
        return false;
    m_lastShown = m_current;
    return true;
}

QString Collector::picturePath(int question) const
{
    if (question < 1 || question > count())
        return {};
    const QuestionRecord &record = m_collected[question - 1];
    // A path is returned only for an existing file inside the picture root, and only while the
    // root itself really lies inside the common folder; otherwise the result is empty.
    if (!record.hasPicture() || !QFileInfo(record.pictureSource).isFile() ||
        !Paths::isRealPathInside(pictureRoot(), record.pictureSource) || !isRealInside(pictureRoot()))
        return {};
    return record.pictureSource;
}

// Numbers outside 1..count are ignored, and the picture is left as it was.
void Collector::edit(int question, const QString &text, const std::array<QString, 5> &answers)
{
    if (question < 1 || question > count())
        return;
    QuestionRecord &record = m_collected[question - 1];
    record.question = text;
    record.answers = answers;
}

// Deleting 5 of 5 selects 4, deleting 2 of 5 keeps 2 because the next question moves up, and
// deleting the only question selects 0.
int Collector::selectionAfterDelete(int deleted, int countBefore)
{
    const int left = countBefore - 1;
    return left <= 0 ? 0 : std::min(deleted, left);
}

int Collector::deletequestion(int question)
{
    if (question < 1 || question > count())
        return 0;
    const int selection = selectionAfterDelete(question, count());
    m_collected.removeAt(question - 1);
    // Both are set, so a click on the new selection does not count as a change.
    m_current = selection;
    m_lastShown = selection;
    return selection;
}

void Collector::removepicture(int question)
{
    if (question < 1 || question > count())
        return;
    m_collected[question - 1].picture = QuestionFile::noPicture;
    m_collected[question - 1].pictureSource.clear();
}

// The order matters: pictures get their own names first, the file is written with those names, and
// only then are the pictures copied. A failed copy does not make the save fail; it is listed in
// picturesNotCopied. collectionsaved is set only once the text has been written.
Collector::Saved Collector::savequestionfile(const QString &thedirectry, const QString &thefilename,
                                             const QString &title)
{
    Saved saved;
    saved.path = QDir(thedirectry).filePath(thefilename);
    givePicturesOwnNames();
    QuestionFile file;
    file.title = title;
    file.records = m_collected;
    const QStringList lines = file.toLines(QuestionFile::TitleCase::Upper);
    // toLines put "*****" into the empty answers; the collection keeps them.
    for (qsizetype k = 0; k < m_collected.size(); ++k)
        m_collected[k].answers = file.records[k].answers;
    if (!AnsiText::writeLines(saved.path, lines, &saved.error))
        return saved;
    saved.ok = true;
    collectionsaved = true;

    bool anyPicture = false;
    QString pictures;
    for (int k = 1; k <= count(); ++k) {
        const QuestionRecord &record = m_collected[k - 1];
        if (!record.hasPicture())
            continue;
        // The picture folder is made at the first question with a picture, so saving a collection
        // without pictures creates no folder.
        if (!anyPicture) {
            anyPicture = true;
            pictures = Paths::ensureFolder(thedirectry, {imagesFolder, thefilename + QStringLiteral("images")});
        }
        const auto notCopied = [&](const QString &reason) {
            saved.picturesNotCopied.append(record.picture + QStringLiteral(" (") + reason + QLatin1Char(')'));
        };
        if (pictures.isEmpty()) {
            notCopied(QCoreApplication::translate("Collector", "its folder %1 cannot be created")
                          .arg(native(Paths::pictureFolder(thedirectry, thefilename))));
            continue;
        }
        const QString source = picturePath(k);
        if (source.isEmpty()) {
            // The reason tells a source that exists outside the picture root apart from one that
            // is missing.
            notCopied(QFileInfo(record.pictureSource).isFile()
                          ? QCoreApplication::translate("Collector", "it does not lie in the class pictures of commonfiles")
                          : QCoreApplication::translate("Collector", "it is missing from commonfiles"));
            continue;
        }
        const QString destination = QDir(pictures).filePath(record.picture);
        // There is nothing to copy when the destination already is the source file.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
            continue;
        QFile input(source);
        QString error;
        if (!input.open(QIODevice::ReadOnly))
            notCopied(input.errorString());
        else if (!AnsiText::saveAtomically(destination, input.readAll(), &error))
            notCopied(error);
    }
    return saved;
}

// Renames only where two different sources share a name. Two records with "cat.png" from different
// folders become "cat.png" and "cat-2.png", while a record with the same source keeps "cat.png".
// Case is ignored in the comparison, so "Cat.png" also collides.
void Collector::givePicturesOwnNames()
{
    // Names compared without case: the picture folder may be on Windows.
    QHash<QString, QString> sources;
    for (QuestionRecord &record : m_collected) {
        if (!record.hasPicture())
            continue;
        const QFileInfo name(record.picture);
        QString picture = record.picture;
        for (int n = 2; sources.contains(picture.toLower()) && sources[picture.toLower()] != record.pictureSource; ++n)
            picture = name.completeBaseName() + QStringLiteral("-%1").arg(n) +
                      (name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix());
        record.picture = picture;
        sources.insert(picture.toLower(), record.pictureSource);
    }
}

// The files are gathered first because removeClassFile changes the cached list. picturesNotice is
// called for every existing picture folder before the attempt, and rmdir removes the folder only
// when it is empty.
void Collector::deletecategory(const QString &category, const std::function<void()> &picturesNotice)
{
    QStringList doomed;
    for (const ClassFile &file : readClassFiles())
        if (file.check.verdict != ClassFileCheck::Empty && file.check.title == category)
            doomed.append(file.fileName);
    for (const QString &fileName : std::as_const(doomed)) {
        // killcommonfiles: a picture folder that still holds pictures stays,
        // so questions gathered from it can still be saved with them.
        const QString pictures = classPictureFolder(fileName);
        if (QFileInfo(pictures).isDir() && isRealInside(pictures)) {
            picturesNotice();
            QDir().rmdir(pictures);
        }
        removeClassFile(fileName);
    }
}
