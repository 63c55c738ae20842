#include "clicklabel.h"

#include "accessibleroles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    AccessibleRoles::install();
    // A label shows and grabs its access key only when it has a buddy.
    setBuddy(this);
    // Reached with Tab; a mouse click acts without taking the focus.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::click()
{
    if (isVisible() && isEnabled())
        emit clicked();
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

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard focus: a yellow frame inside the label's edge.
    QPainter painter(this);
    QPen pen(QColor(255, 255, 0));
    pen.setWidth(3);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
