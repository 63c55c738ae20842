#include "answerstrip.h"

#include "screenscale.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

AnswerStrip::AnswerStrip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void AnswerStrip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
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
    painter.drawText(QPointF(ScreenScale::px(80), ScreenScale::px(120) + fontMetrics().ascent()), m_text);
}

void AnswerStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
