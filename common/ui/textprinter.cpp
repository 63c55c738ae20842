/*
 * Prints plain text onto the pages of a paged device through a QPainter, with a pen position m_x,
 * m_y in device pixels. Columns for tab and widthOf count average character widths of the current
 * font. print wraps text and moves m_y down line by line, starting a new page when a line would
 * pass the bottom; measure runs a body with drawing switched off to count its lines.
 * printWithDialog and printToPdf set up a printer, run a body and report whether painting ended
 * cleanly.
 */
#include "textprinter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

TextPrinter::TextPrinter(QPagedPaintDevice *device)
    : m_device(device)
    , m_painter(std::make_unique<QPainter>())
{
    // Many printers cannot print nearer the edge than this.
    const QMarginsF margins = device->pageLayout().margins(QPageLayout::Millimeter);
    // Each margin is raised to at least minimumMargin millimetres; larger margins from the layout
    // are kept.
    device->setPageMargins(QMarginsF(std::max(margins.left(), minimumMargin), std::max(margins.top(), minimumMargin),
                                     std::max(margins.right(), minimumMargin),
                                     std::max(margins.bottom(), minimumMargin)),
                           QPageLayout::Millimeter);
    // Painting begins here, so the other methods check isActive for a device that could not be
    // opened.
    m_painter->begin(device);
    setFont(10);
}

TextPrinter::~TextPrinter()
{
    finish();
}

bool TextPrinter::isActive() const
{
    return m_painter->isActive();
}

void TextPrinter::setFont(double pointSize, bool bold)
{
    // The font is rebuilt each time, so only size, boldness and the remembered underline carry
    // over.
    m_font = QFont(QStringLiteral("Sans Serif"), 10);
    m_font.setPointSizeF(pointSize);
    m_font.setBold(bold);
    m_font.setUnderline(m_underline);
    // QFont(m_font, m_device) resolves the font at the printer's resolution, so all metrics are in
    // device pixels.
    if (isActive())
        m_painter->setFont(QFont(m_font, m_device));
}

void TextPrinter::setUnderline(bool on)
{
    m_underline = on;
    m_font.setUnderline(on);
    if (isActive())
        m_painter->setFont(QFont(m_font, m_device));
}

double TextPrinter::lineHeight() const
{
    return QFontMetricsF(QFont(m_font, m_device)).lineSpacing();
}

void TextPrinter::tab(double column)
{
    if (!isActive())
        return;
    // For example, column 12 with a 50-pixel average character gives x = 600.
    const double x = std::max(0.0, column) * QFontMetricsF(QFont(m_font, m_device)).averageCharWidth();
    // A column left of the pen starts a new line instead of overprinting.
    if (x < m_x)
        m_y += lineHeight();
    m_x = x;
}

double TextPrinter::widthOf(const QString &text) const
{
    if (!isActive())
        return 0;
    const QFontMetricsF metrics(QFont(m_font, m_device));
    return metrics.horizontalAdvance(text) / metrics.averageCharWidth();
}

int TextPrinter::fittingColumn(int column, const QString &text) const
{
    if (!isActive())
        return column;
    const QFontMetricsF metrics(QFont(m_font, m_device));
    // The column is kept if text still fits after it; otherwise it moves back to the last column
    // where text fits, never below 0.
    const double room = m_device->width() - metrics.horizontalAdvance(text);
    if (column * metrics.averageCharWidth() <= room)
        return column;
    return std::max(0, int(room / metrics.averageCharWidth()));
}

int TextPrinter::columns() const
{
    if (!isActive())
        return 0;
    return int(m_device->width() / QFontMetricsF(QFont(m_font, m_device)).averageCharWidth());
}

// A break is never taken at the top of a page, so an item taller than a page still prints rather
// than forcing page after page.
void TextPrinter::ensureRoom(double height)
{
    // A hair of slack: a page of whole lines ends exactly at its bottom.
    if (m_y > 0 && m_y + height > m_device->height() + 0.01)
        newPage();
}

void TextPrinter::print(const QString &text, int hang)
{
    if (!isActive() || text.isEmpty())
        return;
    const QFont font(m_font, m_device);
    const QFontMetricsF metrics(font);
    const double width = m_device->width();
    // The first line starts at the current column; what does not fit wraps
    // to the following lines, under the hang-th character of the text.
    const double indent = std::min(m_x + metrics.horizontalAdvance(text.left(hang)), width / 2);
    QTextLayout layout(text, font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (double y = 0;; y += metrics.lineSpacing()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        const double left = y == 0 ? m_x : indent;
        // Each line gets at least four average characters of width, even with the pen near the
        // right edge.
        line.setLineWidth(std::max(4 * metrics.averageCharWidth(), width - left));
        line.setPosition(QPointF(left, y));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Only later lines move the pen down, so afterwards m_y is on the last line and m_x at its
        // end, ready for more text there.
        if (i > 0)
            m_y += metrics.lineSpacing();
        if (!m_measuring) {
            ensureRoom(metrics.lineSpacing());
            // Subtracting the layout's own y puts each line at m_y, which ensureRoom may just have
            // reset to the top of a new page.
            line.draw(m_painter.get(), QPointF(0, m_y - line.y()));
        }
        m_x = line.x() + line.naturalTextWidth();
    }
}

QSizeF TextPrinter::pictureSize(const QString &path) const
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (!isActive() || !reader.canRead() || natural.isEmpty())
        return {};
    // The natural size is taken as 96-dpi pixels, e.g. 200 pixels on a 600-dpi device gives 1250.
    QSizeF size = QSizeF(natural) * (m_device->logicalDpiX() / 96.0);
    // It is then shrunk, keeping its shape, to the width right of the pen (at least 1) and a third
    // of the page height.
    const QSizeF room(std::max(1.0, m_device->width() - m_x), m_device->height() / 3.0);
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    return size;
}

int TextPrinter::pictureLines(const QString &path) const
{
    const QSizeF size = pictureSize(path);
    if (size.isEmpty())
        return -1;
    // Lines are rounded up; the small epsilon keeps an exact multiple from taking one line too
    // many.
    return std::max(1, int(std::ceil(size.height() / lineHeight() - 1e-9)));
}

bool TextPrinter::printPicture(const QString &path)
{
    const QSizeF size = pictureSize(path);
    const QImage image(path);
    if (size.isEmpty() || image.isNull())
        return false;
    const int lines = pictureLines(path);
    if (!m_measuring) {
        ensureRoom(lines * lineHeight());
        m_painter->drawImage(QRectF(QPointF(m_x, m_y), size), image);
    }
    // The pen moves past the picture even while measuring, so measure counts its lines; what
    // follows starts at the left.
    m_y += lines * lineHeight();
    m_x = 0;
    return true;
}

int TextPrinter::linesPerPage() const
{
    if (!isActive())
        return 0;
    // Never less than 1, even when a line is taller than the page.
    return std::max(1, int(m_device->height() / lineHeight()));
}

int TextPrinter::measure(const std::function<void()> &body)
{
    const double x = m_x;
    const double y = m_y;
    // While measuring, print and printPicture move the pen but draw nothing and take no page
    // breaks.
    m_measuring = true;
    body();
    m_measuring = false;
    // Lines are the pen's vertical travel in line heights of the font current after body; the pen
    // is then put back.
    const int lines = int(std::lround((m_y - y) / lineHeight()));
    m_x = x;
    m_y = y;
    return lines;
}

void TextPrinter::printLine(const QString &text)
{
    // Empty text still moves to the next line, giving a blank line.
    print(text);
    if (!isActive())
        return;
    m_x = 0;
    m_y += lineHeight();
}

void TextPrinter::newPage()
{
    if (!isActive())
        return;
    m_device->newPage();
    m_x = 0;
    m_y = 0;
}

bool TextPrinter::finish()
{
    if (!isActive())
        return false;
    return m_painter->end();
}

TextPrinter::Outcome TextPrinter::printWithDialog(QWidget *parent, const QString &title,
                                                  const std::function<void(TextPrinter &)> &body)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The body prints every page; a page range would be ignored.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    TextPrinter out(&printer);
    // When the printer cannot be opened, body is skipped and finish reports Failed; the
    // destructor's later finish does nothing, the painter being no longer active.
    if (out.isActive())
        body(out);
    return out.finish() ? Outcome::Printed : Outcome::Failed;
}

bool TextPrinter::printToPdf(const QString &path, const std::function<void(TextPrinter &)> &body)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    TextPrinter out(&printer);
    // A device that cannot be opened returns false without running body.
    if (!out.isActive())
        return false;
    body(out);
    return out.finish();
}
