#include "clicklabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    // A label shows and grabs its access key only when it has a buddy.
    setBuddy(this);
}

bool ClickLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        if (isVisible())
            emit clicked();
        return true;
    }
    return QLabel::event(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
