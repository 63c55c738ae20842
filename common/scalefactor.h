#pragma once

// The screen scale factor. Layouts are designed in twips for a screen
// 14000 to 16000 twips wide (1024 pixels at 15 twips a pixel).
namespace ScaleFactor {

constexpr double twipsPerPixel = 15.0;

// The design screen, 1024 x 768 pixels, in twips.
constexpr double designWidth = 15360.0;
constexpr double designHeight = 11520.0;

// From this width on the layout grows with the screen.
constexpr double wideScreen = 17000.0;

// The factor for a screen width x height twips. Up to 17000 twips the rows of
// the width table hold (tested top to bottom, the last match wins at a shared
// boundary), drawn for 800, 1024 and 1152-pixel screens. From 17000 twips on
// the design grows in proportion until it fills the screen's height or width,
// whichever comes first. Screens narrower than 11000 twips, which the table
// leaves open, shrink in proportion from the 800-pixel factor so that the
// layout still fits.
double forScreen(double width, double height);

// The creator's font rule: fonts of 8.25 points keep their size; with a
// factor other than 1 other fonts become 12 points on 11000..13000-twip
// screens and are scaled like the master's elsewhere. On wide screens every
// font grows with the layout, 8.25 points included: kept small, the controls'
// captions would be lost in their enlarged boxes.
double creatorFontSize(double factor, double screenTwips, double pointSize);

// The master's and student's font rule: the integer part of factor × size
// when the factor is not exactly 1.
double fontSize(double factor, double pointSize);

}  // namespace ScaleFactor
