/*
 * Factories that fill a default DrawOp with only the fields its kind uses. All other fields keep
 * their zero, empty or false defaults, so the defaulted operator== compares like ops exactly.
 */
#include "drawop.h"

// A default DrawOp already has kind Clear.
DrawOp DrawOp::clear()
{
    return {};
}

DrawOp DrawOp::show()
{
    DrawOp op;
    op.kind = Kind::Show;
    return op;
}

DrawOp DrawOp::hide()
{
    DrawOp op;
    op.kind = Kind::Hide;
    return op;
}

DrawOp DrawOp::hideBoxes()
{
    DrawOp op;
    op.kind = Kind::HideBoxes;
    return op;
}

DrawOp DrawOp::place(double top, double width, double height)
{
    DrawOp op;
    op.kind = Kind::Place;
    op.top = top;
    op.width = width;
    op.height = height;
    return op;
}

DrawOp DrawOp::drawText(const QString &text, double x, double y, double pointSize, Rgb colour, bool bold)
{
    DrawOp op;
    op.kind = Kind::Text;
    op.text = text;
    op.x = x;
    op.y = y;
    op.pointSize = pointSize;
    op.colour = colour;
    op.bold = bold;
    return op;
}
