/*
 * Shows where browser students join, or why they cannot, as a white panel that hides itself on a
 * click. showAddress and showProblem are the only ways in; each one clears the other's state, so
 * paintEvent draws exactly one of the two layouts. The QR code is built once, when the address is
 * set. Type sizes are chosen on each paint by shrinking the font until the text fits the space
 * left.
 */
#include "joinpanel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

QString caption()
{
    return QCoreApplication::translate("JoinPanel", "Students join from a browser at");
}

QString hint()
{
    return QCoreApplication::translate("JoinPanel", "(click to hide)");
}

// The largest size up to maxPoints at which text fits width.
QFont fitted(QFont font, const QString &text, int width, int maxPoints)
{
    // Counts down from maxPoints and stops at the first size that fits. The smallest size tried is
    // 7, so a text too wide even at 7 points is drawn at 7. For example, with maxPoints 12, a text
    // that first fits at 9 points gets 9.
    for (int points = maxPoints; points > 6; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

}  // namespace

JoinPanel::JoinPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("joinpanel"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(hint());
    hide();
}

void JoinPanel::showAddress(const QString &address)
{
    m_problem.clear();
    m_address = address;
    // The code is encoded once here rather than on every paint.
    m_code = QrMatrix::encode(address);
    setAccessibleName(caption() + QLatin1Char(' ') + address);
    show();
    update();
}

void JoinPanel::showProblem(const QString &text)
{
    m_address.clear();
    m_code = {};
    m_problem = text;
    setAccessibleName(text);
    show();
    update();
}

void JoinPanel::mousePressEvent(QMouseEvent *event)
{
    // Any click hides the panel. Accepting the event keeps the click from also reaching the widget
    // underneath.
    hide();
    event->accept();
}

void JoinPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // Checked first: a problem replaces the code and the address entirely.
    const int margin = height() / 20;
    if (!m_problem.isEmpty()) {
        painter.setFont(fitted(font(), m_problem, width() - 2 * margin, 12));
        painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignVCenter | Qt::AlignLeft, m_problem);
        return;
    }
    // The code with its quiet zone of four modules, as large as the height allows.
    int right = margin;
    if (!m_code.isEmpty()) {
        const int modules = m_code.size() + 8;
        // With a height of 350, the margin is 17; a 25-module code plus 8 quiet-zone modules gives
        // a unit of 316/33 = 9 pixels, so the code starts at x = 53, y = 62, and the text begins
        // at 314 + 17.
        const int unit = std::max(1, (height() - 2 * margin) / modules);
        const int left = margin + 4 * unit;
        const int top = (height() - m_code.size() * unit) / 2;
        for (int y = 0; y < m_code.size(); ++y)
            for (int x = 0; x < m_code.size(); ++x)
                if (m_code.dark(x, y))
                    painter.fillRect(left + x * unit, top + y * unit, unit, unit, Qt::black);
        right = margin + modules * unit;
    }
    const QRect text = rect().adjusted(right + margin, margin, -margin, -margin);
    QFont small = font();
    small.setPointSize(std::max(8, font().pointSize()));
    painter.setFont(small);
    painter.drawText(text, Qt::AlignTop | Qt::AlignLeft, caption());
    painter.setFont(fitted(font(), m_address, text.width(), 28));
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, m_address);
    painter.setFont(small);
    painter.drawText(text, Qt::AlignBottom | Qt::AlignLeft, hint());
}
