#include "textprinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

TextPrinter::TextPrinter(QPagedPaintDevice *device)
    : m_device(device)
    , m_painter(std::make_unique<QPainter>())
{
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
    m_font = QFont(QStringLiteral("Sans Serif"), 10);
    m_font.setPointSizeF(pointSize);
    m_font.setBold(bold);
    m_font.setUnderline(m_underline);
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

void TextPrinter::tab(int column)
{
    if (!isActive())
        return;
    const double x = std::max(0, column) * QFontMetricsF(QFont(m_font, m_device)).averageCharWidth();
    if (x < m_x)
        m_y += lineHeight();
    m_x = x;
}

int TextPrinter::fittingColumn(int column, const QString &text) const
{
    if (!isActive())
        return column;
    const QFontMetricsF metrics(QFont(m_font, m_device));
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

void TextPrinter::ensureRoom(double height)
{
    if (m_y > 0 && m_y + height > m_device->height())
        newPage();
}

void TextPrinter::print(const QString &text)
{
    if (!isActive() || text.isEmpty())
        return;
    const QFont font(m_font, m_device);
    const QFontMetricsF metrics(font);
    const double width = m_device->width();
    // The first line starts at the current column; what does not fit wraps
    // to the left margin of the following lines.
    QTextLayout layout(text, font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (double y = 0;; y += metrics.lineSpacing()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        const double left = y == 0 ? m_x : 0;
        line.setLineWidth(std::max(4 * metrics.averageCharWidth(), width - left));
        line.setPosition(QPointF(left, y));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i > 0)
            m_y += metrics.lineSpacing();
        ensureRoom(metrics.lineSpacing());
        line.draw(m_painter.get(), QPointF(0, m_y - line.y()));
        m_x = line.x() + line.naturalTextWidth();
    }
}

void TextPrinter::printLine(const QString &text)
{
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
    if (!out.isActive())
        return false;
    body(out);
    return out.finish();
}
