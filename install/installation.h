#pragma once

#include "setuplist.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class FileCopy;

// One installation from a distribution folder into an installation folder:
// creates the installation's folder tree and copies every file setup.lst
// lists, a piece at a time, so a window stays responsive while it runs.
// Question files listed under questns are moved on into questions, and
// questns goes when it is empty. Files that are not listed are never
// touched, so installing over an installation keeps its question files,
// class files and game slots.
class Installation : public QObject
{
    Q_OBJECT

public:
    // Each entry counts once: copied (in its place, a question file in
    // questions), failed (its copy or its move into questions failed) or
    // refused (it names no place inside the installation folder).
    struct Totals {
        int copied = 0;
        int failed = 0;
        int refused = 0;
    };

    explicit Installation(const QString &sourceFolder, QObject *parent = nullptr);
    ~Installation() override;

    // The installation folder suggested for a folder of the folder list: the
    // folder, a separator and "tessarin", without a second separator after a
    // root ("/" gives "/tessarin", "C:/" gives "C:/tessarin").
    static QString suggestedFolder(const QString &folder);
    // Why folder cannot be installed into (it must be a full path); empty
    // when it can.
    static QString folderProblem(const QString &folder);
    // The folders created under the installation folder, in this order.
    static QList<QStringList> folderTree();

    QString sourceFolder() const { return m_sourceFolder; }
    QString setupListPath() const;
    QString helpFilePath() const;

    // Reads setup.lst from its start and creates the folder tree. False, with
    // nothing created or copied, when the list cannot be read or lists no
    // file, or the installation folder is unusable; error() says why.
    bool begin(const QString &installFolder);
    // Does the next piece of work, at most a part of one file. False once the
    // installation has ended (then finished() has been sent).
    bool step();
    // Stops at once; the file in hand keeps its old contents.
    void cancel();

    bool isRunning() const { return m_running; }
    int count() const { return int(m_entries.size()); }
    // The entry in hand, from 1; the signals about an entry come with it set.
    int number() const { return m_index + 1; }
    QString installFolder() const { return m_installFolder; }
    Totals totals() const { return m_totals; }
    QString error() const { return m_error; }

signals:
    void entryStarted(int number, int count, const QString &source, const QString &target);
    // target is where the file ended up (in questions for a moved question file).
    void entryCopied(const QString &entry, const QString &target);
    void copyFailed(const QString &source, const QString &target, const QString &reason);
    void entryRefused(const QString &entry, const QString &reason);
    // The question file stays where it was copied to (under questns); the
    // entry counts as failed.
    void moveFailed(const QString &from, const QString &to, const QString &reason);
    void finished();

private:
    void startEntry();
    void afterCopy();
    void nextEntry();
    void refuse(const QString &entry, const QString &reason);
    // The entry in hand failed: the folders made for it go again.
    void failEntry(const QString &reason);
    // Makes the missing folders of parts under the installation folder,
    // remembering each one made; the reason when one cannot be made.
    QString makeFolders(const QStringList &parts);
    void removeMadeFolders();
    // The path of parts under the installation folder (names matched without
    // regard to case); empty when an existing link among them leads outside
    // the installation folder.
    QString insidePath(const QStringList &parts) const;

    QString m_sourceFolder;
    QString m_installFolder;
    QString m_canonicalRoot;
    QList<SetupList::Entry> m_entries;
    int m_index = 0;
    std::unique_ptr<FileCopy> m_copy;
    QString m_source;
    QString m_target;
    QStringList m_madeFolders;
    bool m_running = false;
    Totals m_totals;
    QString m_error;
};
