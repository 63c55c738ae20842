/*
 * Writes a question list for Moodle as Aiken or GIFT. filters() feeds the save dialog, and
 * formatFor and withSuffix turn the chosen name and filter into a format and a final path. write
 * asks the format's toLines which questions it would leave out, and calls the format's writer only
 * when at least one remains. leftOutText turns that left-out list into the teacher's message.
 */
#include "moodleexport.h"

#include "aikenformat.h"
#include "giftformat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace MoodleExport {

const QString aikenFilter = QStringLiteral("Aiken (*.txt)");
const QString giftFilter = QStringLiteral("GIFT (*.gift)");

QString filters()
{
    // ";;" separates the filters in a Qt file dialog's filter string.
    return aikenFilter + QStringLiteral(";;") + giftFilter;
}

Format formatFor(const QString &path, const QString &selectedFilter)
{
    // The extension wins over the filter: "quiz.GIFT" with the Aiken filter is GIFT, while
    // "quiz.txt" with the GIFT filter is GIFT too.
    if (QFileInfo(path).suffix().compare(QLatin1String("gift"), Qt::CaseInsensitive) == 0)
        return Format::Gift;
    return selectedFilter == giftFilter ? Format::Gift : Format::Aiken;
}

QString withSuffix(const QString &path, Format format)
{
    // Any existing suffix is kept as typed, even one that is not the format's own.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + (format == Format::Gift ? QStringLiteral(".gift") : QStringLiteral(".txt"));
}

Written write(const QString &path, Format format, const QString &title, const QList<QuestionRecord> &records)
{
    Written result;
    const bool gift = format == Format::Gift;
    // Counted first, so a file that would hold no question is not written at all.
    if (gift)
        GiftFormat::toLines(title, records, &result.left);
    else
        AikenFormat::toLines(records, &result.left);
    // For example, 12 records with 3 left out give 9 written; with 0 the function returns early
    // with ok still false and error empty.
    result.written = int(records.size() - result.left.size());
    if (result.written == 0)
        return result;
    // The lines toLines builds are not used here; the writer is given the whole record list and
    // the title.
    result.ok = gift ? GiftFormat::write(path, title, records, &result.error)
                     : AikenFormat::write(path, records, &result.error);
    return result;
}

QString leftOutText(const QList<QuestionImportText::LeftOut> &left)
{
    // So many are named one by one; the rest are counted.
    constexpr qsizetype listed = 10;
    // An empty list gives an empty string, which the caller can take as nothing to report.
    if (left.isEmpty())
        return {};
    QStringList lines{left.size() == 1 ? QCoreApplication::translate("MoodleExport", "1 question was left out, as Moodle would not read it as it is:")
                                       : QString::number(left.size()) +
                                             QCoreApplication::translate("MoodleExport", " questions were left out, as Moodle would not read them as they are:")};
    // At most ten questions are named; 13 left out gives ten lines and then "and 3 more".
    for (qsizetype i = 0; i < left.size() && i < listed; ++i)
        lines << QCoreApplication::translate("MoodleExport", "question ") + QString::number(left[i].question) + QStringLiteral(": ") +
                     QuestionImportText::LeftOut::reasonText(left[i].reason);
    if (left.size() > listed)
        lines << QCoreApplication::translate("MoodleExport", "and ") + QString::number(left.size() - listed) + QCoreApplication::translate("MoodleExport", " more");
    return lines.join(u'\n');
}

}  // namespace MoodleExport
