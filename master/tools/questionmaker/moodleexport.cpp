#include "moodleexport.h"

#include "aikenformat.h"
#include "giftformat.h"

#include <QFileInfo>

namespace MoodleExport {

const QString aikenFilter = QStringLiteral("Aiken (*.txt)");
const QString giftFilter = QStringLiteral("GIFT (*.gift)");

QString filters()
{
    return aikenFilter + QStringLiteral(";;") + giftFilter;
}

Format formatFor(const QString &path, const QString &selectedFilter)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("gift"), Qt::CaseInsensitive) == 0)
        return Format::Gift;
    return selectedFilter == giftFilter ? Format::Gift : Format::Aiken;
}

QString withSuffix(const QString &path, Format format)
{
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
    result.written = int(records.size()) - result.left;
    if (result.written == 0)
        return result;
    result.ok = gift ? GiftFormat::write(path, title, records, &result.error)
                     : AikenFormat::write(path, title, records, &result.error);
    return result;
}

QString leftOutText(int left)
{
    if (left == 0)
        return {};
    return (left == 1 ? QStringLiteral("1 question was") : QString::number(left) + QStringLiteral(" questions were")) +
           QStringLiteral(" left out: Moodle takes a multiple-choice question only with its text, its right answer"
                          " and at least one wrong answer, and an Aiken question cannot begin with \"ANSWER:\".");
}

}  // namespace MoodleExport
