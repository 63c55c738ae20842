/*
 * Builds the splash window as a fixed-size, dark-blue frame with only a title bar. Four white,
 * centred labels are placed on it in design units through ScreenScale, and the window is then
 * centred on the primary screen's available area.
 */
#include "frmsplash.h"

#include "screenscale.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// Makes one centred white label at design position (240, top) and 6720 wide. A point size above 12
// gets a height of 600, otherwise 360, so the two 18-point titles get the taller box and the
// 10-point lines the shorter one.
QLabel *label(QWidget *parent, const QString &name, const QString &text, double pointSize, bool bold, double top)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setAlignment(Qt::AlignCenter);
    QFont font = result->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    result->setFont(font);
    result->setStyleSheet(QStringLiteral("color: white;"));
    ScreenScale::setDesignGeometry(result, 240, top, 6720, pointSize > 12 ? 600 : 360);
    return result;
}

}  // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Question Creator"));
    setFixedSize(ScreenScale::designPx(7200), ScreenScale::designPx(3600));
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(dark);
    setAutoFillBackground(true);

    lblTitle = label(this, QStringLiteral("lblTitle"), tr("Question Creator"), 18, false, 480);
    lblProduct = label(this, QStringLiteral("lblProduct"), QStringLiteral("Network Tessarin"), 18, true, 1200);
    lblPlatform = label(this, QStringLiteral("lblPlatform"), QStringLiteral("Windows"), 10, false, 2160);
    lblVersion = label(this, QStringLiteral("lblVersion"), QStringLiteral("Beta 1.0B"), 10, false, 2640);

    // rect() already has the fixed size set above, so this centring must follow setFixedSize. With
    // no primary screen the window stays where the system puts it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}
