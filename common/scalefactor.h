#pragma once

// The screen-width scale factor. Layouts are designed in twips for a screen
// 14000 to 16000 twips wide (1024 pixels at 15 twips a pixel).
namespace ScaleFactor {

constexpr double twipsPerPixel = 15.0;

// The factor for a screen W twips wide; rows are tested top to bottom and
// the last match wins at a shared boundary. Screens narrower than 11000
// twips, which the table leaves open, shrink in proportion from the 800-pixel
// factor so that the layout still fits.
double forScreenWidth(double twips);

// The creator's font rule: fonts of 8.25 points keep their size; with a
// factor other than 1 other fonts become 12 points on 11000..13000-twip
// screens and are scaled like the master's elsewhere.
double creatorFontSize(double factor, double screenTwips, double pointSize);

// The master's and student's font rule: the integer part of factor × size
// when the factor is not exactly 1.
double fontSize(double factor, double pointSize);

}  // namespace ScaleFactor
