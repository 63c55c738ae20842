#include "controlkit.h"

#include "screenscale.h"

#include <QLabel>
#include <QPushButton>

namespace ControlKit {

QWidget *place(QWidget *widget, const QString &name, const Twips &where)
{
    widget->setObjectName(name);
    ScreenScale::setDesignGeometry(widget, where.left, where.top, where.width, where.height);
    return widget;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const Twips &where)
{
    auto *result = new QLabel(text, parent);
    result->setTextFormat(Qt::PlainText);
    place(result, name, where);
    return result;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const Twips &where)
{
    auto *result = new QPushButton(text, parent);
    place(result, name, where);
    return result;
}

void setPointSize(QWidget *widget, int size, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(size);
    font.setBold(bold);
    widget->setFont(font);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Text on the background only: what the controls draw on their own white
    // (the player list, the skip box) keeps its black text.
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    // A check box fills with the button colour otherwise, under its white text.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

}  // namespace ControlKit
