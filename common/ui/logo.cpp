/*
 * Draws the logo into a transparent pixmap of the requested size: a rounded box shaded from blue
 * to green with a white outline, and the word in bold yellow centred in it, its font shrunk until
 * it fits.
 */
#include "logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace Logo {

QPixmap pixmap(const QSize &size)
{
    // Growing the size to at least 1 x 1 keeps the pixmap drawable when an empty size is asked
    // for.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset keeps the 2-pixel white outline inside the pixmap.
    const QRectF box = QRectF(picture.rect()).adjusted(2, 2, -2, -2);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor(0, 0, 192));
    gradient.setColorAt(1, QColor(0, 128, 0));
    painter.setBrush(gradient);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRoundedRect(box, box.height() / 6, box.height() / 6);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(box.height() * 0.42)));
    // Shrink the word until it fits the box with a margin on both sides.
    const QString word = QStringLiteral("Tessarin");
    // The 6-pixel floor ends the loop, so on a tiny box the word may overflow.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(word) > box.width() * 0.86)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(Qt::yellow);
    painter.drawText(box, Qt::AlignCenter, word);
    return picture;
}

}  // namespace Logo
