/*
 * Fits a caption into a fixed QLabel: it tries the starting font size unwrapped, then wrapped,
 * then steps down half a point at a time. The starting size is kept in a dynamic property on the
 * label, which setFont replaces.
 */
#include "captionfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {

const char *const basePointSize = "captionFitPointSize";

bool fits(const QFontMetrics &metrics, const QRect &box, int flags, const QString &text)
{
    const QRect needed = metrics.boundingRect(box, flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

namespace CaptionFit {

void setText(QLabel *label, const QString &text)
{
    QVariant base = label->property(basePointSize);
    if (!base.isValid()) {
        base = label->font().pointSizeF();
        label->setProperty(basePointSize, base);
    }
    QFont font = label->font();
    font.setPointSizeF(base.toDouble());
    const int margin = label->margin();
    const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    bool wrap = false;
    // With an empty box or text, the label gets the starting size, unwrapped.
    if (!box.isEmpty() && !text.isEmpty()) {
        const int align = int(label->alignment());
        for (double size = base.toDouble();; size -= 0.5) {
            font.setPointSizeF(size);
            const QFontMetrics metrics(font);
            if (fits(metrics, box, align, text))
                break;
            // At the smallest size a text that fits nowhere is wrapped all the same.
            wrap = fits(metrics, box, align | Qt::TextWordWrap, text) || size - 0.5 < minimumPointSize;
            if (wrap)
                break;
        }
    }
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setText(text);
}

void setFont(QLabel *label, const QFont &font)
{
    label->setFont(font);
    label->setProperty(basePointSize, font.pointSizeF());
}

}  // namespace CaptionFit
