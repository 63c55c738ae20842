#pragma once

#include "questionfile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class RandomSource;

// The creator's open document and its files, without any window: the
// records with the current one, the saved flag, the folders, the load and
// save rules, the checks and moves of the editor, the lower-case conversion
// and the printed listing. Records are numbered from 1 as the editor shows
// them; the document always holds at least one record.
class QuestionDocument
{
public:
    // What "Make a Ne&w Question" found (checkvalid).
    enum Validity { Complete = 0, Incomplete = 1, LastIncomplete = 2 };
    // What First and Last did.
    enum class Move { Moved, Stayed, StartNewFile, AtLast };
    enum class LoadResult { Loaded, Damaged, Missing, Unreadable };
    enum class SaveResult { Written, NoTitle, NoPath, NotWritable };

    // One line of the printed listing: a new page before it when newPage,
    // then the text in pointSize type starting at column.
    struct PrintLine {
        bool newPage = false;
        double pointSize = 12;
        int column = 0;
        QString text;
        bool operator==(const PrintLine &other) const = default;
    };

    // Folders are worked out from the program folder.
    explicit QuestionDocument(const QString &programFolder);

    QString title;
    // Changes the user has not saved: false after typing, deleting a
    // question, inserting a picture or converting to lower case.
    bool saved = true;
    // Set by the exit prompt: the next save that writes the file ends the program.
    bool exitAfterSave = false;
    bool lastSaveSucceeded = true;

    int count() const { return int(m_records.size()); }
    int current() const { return m_current; }
    // Makes record n (1..count) current.
    void setCurrent(int n);
    QuestionRecord &record(int n);
    const QuestionRecord &record(int n) const;
    QuestionRecord &currentRecord() { return record(m_current); }
    // The picture shown for record n: its source path, or empty for none.
    QString picturePath(int n) const;

    // The editor's boxes back into the current record (updateboxes).
    void store(const QString &question, const std::array<QString, 5> &answers);

    // Whether the boxes hold a complete question and the last record is
    // started: a question and at least three of the five answers (blanks count).
    Validity checkvalid(const QString &question, const std::array<QString, 5> &answers) const;
    // Make a new question: checkvalid, then on LastIncomplete the last record
    // becomes current, on Complete an empty record is added and made current.
    Validity newquestion(const QString &question, const std::array<QString, 5> &answers);
    Move first();
    Move last();
    // Removes the current record; the one that followed becomes current, or
    // the one before when it was the last. The only record is emptied instead,
    // so the document never has fewer than one.
    void deleteCurrent();
    // Close without saving: one empty record; the title and the saved flag stay.
    void reset();
    // Every question and answer: first character kept, the rest in lower case.
    void toLowerCase();

    // The folders: list (the list dialog's), current (of the file last
    // opened), save (where the save dialog starts) and the class folder.
    QString programFolder() const { return m_programFolder; }
    QString questionsFolder() const { return m_questionsFolder; }
    QString classFolder() const { return m_classFolder; }
    QString listFolder;
    QString currentFolder;
    QString saveFolder;
    QString currentFileName;
    // The picture folder of the file last opened or saved.
    QString pictureFolder;
    // The file last loaded or saved, the one Delete removes; empty when none.
    QString filePath() const { return m_filePath; }

    // Whether the file at folder/fileName is of the old layout (by its date).
    static bool isOldLayout(const QString &folder, const QString &fileName);
    // loadfile: reads the whole file in the given layout. On any failure the
    // document stays as it was.
    LoadResult loadfile(const QString &folder, const QString &fileName, QuestionFile::Layout layout);

    // The name of the class file of this run: drawn at the first class-file
    // save so that it names no file of the class folder, then kept.
    QString classFileName(RandomSource &random);
    // Whether the class file fileName and its picture folder are real places
    // in the class folder: students write there, and one of them could make
    // either a link into a folder the user may write.
    bool classFileIsReal(const QString &fileName) const;
    // savequestionfile: writes the document to folder/fileName with the
    // title in upper case, dropping a trailing empty record and filling
    // empty answers with "*****", then copies the pictures; from then on
    // each picture's source is its copy in the file's picture folder. An
    // empty title writes nothing. error receives the system's reason on
    // failure, failedPictures the pictures that could not be copied. The
    // current file name is the caller's: only a stand-alone save changes it.
    SaveResult savequestionfile(const QString &folder, const QString &fileName, const QString &titleAnswer,
                                QString *error = nullptr, QStringList *failedPictures = nullptr);
    // Deletes the file last loaded or saved; false when there is none or it
    // cannot be removed. The records stay in memory.
    bool deleteFile();

    // Gives the current record the picture at sourcePath, named after the
    // time: the first name not yet used in the document or the picture folder.
    void insertPicture(const QString &sourcePath, const QDateTime &when);
    // The current record's picture description, written beside the picture
    // when the file is saved.
    void setPictureDescription(const QString &description);
    // The time-based name for a picture, or the next free number of the same
    // form when that name is taken.
    QString uniquePictureName(const QDateTime &when, const QString &sourcePath) const;

    // How the printer measures the listing: the lines a line takes once
    // wrapped, and the lines a page holds. The default, one line each and
    // 58 a page, starts a page after every sixth record.
    struct PageMeasure {
        std::function<int(const PrintLine &line)> lines;
        int linesPerPage = 58;
    };
    // The listing the Print command sends to the printer: a record that
    // does not fit on the rest of a page starts the next, numbered page.
    QList<PrintLine> printLines(const PageMeasure &measure) const;
    QList<PrintLine> printLines() const;

private:
    QString m_programFolder;
    QString m_questionsFolder;
    QString m_classFolder;
    QList<QuestionRecord> m_records;
    int m_current = 1;
    QString m_classFileName;
    QString m_filePath;
};
