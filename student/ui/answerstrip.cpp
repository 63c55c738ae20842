/*
 * Paints one answer strip and turns presses into the clicked signal. The strip is a gradient
 * background with its text; a yellow frame shows the keyboard focus. A left mouse press, or Space,
 * Return or Enter without auto-repeat, emits clicked. A change of focus repaints the strip so the
 * frame appears or goes. setText and setSpokenName ignore an unchanged value; a new spoken name is
 * reported to screen readers as a name change.
 */
#include "answerstrip.h"

#include "paintedaccessible.h"
#include "screenscale.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

AnswerStrip::AnswerStrip(QWidget *parent)
    : QWidget(parent)
{
    PaintedAccessible::install();
    // The paint fills the whole rectangle with the gradient, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab; a click does not take the focus from the answer keys.
    setFocusPolicy(Qt::TabFocus);
}

void AnswerStrip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void AnswerStrip::setSpokenName(const QString &name)
{
    if (name == m_spokenName)
        return;
    m_spokenName = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AnswerStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The strip's background picture: dark blue with a lighter band along its top.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(40, 40, 140));
    gradient.setColorAt(0.35, QColor(0, 0, 64));
    gradient.setColorAt(1, QColor(0, 0, 40));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(255, 255, 255));
    painter.setFont(font());
    // Adding the ascent to the baseline puts the top of the text, not its baseline, 120 design
    // units down.
    painter.drawText(QPointF(ScreenScale::px(80), ScreenScale::px(120) + fontMetrics().ascent()), m_text);
    if (hasFocus()) {
        // The keyboard focus: a yellow frame inside the strip's edge.
        QPen pen(QColor(255, 255, 0));
        pen.setWidth(3);
        painter.setPen(pen);
        // Shrinking the rectangle keeps the 3-pixel frame within the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void AnswerStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void AnswerStrip::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding a key down gives one click, not a stream of them.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    default:
        // Other keys go on to QWidget, so the parent still gets keys the strip does not use.
        QWidget::keyPressEvent(event);
    }
}

void AnswerStrip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints so that the focus frame is drawn.
    update();
}

void AnswerStrip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
