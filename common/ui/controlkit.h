#pragma once

#include <QString>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

// The windows are laid out in twips as designed for a 1024-pixel screen and
// scaled as a whole afterwards; every control they name carries its name as
// its Qt objectName. This kit makes such controls in one line each.
namespace ControlKit {

// A place in twips at factor 1: left, top, width, height.
struct Twips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Gives object (a control, a menu, an action) its objectName; returns it.
template <typename T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

// Gives widget its objectName and places it; returns it.
QWidget *place(QWidget *widget, const QString &name, const Twips &where);

// A label showing text as plain text (names from files and the network never
// turn into markup).
QLabel *label(QWidget *parent, const QString &name, const QString &text, const Twips &where);
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const Twips &where);

// The widget's own font at size points, bold or not.
void setPointSize(QWidget *widget, int size, bool bold = false);
// A filled background in colour with white text.
void setBackground(QWidget *widget, const QColor &colour);

}  // namespace ControlKit
