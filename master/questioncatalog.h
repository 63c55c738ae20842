#pragma once

#include "gameslot.h"
#include "questionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The question files of the installation's questions folder as the chooser
// works with them: the category list by title, the preview, deleting a file
// with its pictures, taking a file into the game (setgametopic) and taking
// in a file from another folder. No windows: results are returned.
class QuestionCatalog
{
public:
    explicit QuestionCatalog(const QString &programFolder);

    QString folder() const;
    QString filePath(const QString &fileName) const;

    // updatelistbox: reads the titles again, sorted by character code, empty
    // files left out. Returns the entry to select by the reselection rule
    // (-1 when the list is empty).
    int update();
    const QList<TitleEntry> &entries() const { return m_entries; }

    // The list index last selected (0 until one is); the reselection rule
    // starts from it.
    int selected() const { return m_selected; }
    void setSelected(int index) { m_selected = index; }

    // With p the index selected before and count the new number of entries:
    // p - 1 when count == p, p when count - 1 == p, 0 when p is 0, else
    // p + 1; an index past the end becomes the last entry.
    static int reselect(int previous, int count);

    struct Preview {
        QuestionFileStatus status;
        QString title;
        QStringList firstQuestion;  // question and its five answers
        int count = 0;
    };
    // Reads a file in the layout its date gives.
    Preview preview(const QString &fileName) const;

    // "View all questions": per question the question line and five lines
    // of six blanks and the answer ("*****" shown as nothing).
    QStringList allQuestions(const QString &fileName, QuestionFileStatus *status) const;

    struct Deletion {
        bool pictureFolderExisted = false;
        bool pictureFolderRemoved = false;
        bool fileRemoved = false;
    };
    // Deletes the file's *.bmp, *.jpg and *.gif pictures, its picture folder
    // and the file itself.
    Deletion deleteFile(const QString &fileName);

    // A file dated before March 2006 has the old layout without pictures.
    bool needsConversion(const QString &fileName) const;
    // Rewrites an old file in the current layout and creates its picture
    // folder. False with error set when the file could not be rewritten.
    bool convert(const QString &fileName, QString *error);

    // setgametopic's file work: copies the file line by line into the slot's
    // topic.txt and reads it back into questions.
    struct Topic {
        enum Kind { Ok, FileUnreadable, TopicNotWritten, Damaged };
        Kind kind = Ok;
        QString error;
    };
    Topic setgametopic(const QString &fileName, const GameSlot &slot, QuestionFile *questions);

    // Takes a question file from another folder into this one, with its
    // pictures. Nothing is overwritten: the copy gets the first free name of
    // NAME.que, "NAME (2).que", ...; a file among those with the same bytes
    // is used as it is. A file already in this folder is used in place.
    struct Import {
        enum How { InPlace, AlreadyThere, Copied };
        bool ok = false;
        How how = InPlace;
        QString fileName;  // the name in the questions folder
        QString error;
    };
    Import importFile(const QString &path);

private:
    QString m_programFolder;
    QList<TitleEntry> m_entries;
    int m_selected = 0;
};
