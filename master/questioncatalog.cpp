/*
 * Manages the question files in the questions folder below the program folder. It keeps the title
 * list and selected index for the chooser, reads previews and full listings, deletes a file with
 * its picture folder, converts old files, copies a file into a game slot and takes in files from
 * other folders. Every path is built through folder() and filePath(), so all of these work on the
 * same folder. Results come back as small structs or through status pointers, with nothing shown
 * to the user here.
 */
#include "questioncatalog.h"

#include "ansitext.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QuestionCatalog::QuestionCatalog(const QString &programFolder)
    : m_programFolder(programFolder)
{
}

QString QuestionCatalog::folder() const
{
    return Paths::questionsFolder(m_programFolder);
}

QString QuestionCatalog::filePath(const QString &fileName) const
{
    return Paths::resolve(folder(), {fileName});
}

int QuestionCatalog::update()
{
    // The list is rebuilt before reselect so the new count is used; the index returned is not
    // stored, so the caller passes it to setSelected for the next update to start from it.
    m_entries = titleList(folder());
    return reselect(m_selected, int(m_entries.size()));
}

int QuestionCatalog::reselect(int previous, int count)
{
    // An empty list has nothing to select, whatever the previous index was.
    if (count <= 0)
        return -1;
    // With previous 3: a count of 3 gives 2 (an entry went away), a count of 4 gives 3, a count of
    // 6 gives 4; a previous 0 stays 0.
    int index;
    if (count == previous)
        index = previous - 1;
    else if (count - 1 == previous)
        index = previous;
    else if (previous == 0)
        index = 0;
    else
        index = previous + 1;
    // Keeps the result inside the list, e.g. previous 5 with count 3 gives 6, clamped to 2.
    return std::clamp(index, 0, count - 1);
}

QuestionCatalog::Preview QuestionCatalog::preview(const QString &fileName) const
{
    Preview result;
    // The read reports through result.status; with no records firstQuestion stays empty and count
    // is 0.
    const QuestionFile file = QuestionFile::read(filePath(fileName), &result.status);
    result.title = file.title;
    result.count = int(file.records.size());
    if (!file.records.isEmpty()) {
        const QuestionRecord &first = file.records.first();
        result.firstQuestion << first.question;
        for (const QString &answer : first.answers)
            result.firstQuestion << answer;
    }
    return result;
}

QStringList QuestionCatalog::allQuestions(const QString &fileName, QuestionFileStatus *status) const
{
    const QuestionFile file = QuestionFile::read(filePath(fileName), status);
    QStringList items;
    for (const QuestionRecord &record : file.records) {
        items << record.question;
        for (const QString &answer : record.answers)
            items << QStringLiteral("      ") + (answer == QuestionFile::emptyAnswer ? QString() : answer);
    }
    return items;
}

QuestionCatalog::Deletion QuestionCatalog::deleteFile(const QString &fileName)
{
    Deletion result;
    // QDir::rmdir removes only an empty directory, so the pictures are deleted first; a file
    // matching none of the three filters keeps the folder and leaves pictureFolderRemoved false.
    const QString pictures = Paths::pictureFolder(folder(), fileName);
    QDir dir(pictures);
    if (dir.exists()) {
        result.pictureFolderExisted = true;
        // Name filters match without regard to case: inserted pictures are
        // named with upper-case extensions ("324112205.JPG").
        const QStringList names = dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                                                 QStringLiteral("*.gif")},
                                                QDir::Files | QDir::Hidden);
        for (const QString &name : names)
            dir.remove(name);
        result.pictureFolderRemoved = QDir().rmdir(pictures);
    }
    // The question file is removed whether or not its picture folder could be.
    result.fileRemoved = QFile::remove(filePath(fileName));
    return result;
}

bool QuestionCatalog::needsConversion(const QString &fileName) const
{
    // A file not in the picture layout is the one that needs conversion.
    return !QuestionFile::filehaspictures(filePath(fileName));
}

bool QuestionCatalog::convert(const QString &fileName, QString *error)
{
    if (!QuestionFile::converttopicfile(filePath(fileName), error))
        return false;
    // The picture folder is created for the pictures to come; a failure here
    // does not stop the game.
    Paths::ensureFolder(folder(), {QStringLiteral("tessarinimages"), fileName + QStringLiteral("images")});
    return true;
}

QuestionCatalog::Topic QuestionCatalog::setgametopic(const QString &fileName, const GameSlot &slot,
                                                     QuestionFile *questions)
{
    const QString source = filePath(fileName);
    const AnsiText::ReadResult text = AnsiText::readLines(source);
    // An unreadable source stops here, before the slot is written.
    if (!text.ok)
        return {Topic::FileUnreadable, text.error};
    QString error;
    if (!slot.writeTopic(text.lines, &error))
        return {Topic::TopicNotWritten, error};
    QuestionFileStatus status;
    *questions = QuestionFile::read(slot.filePath(QStringLiteral("topic.txt")), QuestionFile::Layout::Current,
                                    &status);
    // Ok returns a default Topic (kind Ok, no error); an unreadable read-back, like any status not
    // listed, is reported as TopicNotWritten.
    switch (status.kind) {
    case QuestionFileStatus::Ok:
        return {};
    case QuestionFileStatus::Damaged:
        return {Topic::Damaged, status.error};
    case QuestionFileStatus::Unreadable:
        break;
    }
    return {Topic::TopicNotWritten, status.error};
}

QuestionCatalog::Import QuestionCatalog::importFile(const QString &path)
{
    Import result;
    const QFileInfo source(path);
    if (!source.isFile()) {
        result.error = QCoreApplication::translate("QuestionCatalog", "The file does not exist.");
        return result;
    }
    const QFileInfo here(folder());
    // Canonical paths make links and relative paths to the questions folder compare equal, so such
    // a file is used in place and never copied onto itself.
    if (source.absoluteDir().canonicalPath() == here.canonicalFilePath()) {
        result.ok = true;
        result.fileName = source.fileName();
        return result;
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        result.error = input.errorString();
        return result;
    }
    const QByteArray bytes = input.readAll();
    input.close();

    // The file's own name, then "NAME (2).que", "NAME (3).que", ...: the
    // first that is free (file and picture folder), unless one of them
    // already holds these very bytes.
    const QString base = source.completeBaseName();
    const QString suffix = source.suffix();
    QString name = source.fileName();
    // A name counts as taken if either the file or its picture folder exists, e.g. importing
    // quiz.que when quiz.que holds other bytes and "quiz (2).que" is free gives "quiz (2).que".
    for (int n = 2;; ++n) {
        const QString existing = filePath(name);
        if (!QFileInfo::exists(existing) && !QFileInfo::exists(Paths::pictureFolder(folder(), name)))
            break;
        QFile present(existing);
        // A taken name whose file cannot be opened, or holds other bytes, is passed over.
        if (present.open(QIODevice::ReadOnly) && present.readAll() == bytes) {
            result.ok = true;
            result.how = Import::AlreadyThere;
            result.fileName = QFileInfo(existing).fileName();
            return result;
        }
        name = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
    }
    const QString target = filePath(name);
    // On failure result.ok stays false and result.error carries the reason.
    if (!AnsiText::saveAtomically(target, bytes, &result.error))
        return result;
    // The layout of a question file follows its date: the copy keeps the
    // original's, so an old file is still recognised as old.
    QFile copy(target);
    // setFileTime needs the file open, so the date is set only when opening for append succeeds; a
    // failure here is not reported.
    if (copy.open(QIODevice::Append))
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    copy.close();

    // The picture folder belonging to the source file, found from its own path.
    const QDir pictures(Paths::pictureFolder(path));
    if (pictures.exists()) {
        const QString into =
            Paths::ensureFolder(folder(), {QStringLiteral("tessarinimages"), name + QStringLiteral("images")});
        const QStringList files = pictures.entryList(QDir::Files);
        // If the target picture folder could not be made, into is empty and no picture is copied,
        // yet the import still counts as done; QFile::copy does not overwrite a file already
        // there.
        for (const QString &file : files)
            if (!into.isEmpty())
                QFile::copy(pictures.filePath(file), QDir(into).filePath(file));
    }
    result.ok = true;
    result.how = Import::Copied;
    result.fileName = name;
    return result;
}
