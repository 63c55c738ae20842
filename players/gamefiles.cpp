/*
 * Reads a slot's general.txt into a play list and the first line of speed.txt into one integer, at
 * most once per object. load() records that it has tried and, on every later call, returns the
 * stored outcome, so a failed load is never retried. Each check stops at the first problem and
 * leaves a readable reason in m_error.
 */
#include "gamefiles.h"

#include "ansitext.h"
#include "numbers.h"
#include "paths.h"

#include <QDir>

GameFiles::GameFiles(const QString &slotFolder)
    : m_folder(slotFolder)
{
}

bool GameFiles::load()
{
    if (m_tried)
        return m_loaded;
    m_tried = true;
    const QString generalPath = Paths::resolve(m_folder, {QStringLiteral("general.txt")});
    const AnsiText::ReadResult general = AnsiText::readLines(generalPath);
    if (!general.ok) {
        m_error = QStringLiteral("%1 cannot be read (%2)").arg(QDir::toNativeSeparators(generalPath), general.error);
        return false;
    }
    // The empty check runs before the damaged check, so a file that holds no questions reports
    // that, even when it is also flagged as damaged.
    bool damaged = false;
    m_playList = PlayList::fromLines(general.lines, &damaged);
    if (m_playList.questions.isEmpty()) {
        m_error = QStringLiteral("%1 holds no questions").arg(QDir::toNativeSeparators(generalPath));
        return false;
    }
    if (damaged) {
        m_error = QStringLiteral("%1 ends in the middle of a question").arg(QDir::toNativeSeparators(generalPath));
        return false;
    }
    for (qsizetype i = 0; i < m_playList.questions.size(); ++i) {
        const int position = m_playList.questions[i].correctPosition;
        // Valid positions run from 1 to 5. The message counts questions from 1, so index 0 is
        // reported as question 1.
        if (position < 1 || position > 5) {
            m_error = QStringLiteral("%1: question %2 has its correct answer at position %3")
                          .arg(QDir::toNativeSeparators(generalPath))
                          .arg(i + 1)
                          .arg(position);
            return false;
        }
    }
    const QString speedPath = Paths::resolve(m_folder, {QStringLiteral("speed.txt")});
    const AnsiText::ReadResult speed = AnsiText::readLines(speedPath);
    // An empty speed.txt is treated as unreadable, with "empty" shown in place of a read error.
    // Any lines after the first are ignored.
    if (!speed.ok || speed.lines.isEmpty()) {
        m_error = QStringLiteral("%1 cannot be read (%2)")
                      .arg(QDir::toNativeSeparators(speedPath), speed.ok ? QStringLiteral("empty") : speed.error);
        return false;
    }
    m_speed = Numbers::integerValue(speed.lines.first());
    // This is set only after both files pass every check, so isLoaded() never reports a half-read
    // state.
    m_loaded = true;
    return true;
}
