/*
 * Builds a fixed-size help dialog with a bold heading, a read-only box holding the given lines, an
 * Ok button and a Print button. Printing renders the window and its children onto the default
 * printer's page, scaled to fit, and reports failure through Dialogs so that tests can answer the
 * box.
 */
#include "helpwindow.h"

#include "dialogs.h"
#include "screenscale.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

HelpWindow::HelpWindow(const QString &caption, const QString &heading, const QStringList &lines,
                       const QString &printErrorTitle, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_printErrorTitle(printErrorTitle)
{
    using ScreenScale::px;
    setWindowTitle(caption);
    // With WA_DeleteOnClose the Ok button's close also frees the window, so no pointer to it may
    // be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(7800), px(3900));

    this->heading = new QLabel(heading, this);
    this->heading->setObjectName(QStringLiteral("heading"));
    this->heading->setTextFormat(Qt::PlainText);
    QFont bold = this->heading->font();
    bold.setBold(true);
    bold.setPointSize(12);
    this->heading->setFont(bold);
    this->heading->setGeometry(px(240), px(120), px(7320), px(420));

    helptext = new QPlainTextEdit(this);
    helptext->setObjectName(QStringLiteral("helptext"));
    // A screen reader announces the text box by the heading's text.
    helptext->setAccessibleName(heading);
    helptext->setReadOnly(true);
    helptext->setPlainText(lines.join(QLatin1Char('\n')));
    helptext->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helptext->setGeometry(px(240), px(600), px(7320), px(2580));

    okbutton = new QPushButton(tr("&Ok"), this);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->setGeometry(px(4560), px(3300), px(1400), px(420));
    okbutton->setDefault(true);
    connect(okbutton, &QPushButton::clicked, this, &QWidget::close);

    printbutton = new QPushButton(tr("&Print"), this);
    printbutton->setObjectName(QStringLiteral("printbutton"));
    printbutton->setGeometry(px(6160), px(3300), px(1400), px(420));
    connect(printbutton, &QPushButton::clicked, this, &HelpWindow::printWindow);
}

bool HelpWindow::printTo(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The window as it looks, as large as the page width allows.
    const QRect page = painter.viewport();
    // The smaller ratio keeps the aspect: a 4800 × 6400 viewport for a 520 × 260 window gives
    // min(9.23, 24.6), so the width decides.
    const double scale = std::min(double(page.width()) / width(), double(page.height()) / height());
    painter.scale(scale, scale);
    render(&painter, QPoint(), QRegion(), RenderFlag::DrawChildren);
    return painter.end();
}

void HelpWindow::printWindow()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    bool printed = false;
    // Without a default printer nothing is tried and the error box appears, as it does when begin
    // or end fails.
    if (!defaultPrinter.isNull()) {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printed = printTo(printer);
    }
    if (!printed)
        Dialogs::instance().message(this, QMessageBox::Critical, m_printErrorTitle, tr("Printer error"));
}
