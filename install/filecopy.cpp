/*
 * Copies one file in steps so a caller can spread the work out. The first copySome opens both
 * files, a negative m_size meaning not yet opened. Each call copies up to maxBytes and returns
 * More until the size read at opening is reached, then finish checks the source, copies
 * permissions and modification time and commits the target. Every error goes through fail, which
 * keeps the reason, marks the copy finished and discards the target, so later calls repeat the
 * same result.
 */
#include "filecopy.h"

#include "ansitext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

FileCopy::FileCopy(const QString &source, const QString &target)
    : m_source(source)
    , m_target(target)
{
}

FileCopy::~FileCopy()
{
    // Destroying an unfinished copy discards the partial target; one never opened or already
    // finished is left as it is.
    cancel();
}

bool FileCopy::open()
{
    // A missing source and a path that exists but is not a regular file get different messages.
    const QFileInfo info(m_source.fileName());
    if (!info.isFile()) {
        fail(info.exists() ? notAFile() : noSuchFile());
        return false;
    }
    if (!m_source.open(QIODevice::ReadOnly)) {
        fail(m_source.errorString());
        return false;
    }
    // No direct-write fallback: a target that cannot be replaced as a whole
    // is reported, never overwritten in place.
    if (!m_target.open(QIODevice::WriteOnly)) {
        fail(m_target.errorString());
        return false;
    }
    // The size is taken once; the copy stops at this many bytes, and finish rejects a source
    // holding more.
    m_size = m_source.size();
    return true;
}

FileCopy::Result FileCopy::copySome(qint64 maxBytes)
{
    if (m_finished)
        return m_error.isEmpty() ? Result::Done : Result::Failed;
    if (m_size < 0 && !open())
        return Result::Failed;
    // Example: m_size 2500000, m_done 2097152, maxBytes 1048576 gives want 402848. An empty source
    // gives want 0, skips reading and goes straight to finish.
    const qint64 want = std::min(maxBytes, m_size - m_done);
    if (want > 0) {
        const QByteArray bytes = m_source.read(want);
        // An empty read before the expected size means the source failed or shrank; the device's
        // own error message is preferred when it has one.
        if (bytes.isEmpty())
            return fail(m_source.error() != QFileDevice::NoError
                            ? m_source.errorString()
                            : QCoreApplication::translate("FileCopy", "The source file ended before all of it was copied."));
        if (m_target.write(bytes) != bytes.size())
            return fail(AnsiText::writeFailure(m_target, m_size - m_done));
        m_done += bytes.size();
    }
    return m_done < m_size ? Result::More : finish();
}

FileCopy::Result FileCopy::finish()
{
    // A source that grew while it was copied is not the file that was asked for.
    if (!m_source.atEnd())
        return fail(QCoreApplication::translate("FileCopy", "The source file changed while it was copied."));
    const QFileInfo info(m_source.fileName());
    // WriteOwner is added so the owner can write the copy even when the source was read-only.
    m_target.setPermissions(info.permissions() | QFileDevice::WriteOwner);
    if (!m_target.flush())
        return fail(AnsiText::writeFailure(m_target, m_size));
    // Set after the flush so no later buffered write changes the time.
    m_target.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    if (!m_target.commit())
        return fail(AnsiText::writeFailure(m_target, m_size));
    m_finished = true;
    m_source.close();
    return Result::Done;
}

FileCopy::Result FileCopy::fail(const QString &reason)
{
    // A failure always carries some message, so callers can show error() as it is.
    m_error = reason.isEmpty() ? QCoreApplication::translate("FileCopy", "Unknown error") : reason;
    m_finished = true;
    m_source.close();
    // Only an opened target has written data to discard.
    if (m_target.isOpen()) {
        m_target.cancelWriting();
        m_target.commit();  // after cancelWriting this only removes the temporary file
    }
    return Result::Failed;
}

void FileCopy::cancel()
{
    if (m_finished || m_size < 0)
        return;
    // Goes through fail so the partial target is discarded and error() reports the cancellation.
    fail(QCoreApplication::translate("FileCopy", "The copy was cancelled."));
}

bool FileCopy::copy(const QString &source, const QString &target, QString *error)
{
    FileCopy copy(source, target);
    Result result;
    // Steps of 1 << 20 bytes (1 MiB); the loop ends on Done or Failed.
    do
        result = copy.copySome(1 << 20);
    while (result == Result::More);
    if (error)
        *error = copy.error();
    return result == Result::Done;
}
