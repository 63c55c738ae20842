/*
 * Measures text with QFontMetricsF on a copy of a base font and turns pixels into twips at 15 per
 * pixel. font() gives the size scaled by the current screen factor.
 */
#include "fontmeasure.h"

#include "scalefactor.h"
#include "screenscale.h"

#include <QFontMetricsF>

FontMeasure::FontMeasure(const QFont &base)
    : m_base(base)
{
}

QFont FontMeasure::designFont(double pointSize, bool bold) const
{
    QFont font = m_base;
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont FontMeasure::font(double pointSize, bool bold) const
{
    // Sizes that floor to nothing become 1 point: factor 0.39 at 2 points gives floor(0.78) = 0,
    // raised to 1.
    return designFont(std::max(1.0, ScaleFactor::fontSize(ScreenScale::factor(), pointSize)), bold);
}

double FontMeasure::width(const QString &text, double pointSize, bool bold) const
{
    return QFontMetricsF(designFont(pointSize, bold)).horizontalAdvance(text) * ScaleFactor::twipsPerPixel;
}

double FontMeasure::height(double pointSize, bool bold) const
{
    return QFontMetricsF(designFont(pointSize, bold)).height() * ScaleFactor::twipsPerPixel;
}
