/*
 * Lists the practice question files of one folder and previews one of them. updatelistbox1()
 * refreshes the entries through titleList and returns the problems to show: empty .que files as
 * corrupt, and files titleList could not read. titles(), filePath() and preview() work by row in
 * that list, so they reflect the last refresh. An out-of-range row gives an empty path and an
 * empty preview.
 */
#include "practicelist.h"

#include "numbers.h"
#include "practicequestions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString damagedCaption()
{
    return QCoreApplication::translate("PracticeList", "Input past end of file");
}

QString corruptMessage(const QString &fileName)
{
    return QCoreApplication::translate("PracticeList", "The file ") + fileName + QCoreApplication::translate("PracticeList", " is corrupt");
}

}  // namespace

PracticeList::PracticeList(const QString &questionsFolder)
    : m_folder(questionsFolder)
{
}

QList<PracticeList::Problem> PracticeList::updatelistbox1()
{
    QList<Problem> problems;
    QStringList unreadable;
    m_entries = titleList(m_folder, &unreadable);
    // An empty file has no title line; the other files are still offered.
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.que")}, QDir::Files, QDir::Name);
    // Every empty .que file in the folder is reported in name order, whether or not titleList also
    // listed it.
    for (const QFileInfo &file : files)
        if (file.size() == 0)
            problems.append({damagedCaption(), corruptMessage(file.fileName())});
    for (const QString &name : std::as_const(unreadable))
        problems.append({PracticeQuestions::cannotOpenCaption(), PracticeQuestions::cannotOpenMessage(name)});
    return problems;
}

QStringList PracticeList::titles() const
{
    QStringList titles;
    titles.reserve(m_entries.size());
    for (const TitleEntry &entry : m_entries)
        titles.append(entry.title);
    return titles;
}

QString PracticeList::filePath(int row) const
{
    // Rows outside the list give an empty path, which preview() treats as nothing to show.
    if (row < 0 || row >= m_entries.size())
        return {};
    return QDir(m_folder).filePath(m_entries.at(row).fileName);
}

PracticeList::Preview PracticeList::preview(int row) const
{
    Preview preview;
    const QString path = filePath(row);
    if (path.isEmpty())
        return preview;
    const QString fileName = m_entries.at(row).fileName;
    QuestionFileStatus status;
    const QuestionFile file = QuestionFile::read(path, &status);
    // An unreadable file reports only its problem. A damaged one still previews what was read and
    // then adds the corrupt message.
    if (status.kind == QuestionFileStatus::Unreadable) {
        preview.problems.append({PracticeQuestions::cannotOpenCaption(), PracticeQuestions::cannotOpenMessage(fileName)});
        return preview;
    }
    preview.title = file.title;
    if (!file.records.isEmpty()) {
        const QuestionRecord &first = file.records.first();
        // The first record's question and each of its answers go on lines of their own.
        preview.questions = first.question + u'\n';
        for (const QString &answer : first.answers)
            preview.questions += answer + u'\n';
    }
    // The count is of the records read, so a damaged file shows how many were read before the
    // damage.
    preview.numquests = Numbers::blankSigned(file.records.size()) + QCoreApplication::translate("PracticeList", " questions");
    if (status.kind == QuestionFileStatus::Damaged)
        preview.problems.append({damagedCaption(), corruptMessage(fileName)});
    return preview;
}
