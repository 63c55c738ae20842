#pragma once

class QWidget;

// Scales windows designed in twips for a 1024-pixel screen to the screen in use.
namespace ScreenScale {

enum class Variant { Game, Creator };

// The program-wide factor (master and student); 1 until scaletoscreen ran.
double factor();
void setFactor(double factor);

// Twips of the design to pixels on this screen: twips / 15 × factor.
int px(double twips);

// Twips of the design to pixels at factor 1: for building a window that
// scaletoscreen then scales as a whole.
int designPx(double twips);
// Places widget at a design position and size in twips, at factor 1.
void setDesignGeometry(QWidget *widget, double left, double top, double width, double height);

// The screen's width in twips (the primary screen; 15360 without one).
double screenWidthTwips();

// Resizes and moves window and each of its child widgets by the factor of the
// screen width and scales their fonts by the variant's rule. The Game variant
// stores the factor program-wide.
void scaletoscreen(QWidget *window, Variant variant = Variant::Game);

}  // namespace ScreenScale
