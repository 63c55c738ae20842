#include "screenscale.h"

#include "scalefactor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
double g_factor = 1.0;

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
    g_factor = f > 0 ? f : 1.0;
}

int px(double twips)
{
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

double screenWidthTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * ScaleFactor::twipsPerPixel : 15360.0;
}

void scaletoscreen(QWidget *window, Variant variant)
{
    const double width = screenWidthTwips();
    const double f = ScaleFactor::forScreenWidth(width);
    if (variant == Variant::Game)
        setFactor(f);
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
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(variant == Variant::Game ? ScaleFactor::fontSize(f, font.pointSizeF())
                                                        : ScaleFactor::creatorFontSize(f, width, font.pointSizeF()));
            child->setFont(font);
        }
    }
    window->resize(int(std::lround(window->width() * f)), int(std::lround(window->height() * f)));
}

}  // namespace ScreenScale
