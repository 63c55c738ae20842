#pragma once

#include "classfilecheck.h"
#include "questionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The class file collector without its window: the class files that
// students saved into commonfiles, their validation, the categories, the
// collection gathered from them, its editing and its saving as one question
// file with its pictures, and the clean-up of a category's class files.
//
// Class files are outside input (every student may write commonfiles): a
// picture name that is not a bare file name counts as no picture, and
// nothing is read, moved or deleted in commonfiles through a link a student
// could have made (Paths::isRealPathInside). The class files are read once
// per opening of the collector, at most maxClassFiles of them; a file larger
// than any real class file (in bytes, or in questions) is left out and left
// in place.
class Collector
{
public:
    // The master's game plays at most this many questions of a file.
    static constexpr int maxQuestions = 300;
    // Where validation moves a class file that ends inside a record.
    static const QString damagedFolderName;  // "damaged"
    // 300 questions of long lines stay far below this.
    static constexpr qint64 maxClassFileBytes = 2 * 1024 * 1024;
    static constexpr int maxClassFiles = 200;
    // All class files of one opening together; a class of 30 students
    // writing at most 300 questions each stays below it.
    static constexpr qint64 maxBytesPerOpening = 64 * 1024 * 1024;

    explicit Collector(const QString &programFolder);

    QString programFolder() const { return m_programFolder; }
    QString commonFolder() const;
    // commonfiles/tessarinimages, the root of the class files' picture folders.
    QString pictureRoot() const;

    // The class files (*.que in commonfiles) in the order the file system
    // lists them; no sorting. Links are no class files.
    QStringList classFiles() const;

    // Where the rights keep a class file to the student who wrote it (the
    // sticky bit of a Linux CommonFiles lets only its owner delete it), the
    // teacher empties it instead: its questions are gone, and an empty class
    // file is listed under no category. True when it was emptied; a
    // link or anything but a plain file is left alone.
    static bool emptyClassFile(const QString &path);

    // A class file left out of this opening, with the one-line reason.
    struct Skipped {
        QString fileName;
        QString reason;
    };
    // The files left out since the last call (each is reported once).
    QList<Skipped> takeSkipped();

    // A class file found damaged by checkfilevalidity(). movedTo is the
    // file's new path, or empty when it could not be moved (error says why).
    struct Damaged {
        QString fileName;
        QString movedTo;
        QString error;
    };
    // Moves every class file that ends inside a record's answers into
    // commonfiles/damaged (with its picture folder), so that its intact
    // questions are kept and it no longer stands among the class files.
    QList<Damaged> checkfilevalidity();

    // The distinct titles of the class files, in listing order of their
    // first file, compared exactly (case matters). Empty files and files
    // that could not be moved aside are left out.
    QStringList categories();

    // Asked while gathering about a class file that runs past its end:
    // true deletes it.
    using AskDelete = std::function<bool(const QString &fileName, const QString &title)>;
    struct Gathered {
        int added = 0;
        int leftOut = 0;  // questions beyond maxQuestions, left in their files
    };
    // movefilesleft: appends the questions of every class file whose title
    // is category (in listing order); replace empties the collection first.
    Gathered movefilesleft(const QString &category, bool replace, const AskDelete &askDelete);

    const QList<QuestionRecord> &collected() const { return m_collected; }
    int count() const { return int(m_collected.size()); }
    bool isEmpty() const { return m_collected.isEmpty(); }
    void clear();

    // The question list: six rows per question, question k from row 6(k-1).
    QStringList rows() const;
    static int questionAtRow(int row) { return row / 6 + 1; }
    static int firstRow(int question) { return 6 * (question - 1); }
    // "nn Questions" for the count.
    QString countText() const;

    // A click on a row: question ⌊row ÷ 6⌋ + 1 becomes current. True when
    // its picture is to be shown anew (it is not the one shown last).
    bool click(int row);
    int current() const { return m_current; }
    // The question whose picture is shown; after a deletion the picture of
    // the question at the deleted one's place is shown.
    void setLastShown(int question) { m_lastShown = question; }

    // The picture file of question k (1-based) to show or copy, or empty
    // when it has none or the file is not inside the class pictures.
    QString picturePath(int question) const;

    // Stores the editor's texts into question k.
    void edit(int question, const QString &text, const std::array<QString, 5> &answers);
    // Removes question k, closing the gap; returns the question to select
    // (the one now at its place, else the new last one, 0 when none is left).
    int deletequestion(int question);
    static int selectionAfterDelete(int deleted, int countBefore);
    // Question k keeps no picture; the class file's picture stays.
    void removepicture(int question);

    struct Saved {
        bool ok = false;
        QString path;
        QString error;
        // Each picture that was not copied: its name and why.
        QStringList picturesNotCopied;
    };
    // Writes the collection as a question file (title in upper case, "*****"
    // for empty answers, also kept in the collection) atomically, then
    // copies the pictures into its picture folder; a picture that cannot be
    // copied is skipped and named in picturesNotCopied. A failed write
    // leaves an earlier file whole.
    // Pictures are named after the time they were inserted, so two
    // students' pictures can share a name: the later one is renamed
    // ("324112205-2.JPG") rather than overwrite the other in the one folder.
    Saved savequestionfile(const QString &thedirectry, const QString &thefilename, const QString &title);

    // killcommonfiles for every class file of category. picturesNotice is
    // called for each file whose picture folder exists ("PICTURES REMOVED");
    // the folder is removed only when empty. The collection stays.
    void deletecategory(const QString &category, const std::function<void()> &picturesNotice);

    QString chosencategory;
    bool collectionsaved = true;

private:
    struct ClassFile {
        QString fileName;
        ClassFileCheck check;
    };
    // The class files of this opening, read at the first call.
    QList<ClassFile> &readClassFiles();
    QString classFilePath(const QString &fileName) const;
    // Removes a class file of this opening from commonfiles and from what
    // was read; only a real file inside commonfiles is removed.
    void removeClassFile(const QString &fileName);
    QString classPictureFolder(const QString &fileName) const;
    bool isRealInside(const QString &path) const;
    bool moveAside(const QString &fileName, QString *movedTo, QString *error);
    void givePicturesOwnNames();

    QString m_programFolder;
    QList<ClassFile> m_files;
    bool m_filesRead = false;
    qint64 m_bytesRead = 0;
    QList<Skipped> m_skipped;
    QList<QuestionRecord> m_collected;
    int m_current = 0;
    int m_lastShown = 0;
};
