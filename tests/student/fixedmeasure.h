#pragma once

#include "textmeasure.h"

// Text sizes that tests can work out by hand: 10 twips a character and a
// point, a line 20 twips a point high.
class FixedMeasure : public TextMeasure
{
public:
    double width(const QString &text, double pointSize, bool = false) const override
    {
        return text.size() * pointSize * 10;
    }
    double height(double pointSize, bool = false) const override { return pointSize * 20; }
};
