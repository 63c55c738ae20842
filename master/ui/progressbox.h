#pragma once

#include <QWidget>

// A picture box drawn as a progress bar: a blue rectangle from the left
// edge, full height, as wide as the box times the fraction.
class ProgressBox : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    double fraction() const { return m_fraction; }
    // 0 clears the box; the fraction is kept within 0..1.
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0;
};
