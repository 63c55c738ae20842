#pragma once

#include <QString>

// Sizes of text in design twips at a font size in points, as the screen's
// font draws it. The window supplies the real one; tests a fixed one.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    virtual double width(const QString &text, double pointSize, bool bold = false) const = 0;
    // The height of a line of text (what the height of "T" or "test" means).
    virtual double height(double pointSize, bool bold = false) const = 0;
};
