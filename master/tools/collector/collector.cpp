#include "collector.h"

#include "ansitext.h"
#include "numbers.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

const QString Collector::damagedFolderName = QStringLiteral("damaged");

namespace {

const QString imagesFolder = QStringLiteral("tessarinimages");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

QStringList Collector::classFiles() const
{
    return QDir(commonFolder()).entryList({QStringLiteral("*.que")}, QDir::Files, QDir::Unsorted);
}

QList<Collector::ClassFile> Collector::readClassFiles() const
{
    QList<ClassFile> files;
    const QDir folder(commonFolder());
    for (const QString &name : classFiles())
        files.append({name, ClassFileCheck::checkvalid(readAll(folder.filePath(name)))});
    return files;
}

QString Collector::classPictureFolder(const QString &fileName) const
{
    return Paths::pictureFolder(commonFolder(), fileName);
}

bool Collector::insidePictureRoot(const QString &path) const
{
    // Canonical paths: a link inside a picture folder must not lead a copy
    // to a file elsewhere.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(pictureRoot()).canonicalFilePath();
    return !file.isEmpty() && !root.isEmpty() && QFileInfo(file).isFile() &&
           file.startsWith(root + QLatin1Char('/'));
}

QList<Collector::Damaged> Collector::checkfilevalidity()
{
    QList<Damaged> damaged;
    for (const ClassFile &file : readClassFiles()) {
        if (!file.check.damaged())
            continue;
        Damaged entry{file.fileName, {}, {}};
        moveAside(file.fileName, &entry.movedTo, &entry.error);
        damaged.append(entry);
    }
    return damaged;
}

bool Collector::moveAside(const QString &fileName, QString *movedTo, QString *error)
{
    const QString target = Paths::ensureFolder(commonFolder(), {damagedFolderName});
    if (target.isEmpty()) {
        *error = QStringLiteral("the folder %1 cannot be created").arg(damagedFolderName);
        return false;
    }
    // A name already taken there (six random digits repeat) gets a number.
    const QFileInfo info(fileName);
    QString name = fileName;
    for (int n = 2; QFileInfo::exists(QDir(target).filePath(name)) ||
                    QFileInfo::exists(Paths::pictureFolder(target, name));
         ++n)
        name = info.completeBaseName() + QStringLiteral("-%1.").arg(n) + info.suffix();
    const QString destination = QDir(target).filePath(name);
    if (!QFile::rename(QDir(commonFolder()).filePath(fileName), destination)) {
        *error = QStringLiteral("it cannot be moved to %1").arg(QDir::toNativeSeparators(target));
        return false;
    }
    *movedTo = destination;
    // Its pictures go with it, so the file can be opened there as it was.
    const QString pictures = classPictureFolder(fileName);
    if (QFileInfo(pictures).isDir()) {
        const QString picturesTarget = Paths::ensureFolder(target, {imagesFolder});
        if (!picturesTarget.isEmpty())
            QDir().rename(pictures, QDir(picturesTarget).filePath(name + QStringLiteral("images")));
    }
    return true;
}

QStringList Collector::categories() const
{
    QStringList titles;
    for (const ClassFile &file : readClassFiles())
        if (file.check.verdict != ClassFileCheck::Empty && !file.check.damaged() && !titles.contains(file.check.title))
            titles.append(file.check.title);
    return titles;
}

Collector::Gathered Collector::movefilesleft(const QString &category, bool replace, const AskDelete &askDelete)
{
    Gathered gathered;
    if (replace)
        m_collected.clear();
    // Numbers refer to other questions now: the next click shows its picture.
    m_lastShown = 0;
    m_current = 0;
    const QDir folder(commonFolder());
    for (const ClassFile &file : readClassFiles()) {
        if (file.check.verdict == ClassFileCheck::Empty || file.check.title != category)
            continue;
        const QString pictures = classPictureFolder(file.fileName);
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
            QFile::remove(folder.filePath(file.fileName));
    }
    return gathered;
}

void Collector::clear()
{
    m_collected.clear();
    m_current = 0;
    m_lastShown = 0;
}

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
    return Numbers::blankSigned(count()) + QStringLiteral(" Questions");
}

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
    if (!record.hasPicture() || !insidePictureRoot(record.pictureSource))
        return {};
    return record.pictureSource;
}

void Collector::edit(int question, const QString &text, const std::array<QString, 5> &answers)
{
    if (question < 1 || question > count())
        return;
    QuestionRecord &record = m_collected[question - 1];
    record.question = text;
    record.answers = answers;
}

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

    const QString pictures =
        Paths::ensureFolder(thedirectry, {imagesFolder, thefilename + QStringLiteral("images")});
    if (pictures.isEmpty())
        return saved;
    for (int k = 1; k <= count(); ++k) {
        const QString source = picturePath(k);
        if (source.isEmpty())
            continue;
        const QString destination = QDir(pictures).filePath(m_collected[k - 1].picture);
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
            continue;
        QFile input(source);
        if (input.open(QIODevice::ReadOnly))
            AnsiText::saveAtomically(destination, input.readAll());
    }
    return saved;
}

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

void Collector::deletecategory(const QString &category, const std::function<void()> &picturesNotice)
{
    const QDir folder(commonFolder());
    for (const ClassFile &file : readClassFiles()) {
        if (file.check.verdict == ClassFileCheck::Empty || file.check.title != category)
            continue;
        // killcommonfiles: a picture folder that still holds pictures stays,
        // so questions gathered from it can still be saved with them.
        const QString pictures = classPictureFolder(file.fileName);
        if (QFileInfo(pictures).isDir()) {
            picturesNotice();
            QDir().rmdir(pictures);
        }
        QFile::remove(folder.filePath(file.fileName));
    }
}
