#pragma once

#include "screenscale.h"

#include <QRect>
#include <QTest>
#include <QWidget>

// Lays the windows made while it lives out for a screen of the given size in
// logical pixels, as if the program ran on it.
class WideScreen
{
public:
    explicit WideScreen(const QSize &pixels) { ScreenScale::setScreenSize(pixels); }
    ~WideScreen() { ScreenScale::setScreenSize({}); }
    WideScreen(const WideScreen &) = delete;
    WideScreen &operator=(const WideScreen &) = delete;
};

// The window fills a screen of size pixels (maximised there) and every one of
// its visible controls lies inside it; with centred, the layout's stage
// stands in the middle of the screen.
inline void verifyFillsScreen(QWidget *window, const QSize &pixels, bool centred)
{
    // The test platform's own screen is smaller: the window is given the
    // screen's size by hand instead.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(QRect(QPoint(0, 0), pixels));
    QCoreApplication::processEvents();
    const QRect screen(QPoint(0, 0), pixels);
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // Controls kept out of sight on purpose (a key catcher left of the
        // layout) lie outside their parent altogether; the stage itself
        // draws nothing.
        if (!control->isVisibleTo(window) || control->objectName().isEmpty() ||
            control->objectName() == QStringLiteral("stage") ||
            !control->parentWidget()->rect().intersects(control->geometry()))
            continue;
        const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!screen.contains(shown))
            QFAIL(qPrintable(control->objectName() + QStringLiteral(" lies outside the screen")));
    }
    if (!centred)
        return;
    const auto *stage = window->findChild<QWidget *>(QStringLiteral("stage"));
    QVERIFY(stage);
    const QRect placed(stage->mapTo(window, QPoint(0, 0)), stage->size());
    QVERIFY(qAbs(placed.center().x() - screen.center().x()) <= 1);
    QVERIFY(placed.width() < screen.width());
}
