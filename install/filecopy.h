#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

// Copies one file in pieces into a temporary file beside the target and
// renames it over the target only when the whole file was copied, so an
// interrupted or failed copy leaves the old target whole (a program or a
// question file is never half written). The copy keeps the source's
// permissions (programs stay executable) and its modification time (a
// question file's date tells which layout it has).
class FileCopy
{
public:
    enum class Result { More, Done, Failed };

    FileCopy(const QString &source, const QString &target);
    // An unfinished copy is discarded; the target stays as it was.
    ~FileCopy();

    // Copies up to maxBytes more; Done once the target has been replaced.
    Result copySome(qint64 maxBytes);
    // Gives up: the temporary file is removed, the target stays as it was.
    void cancel();
    QString error() const { return m_error; }

    // The reasons given for a source that cannot be copied at all.
    static QString noSuchFile() { return QStringLiteral("The source file does not exist."); }
    static QString notAFile() { return QStringLiteral("The source is not a file."); }

    // The whole copy in one call; false with the reason in error.
    static bool copy(const QString &source, const QString &target, QString *error = nullptr);

private:
    bool open();
    Result fail(const QString &reason);
    Result finish();

    QFile m_source;
    QSaveFile m_target;
    qint64 m_size = -1;  // -1 until both files are open
    qint64 m_done = 0;
    bool m_finished = false;
    QString m_error;
};
