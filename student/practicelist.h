#pragma once

#include "questionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The practice file list of the join form: the question files of the
// questions folder by title, and the preview of the selected one.
class PracticeList
{
public:
    // A message box to show: its caption and text (error icon).
    struct Problem {
        QString caption;
        QString message;
    };

    struct Preview {
        QString title;      // lblsample
        QString questions;  // the first question and its five answers, a line each
        QString numquests;  // " 12 questions"
        QList<Problem> problems;
    };

    explicit PracticeList(const QString &questionsFolder);

    // Reads the titles of the question files, sorted by title in character
    // order. Empty and unreadable files are left out and reported.
    QList<Problem> updatelistbox1();

    const QList<TitleEntry> &entries() const { return m_entries; }
    QStringList titles() const;
    QString filePath(int row) const;

    // The selected file read in its layout by date.
    Preview preview(int row) const;

private:
    QString m_folder;
    QList<TitleEntry> m_entries;
};
