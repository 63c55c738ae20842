/*
 * Keeps the Question Maker's two question lists and moves questions between them by list-box rows.
 * rows() builds what a list box shows, and questionsOf turns selected rows back into sorted,
 * distinct question indexes. The move methods use those indexes to append to one list and remove
 * from the other, and any move that changes something marks the new file unsaved. fillleftside
 * replaces only the source side. fileToSave copies the new file without its pictures.
 */
#include "questionmaker.h"

#include "numbers.h"
#include "questionsource.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

QString QuestionMaker::limitTitle()
{
    return QCoreApplication::translate("QuestionMaker", "Too many Questions");
}

QString QuestionMaker::limitText()
{
    return QCoreApplication::translate("QuestionMaker", "You have reched the maximum number of questions in a file");
}

bool QuestionMaker::fillleftside(const QString &path, QString *errorTitle, QString *errorText, QString *skipped)
{
    // Members are assigned only after a successful load, so a failed one leaves the source list,
    // title and path as they were.
    QuestionSource::Loaded loaded = QuestionSource::load(path);
    if (!loaded.ok()) {
        if (errorTitle)
            *errorTitle = loaded.errorTitle;
        if (errorText)
            *errorText = loaded.errorText;
        return false;
    }
    if (skipped)
        *skipped = loaded.skippedText;
    m_sourcePath = path;
    m_sourceTitle = loaded.file.title;
    // loaded is local, so its records can be moved instead of copied.
    m_source = std::move(loaded.file.records);
    return true;
}

QString QuestionMaker::countText() const
{
    return Numbers::blankSigned(rightcount()) + QCoreApplication::translate("QuestionMaker", " questions");
}

QStringList QuestionMaker::rows(Side side) const
{
    const QList<QuestionRecord> &questions = side == Side::Source ? m_source : m_newFile;
    QStringList result;
    // Each question takes one row in the plain view and six in the complete view.
    result.reserve(questions.size() * rowsPerQuestion());
    for (const QuestionRecord &record : questions) {
        result.append(record.question);
        if (m_showComplete) {
            for (const QString &answer : record.answers)
                result.append(QStringLiteral("     ") + answer);
        }
    }
    return result;
}

QList<int> QuestionMaker::questionsOf(const QList<int> &rows, qsizetype count) const
{
    QList<int> questions;
    for (int row : rows) {
        // In the complete view row 14 belongs to question 2 (14 / 6). The row >= 0 test is needed
        // because integer division maps -1 to question 0.
        const int question = row / rowsPerQuestion();
        if (row >= 0 && question < count)
            questions.append(question);
    }
    // Several rows of one block give the same question; rows {7, 6, 14} in the complete view
    // become {1, 1, 2} and then {1, 2}.
    std::sort(questions.begin(), questions.end());
    questions.erase(std::unique(questions.begin(), questions.end()), questions.end());
    return questions;
}

QuestionMaker::Moved QuestionMaker::moveRight(const QList<int> &rows)
{
    Moved moved;
    const QList<int> chosen = questionsOf(rows, m_source.size());
    QList<int> taken;
    // The limit is tested after appending, so the question that reaches it is moved and the loop
    // stops. With 99 already there and 3 chosen, one moves and limitReached is set.
    for (int question : chosen) {
        m_newFile.append(m_source[question]);
        taken.append(question);
        if (m_newFile.size() >= limit) {
            moved.limitReached = true;
            break;
        }
    }
    // Highest first, so the earlier positions stay valid.
    for (auto it = taken.crbegin(); it != taken.crend(); ++it)
        m_source.removeAt(*it);
    moved.count = int(taken.size());
    // A selection with no valid row moves nothing and leaves the saved state alone.
    if (moved.count > 0)
        m_filesaved = false;
    return moved;
}

QuestionMaker::Moved QuestionMaker::moveLeft(const QList<int> &rows)
{
    Moved moved;
    const QList<int> chosen = questionsOf(rows, m_newFile.size());
    // moveLeft has no limit; chosen is ascending, so the reverse loop below removes from the end
    // first.
    for (int question : chosen)
        m_source.append(m_newFile[question]);
    for (auto it = chosen.crbegin(); it != chosen.crend(); ++it)
        m_newFile.removeAt(*it);
    moved.count = int(chosen.size());
    if (moved.count > 0)
        m_filesaved = false;
    return moved;
}

QuestionMaker::Moved QuestionMaker::moveAllRight()
{
    // Every row of every source question is listed; in the complete view 4 questions give rows
    // 0..23, which questionsOf collapses to 0..3.
    QList<int> all(m_source.size() * rowsPerQuestion());
    std::iota(all.begin(), all.end(), 0);
    // moveRight still applies the limit, so moving all can stop partway with the rest left in the
    // source.
    return moveRight(all);
}

QuestionMaker::Moved QuestionMaker::moveAllLeft()
{
    QList<int> all(m_newFile.size() * rowsPerQuestion());
    std::iota(all.begin(), all.end(), 0);
    return moveLeft(all);
}

QuestionFile QuestionMaker::fileToSave(const QString &title) const
{
    QuestionFile file;
    file.title = title;
    file.records = m_newFile;
    for (QuestionRecord &record : file.records) {
        // Only the copy loses its pictures; m_newFile keeps its picture names and sources.
        record.picture = QuestionFile::noPicture;
        record.pictureSource.clear();
    }
    return file;
}

void QuestionMaker::clearNewFile()
{
    m_newFile.clear();
    // Marking it saved keeps an emptied list from asking to be saved.
    m_filesaved = true;
}
