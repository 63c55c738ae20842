#pragma once

#include <QList>
#include <QString>

// A colour as red, green, blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb &other) const = default;
};

namespace Colours {
constexpr Rgb white{255, 255, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb black{0, 0, 0};
constexpr Rgb form{128, 0, 128};
constexpr Rgb bottomBand{0, 0, 128};
}  // namespace Colours

// One drawing step into a box that keeps what was drawn (the announcement box
// go1, the standings box): positions and sizes in design twips, fonts in
// points; the window scales both to the screen.
struct DrawOp {
    enum class Kind {
        Clear,      // fill the box with its background
        Text,       // text with its top left corner at (x, y)
        Show,
        Hide,
        Place,      // top, then left := (screen width - width so far) / 2, then width and height
        HideBoxes,  // the game screen's hide_boxes: question, strips, standings and this box
    };

    Kind kind = Kind::Clear;
    QString text;
    double x = 0;
    double y = 0;
    double pointSize = 0;
    bool bold = false;
    Rgb colour;
    double top = 0;
    double width = 0;
    double height = 0;

    static DrawOp clear();
    static DrawOp show();
    static DrawOp hide();
    static DrawOp hideBoxes();
    static DrawOp place(double top, double width, double height);
    static DrawOp drawText(const QString &text, double x, double y, double pointSize, Rgb colour, bool bold = false);

    bool operator==(const DrawOp &other) const = default;
};

using DrawOps = QList<DrawOp>;
