#include "questionfit.h"

#include "textmeasure.h"

#include <algorithm>
#include <cmath>

namespace QuestionFit {

namespace {

// The length of the longest start of word that fits width, at least one
// character (a surrogate pair stays whole). Only starts up to twice a line
// long are measured, however long the word.
qsizetype fittingStart(const QString &word, double width, double pointSize, const TextMeasure &measure)
{
    const auto fits = [&](qsizetype length) { return measure.width(word.left(length), pointSize, true) <= width; };
    qsizetype low = 1;
    qsizetype high = 2;
    while (high < word.size() && fits(high)) {
        low = high;
        high *= 2;
    }
    high = std::min(high, word.size());
    if (fits(high))
        low = high;
    while (high - low > 1) {  // low fits (or is 1), high does not
        const qsizetype middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    if (low < word.size() && word[low - 1].isHighSurrogate())
        low = low > 1 ? low - 1 : low + 1;
    return low;
}

// Adds the paragraph's lines; false once there are more than maxLines (0: no limit).
bool wrapParagraph(const QString &paragraph, double width, double pointSize, const TextMeasure &measure,
                   qsizetype maxLines, QStringList &lines)
{
    const auto full = [&] { return maxLines > 0 && lines.size() > maxLines; };
    QString line;
    for (QString word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (measure.width(longer, pointSize, true) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        for (qsizetype cut = fittingStart(word, width, pointSize, measure); cut < word.size() && !full();
             cut = fittingStart(word, width, pointSize, measure)) {
            lines << word.left(cut);
            word.remove(0, cut);
        }
        line = word;
        if (full())
            return false;
    }
    if (!line.isEmpty())
        lines << line;
    return !full();
}

QStringList wrapAtMost(const QString &text, double width, double pointSize, const TextMeasure &measure,
                       qsizetype maxLines)
{
    QStringList lines;
    if (text.trimmed().isEmpty())
        return lines;
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    flat.replace(u'\t', u' ');
    for (const QString &paragraph : flat.split(u'\n'))
        if (!wrapParagraph(paragraph, width, pointSize, measure, maxLines, lines))
            break;
    return lines;
}

int visibleAt(double pointSize, double height, const TextMeasure &measure)
{
    return std::max(1, int(std::floor(height / measure.height(pointSize, true))));
}

}  // namespace

QStringList wrap(const QString &text, double width, double pointSize, const TextMeasure &measure)
{
    return wrapAtMost(text, width, pointSize, measure, 0);
}

Fit fit(const QString &text, double boxWidth, const TextMeasure &measure, double height)
{
    const double width = std::max(1.0, boxWidth - 2 * sideRoom);
    Fit result;
    for (double size = largest; size >= smallest; size -= 1) {
        result.pointSize = size;
        result.visibleLines = visibleAt(size, height, measure);
        // Only at the smallest size are all the lines wanted: it scrolls.
        result.lines = wrapAtMost(text, width, size, measure, size - 1 < smallest ? 0 : result.visibleLines);
        if (!result.scrolls())
            break;
    }
    return result;
}

bool fitsDesignScreen(const QString &text, const TextMeasure &measure)
{
    // A text that fits at some size fits at the smallest: measured once, as it is typed.
    const int visible = visibleAt(smallest, boxHeight, measure);
    return wrapAtMost(text, designWidth - 2 * sideRoom, smallest, measure, visible).size() <= visible;
}

}  // namespace QuestionFit
