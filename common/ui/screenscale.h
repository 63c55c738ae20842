#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

// The size in twips of the screen that window is on (the primary screen for
// none), in Qt's logical pixels so that a high-DPI screen with scaling looks
// like a plain one; 1024 x 768 pixels without a screen.
QSizeF screenTwips(const QWidget *window = nullptr);
// Takes the screen's size in logical pixels instead of asking the windowing
// system, so that tests lay windows out for any screen; an empty size asks
// the windowing system again.
void setScreenSize(const QSize &pixels);

// The area of window's screen (the primary screen for none) where windows
// are placed, in logical pixels: its available geometry, or the whole screen
// given to setScreenSize.
QRect screenArea(const QWidget *window = nullptr);

// Where a window that the design places at left x top twips of the screen
// stands: the design screen, scaled by the program-wide factor, stands
// centred on window's screen as the maximised windows' stage does, and the
// window keeps the design's place on it. On the design's own screens that is
// (px(left), px(top)).
QPoint stagePoint(const QWidget *window, double left, double top);

// The factor scaletoscreen gives window on its screen.
double factorFor(const QWidget *window);

// The program-wide factor on wide screens (17000 twips and more), where
// everything drawn grows with the layout; 1 on the screens the width table
// covers, where what the design keeps at its own size stays so.
double wideFactor();

// Resizes and moves window and each of its child widgets by the factor of the
// screen and scales their fonts by the variant's rule. The Game variant
// stores the factor program-wide.
void scaletoscreen(QWidget *window, Variant variant = Variant::Game);

}  // namespace ScreenScale
