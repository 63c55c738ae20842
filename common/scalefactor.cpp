/*
 * Computes the layout scale factor from a screen size in twips, and the font sizes that follow
 * from it. Below 17000 twips the factor comes from fixed width bands; from 17000 on it is
 * proportional to the screen.
 */
#include "scalefactor.h"

#include <algorithm>
#include <cmath>

namespace ScaleFactor {

double forScreen(double w, double h)
{
    // 19200 × 14400 twips gives min(1.25, 1.25) = 1.25.
    if (w >= wideScreen)
        return std::min(w / designWidth, h / designHeight);
    double factor = 0;
    if (w >= 11000 && w <= 13000)
        factor = 25.0 / 32.0;
    if (w >= 13000 && w <= 14000)
        factor = 325.0 / 384.0;
    if (w >= 14000 && w <= 16000)
        factor = 1;
    if (w >= 16000 && w <= 17000)
        factor = 25.0 / 24.0;
    // Widths under 1000 count as 1000; 5500 twips gives 25/32 × 0.5 = 0.390625.
    if (w < 11000)
        factor = 25.0 / 32.0 * std::max(w, 1000.0) / 11000.0;
    return factor;
}

double fontSize(double factor, double pointSize)
{
    return factor == 1 ? pointSize : std::floor(factor * pointSize);
}

double creatorFontSize(double factor, double screenTwips, double pointSize)
{
    if (factor == 1)
        return pointSize;
    if (screenTwips >= wideScreen)
        return fontSize(factor, pointSize);
    if (pointSize == 8.25)
        return pointSize;
    if (screenTwips >= 11000 && screenTwips <= 13000)
        return 12;
    return fontSize(factor, pointSize);
}

}  // namespace ScaleFactor
