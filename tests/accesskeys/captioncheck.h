#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// Captions that a window shows cut off: a label whose text is wider (or,
// wrapped, taller) than the label, or a button whose caption is wider than
// the button leaves for it. Longer words in a translation must still fit.
// Hidden controls and empty captions are left out.
namespace CaptionCheck {

inline QString shown(QString text)
{
    // "&&" shows one "&"; a single "&" marks the access key and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

inline QStringList cut(const QWidget *window)
{
    QStringList result;
    const QString where = window->metaObject()->className() + QStringLiteral(" \"") + window->windowTitle() +
                          QStringLiteral("\": ");
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(widget->font());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            const QString text = label->buddy() ? shown(label->text()) : label->text();
            if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect();
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                      int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                      text);
            // A single line is cut only in its width; wrapped lines, when
            // more of them are needed than the label holds.
            const bool cutOff = needed.width() > room.width()
                || (label->wordWrap() && needed.height() > room.height() + metrics.descent());
            if (cutOff)
                result << where + widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" needs ") +
                              QString::number(needed.width()) + QLatin1Char('x') + QString::number(needed.height()) +
                              QStringLiteral(", has ") + QString::number(room.width()) + QLatin1Char('x') +
                              QString::number(room.height());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const QString text = shown(button->text());
            if (text.trimmed().isEmpty())
                continue;
            // The caption's own width; a check or option box also needs its indicator.
            int needed = 0;
            for (const QString &line : text.split(u'\n'))
                needed = std::max(needed, metrics.horizontalAdvance(line));
            if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
                needed += widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
            if (needed > button->width())
                result << where + widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" needs ") +
                              QString::number(needed) + QStringLiteral(", has ") + QString::number(button->width());
        }
    }
    return result;
}

}  // namespace CaptionCheck
