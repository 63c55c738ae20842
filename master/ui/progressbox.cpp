/*
 * A box painted as a progress bar from a fraction held within 0..1.
 */
#include "progressbox.h"

#include <QPainter>

#include <cmath>

void ProgressBox::setFraction(double fraction)
{
    // NaN or infinity count as 0, so the painted width never leaves the box.
    m_fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    update();
}

void ProgressBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRectF(0, 0, width() * m_fraction, height()), Qt::blue);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
