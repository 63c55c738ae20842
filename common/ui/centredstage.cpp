/*
 * Keeps a design-width stage centred across its window. It recentres when the window is resized,
 * through an event filter on it, or when the stage itself is resized; the vertical position is
 * left alone.
 */
#include "centredstage.h"

#include "scalefactor.h"
#include "screenscale.h"

#include <QEvent>

#include <algorithm>

CentredStage::CentredStage(QWidget *window, double heightTwips)
    : QWidget(window)
{
    setObjectName(QStringLiteral("stage"));
    ScreenScale::setDesignGeometry(this, 0, 0, ScaleFactor::designWidth, heightTwips);
    window->installEventFilter(this);
}

bool CentredStage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        centre();
    return QWidget::eventFilter(watched, event);
}

void CentredStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centre();
}

void CentredStage::centre()
{
    // A window narrower than the stage leaves it at x = 0.
    move(std::max(0, (parentWidget()->width() - width()) / 2), y());
}
