/*
 * Keeps a box's drawing in a pixmap that lasts between paints; paintEvent only copies it to the
 * screen. apply runs the DrawOps in order. Clear fills the picture with the background and drops
 * the stored texts. Text draws and also records its non-empty text by its y, then x. lines() reads
 * that map back top to bottom, left to right. For a listed box, apply compares the lines before
 * and after the ops and tells a screen reader only when they differ.
 */
#include "drawbox.h"

#include "fontmeasure.h"
#include "paintedaccessible.h"
#include "screenscale.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

DrawBox::DrawBox(const QColor &background, const FontMeasure &measure, QWidget *parent)
    : QWidget(parent)
    , m_background(background)
    , m_measure(measure)
{
    PaintedAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawBox::apply(const DrawOps &ops)
{
    // A listed box tells a screen reader when its lines change.
    const QStringList before = m_listed ? lines() : QStringList();
    for (const DrawOp &op : ops) {
        // Fitted before each op, because a Place op resizes the widget and later ops must draw on
        // a picture of the new size.
        fitPicture();
        switch (op.kind) {
        case DrawOp::Kind::Clear:
            m_picture.fill(m_background);
            m_texts.clear();
            break;
        case DrawOp::Kind::Text:
            drawText(op);
            if (!op.text.isEmpty())
                m_texts[op.y][op.x] = op.text;
            break;
        case DrawOp::Kind::Show:
            show();
            raise();
            break;
        case DrawOp::Kind::Hide:
            hide();
            break;
        case DrawOp::Kind::Place:
            place(op);
            break;
        case DrawOp::Kind::HideBoxes:
            break;
        }
    }
    // One repaint covers all the ops in the batch.
    update();
    if (m_listed && lines() != before) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QStringList DrawBox::lines() const
{
    QStringList result;
    for (const QMap<double, QString> &line : m_texts) {
        QStringList cells;
        for (const QString &text : line)
            if (!text.trimmed().isEmpty())
                cells << text.simplified();
        if (!cells.isEmpty())
            result << cells.join(QStringLiteral(", "));
    }
    return result;
}

void DrawBox::prepareLetters()
{
    // The letters go onto a scratch picture that is thrown away. Sizes 12 to 30, each plain and
    // bold, make 38 drawings; the box's own picture is then put back.
    const QPixmap saved = m_picture;
    m_picture = QPixmap(ScreenScale::px(6000), ScreenScale::px(3000));
    const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,!-'");
    for (int size = 12; size <= 30; ++size)
        for (const bool bold : {false, true})
            drawText(DrawOp::drawText(letters, 0, 0, size, Colours::white, bold));
    m_picture = saved;
}

void DrawBox::place(const DrawOp &op)
{
    // The left edge follows from the width the box had before it is resized.
    const int screenWidth = parentWidget() ? parentWidget()->width() : width();
    move((screenWidth - width()) / 2, ScreenScale::px(op.top));
    resize(ScreenScale::px(op.width), ScreenScale::px(op.height));
}

void DrawBox::drawText(const DrawOp &op)
{
    if (op.text.isEmpty())
        return;
    QPainter painter(&m_picture);
    // Without smoothing, text drawn again at the same place in another colour
    // covers the earlier drawing exactly, which the fades depend on.
    QFont font = m_measure.font(op.pointSize, op.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(op.colour.red, op.colour.green, op.colour.blue));
    const QFontMetricsF metrics(font);
    // Adding the ascent makes op.y the top of the text rather than its baseline.
    painter.drawText(QPointF(ScreenScale::px(op.x), ScreenScale::px(op.y) + metrics.ascent()), op.text);
}

void DrawBox::fitPicture()
{
    if (m_picture.size() == size())
        return;
    // Never smaller than 1×1, so a box of zero size still gets a picture. The old picture is
    // copied at the top-left: it is cropped if the box shrank, and background fills any new area.
    QPixmap resized(size().expandedTo(QSize(1, 1)));
    resized.fill(m_background);
    if (!m_picture.isNull()) {
        QPainter painter(&resized);
        painter.drawPixmap(0, 0, m_picture);
    }
    m_picture = resized;
}

void DrawBox::paintEvent(QPaintEvent *)
{
    fitPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
