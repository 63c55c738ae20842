/*
 * Keeps the program-wide scale factor and an optional screen size, converts design twips to pixels
 * and scales finished windows to the screen. scaletoscreen derives the factor from the screen's
 * size in twips, stores it and the wide flag only for the Game variant, then rescales each child's
 * geometry and font. px, stagePoint and wideFactor read the stored factor, so they give design
 * sizes until a factor is stored.
 */
#include "screenscale.h"

#include "scalefactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
double g_factor = 1.0;
QSize g_screenSize;
// Set only by Game scaling, from the screen width seen then.
bool g_wide = false;

QRect scaled(const QRect &r, double f)
{
    return QRect(int(std::lround(r.x() * f)), int(std::lround(r.y() * f)), int(std::lround(r.width() * f)),
                 int(std::lround(r.height() * f)));
}
}  // namespace

namespace ScreenScale {

double factor()
{
    return g_factor;
}

void setFactor(double f)
{
    // A zero, negative or NaN factor falls back to 1.
    g_factor = f > 0 ? f : 1.0;
}

int px(double twips)
{
    // For example, 3000 twips at factor 1.25: 3000 / 15 × 1.25 = 250 pixels.
    return int(std::lround(twips / ScaleFactor::twipsPerPixel * g_factor));
}

int designPx(double twips)
{
    return int(std::lround(twips / ScaleFactor::twipsPerPixel));
}

void setDesignGeometry(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(designPx(left), designPx(top), designPx(width), designPx(height));
}

QSizeF screenTwips(const QWidget *window)
{
    QSize pixels = g_screenSize;
    if (pixels.isEmpty()) {
        const QScreen *screen = window ? window->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // With no screen at all, 1024 x 768 pixels is used.
        pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    }
    return QSizeF(pixels) * ScaleFactor::twipsPerPixel;
}

QRect screenArea(const QWidget *window)
{
    if (!g_screenSize.isEmpty())
        return QRect(QPoint(0, 0), g_screenSize);
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Unlike screenTwips, this takes the available geometry, which can be smaller than the whole
    // screen.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint stagePoint(const QWidget *window, double left, double top)
{
    const QRect area = screenArea(window);
    const int stageWidth = px(ScaleFactor::designWidth);
    const int stageHeight = px(ScaleFactor::designHeight);
    // The scaled stage is centred; when it is larger than the area, the offset stays at 0 so it
    // starts at the area's corner.
    const QPoint origin(area.x() + std::max(0, (area.width() - stageWidth) / 2),
                        area.y() + std::max(0, (area.height() - stageHeight) / 2));
    return origin + QPoint(px(left), px(top));
}

void setScreenSize(const QSize &pixels)
{
    g_screenSize = pixels;
}

double wideFactor()
{
    return g_wide ? g_factor : 1.0;
}

double factorFor(const QWidget *window)
{
    const QSizeF screen = screenTwips(window);
    return ScaleFactor::forScreen(screen.width(), screen.height());
}

void scaletoscreen(QWidget *window, Variant variant)
{
    const double width = screenTwips(window).width();
    const double f = factorFor(window);
    if (variant == Variant::Game) {
        setFactor(f);
        g_wide = width >= ScaleFactor::wideScreen;
    }
    // At factor 1 nothing is moved or refont; a Game call has still stored its factor and wide
    // flag.
    if (f == 1)
        return;
    const auto children = window->findChildren<QWidget *>();
    // Every font is scaled from its size before this call: a child that
    // inherits its parent's font would otherwise be scaled a second time
    // once the parent's new font has reached it.
    QList<QFont> fonts;
    fonts.reserve(children.size());
    for (const QWidget *child : children)
        fonts.append(child->font());
    for (qsizetype i = 0; i < children.size(); ++i) {
        QWidget *child = children[i];
        child->setGeometry(scaled(child->geometry(), f));
        QFont font = fonts[i];
        // A font set in pixels has no point size and is left as it is.
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(variant == Variant::Game ? ScaleFactor::fontSize(f, font.pointSizeF())
                                                        : ScaleFactor::creatorFontSize(f, width, font.pointSizeF()));
            child->setFont(font);
        }
    }
    // The window is resized last, from its own unscaled size; its position is kept.
    window->resize(int(std::lround(window->width() * f)), int(std::lround(window->height() * f)));
}

}  // namespace ScreenScale
