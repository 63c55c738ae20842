#pragma once

#include "questionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Question Maker's two lists without their window: the source list (the
// questions of the source file opened last that are still there) and the new
// file (the questions moved right, in the order they arrived), the rows the
// two list boxes show, the moves between them and whether the new file has
// changed since it was last saved.
//
// Rows: in the plain view a question is one row, its text; in the complete
// view it is a block of six rows, the text and its five answers each after
// five spaces. So question k (from 0) starts at row k, or at row 6k.
//
// Neither list has a fixed size. The new file warns at every move that
// leaves it with limit questions or more, and a multi-question move stops
// after the question that reached it.
class QuestionMaker
{
public:
    enum class Side { Source, NewFile };

    static constexpr int limit = 100;
    static QString limitTitle();  // "Too many Questions"
    static QString limitText();   // "You have reched the maximum number of questions in a file"

    struct Moved {
        int count = 0;              // questions moved
        bool limitReached = false;  // the limit message is due
    };

    // fillleftside: the source list becomes the file's questions and the
    // source title and path follow it. The new file is kept. A file that
    // cannot be read whole changes nothing; errorTitle/errorText say why.
    // skipped receives what a Moodle file held that did not fit (empty when
    // nothing was skipped).
    bool fillleftside(const QString &path, QString *errorTitle = nullptr, QString *errorText = nullptr,
                      QString *skipped = nullptr);

    const QString &sourceTitle() const { return m_sourceTitle; }
    const QString &sourcePath() const { return m_sourcePath; }
    const QList<QuestionRecord> &source() const { return m_source; }
    const QList<QuestionRecord> &newFile() const { return m_newFile; }
    int rightcount() const { return int(m_newFile.size()); }
    // The count in blank-signed form followed by " questions".
    QString countText() const;

    bool showComplete() const { return m_showComplete; }
    void setShowComplete(bool on) { m_showComplete = on; }
    int rowsPerQuestion() const { return m_showComplete ? 6 : 1; }
    QStringList rows(Side side) const;
    // The first row of the block that holds row (the row itself in the plain view).
    int blockStart(int row) const { return row - row % rowsPerQuestion(); }

    // Moves the questions that have a row among rows (any order, duplicates
    // allowed) to the end of the other list, in list order, closing the gaps.
    Moved moveRight(const QList<int> &rows);
    Moved moveLeft(const QList<int> &rows);
    Moved moveAllRight();
    Moved moveAllLeft();

    // True while the new file holds no change since the window opened or
    // the last save. Every move that changes the new file clears it.
    bool filesaved() const { return m_filesaved; }
    void setFilesaved() { m_filesaved = true; }

    // The new file as it is saved: the title as typed, every question
    // without a picture.
    QuestionFile fileToSave(const QString &title) const;

    // Empties the new file (closing the window).
    void clearNewFile();

private:
    QList<int> questionsOf(const QList<int> &rows, qsizetype count) const;

    QString m_sourceTitle;
    QString m_sourcePath;
    QList<QuestionRecord> m_source;
    QList<QuestionRecord> m_newFile;
    bool m_showComplete = false;
    bool m_filesaved = true;
};
