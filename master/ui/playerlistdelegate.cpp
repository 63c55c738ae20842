/*
 * Draws each tab of a player line as one blank, and picks the largest fixed-pitch font in which
 * the widest line fits the list's width beside its scroll bar.
 */
#include "playerlistdelegate.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

#include <cmath>

namespace {

// The smallest size the list's font shrinks to, in points.
constexpr double minimumPointSize = 6;

QString drawn(QString line)
{
    return line.replace(u'\t', u' ');
}

}  // namespace

QString PlayerListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    return drawn(QStyledItemDelegate::displayText(value, locale));
}

QFont PlayerListDelegate::fittingFont(const QListWidget *list, const QString &widest, double pointSize)
{
    const QStyle *style = list->style();
    // The view's own margins around an item's text, on both sides.
    const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int room = list->contentsRect().width() - style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) -
                     textMargins;
    const QString shown = drawn(widest);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Steps down half a point at a time: from 12 the sizes tried are 12, 11.5, … 6, and 6 is
    // returned even when the line is still too wide; a start below 6.5 is returned at once.
    for (double size = pointSize;; size -= 0.5) {
        font.setPointSizeF(size);
        if (size - 0.5 < minimumPointSize || std::ceil(QFontMetricsF(font).horizontalAdvance(shown)) <= room)
            return font;
    }
}
