#pragma once

#include "textmeasure.h"

#include <QFont>

// Text sizes in design twips as the screen's font draws them at factor 1.
class FontMeasure : public TextMeasure
{
public:
    explicit FontMeasure(const QFont &base = QFont());

    double width(const QString &text, double pointSize, bool bold = false) const override;
    double height(double pointSize, bool bold = false) const override;

    // The font for a size of the design on this screen (scaled like the windows).
    QFont font(double pointSize, bool bold = false) const;
    QFont designFont(double pointSize, bool bold) const;

private:
    QFont m_base;
};
