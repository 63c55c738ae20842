#pragma once

#include <QWidget>

// Holds the controls of a window that fills the screen, laid out for the
// 1024 x 768 design, and keeps them centred across the window: on a screen
// wider than the scaled design the layout stands in the middle while the
// window's own background and its full-width bands fill the rest. Where the
// window is no wider than the design the stage stays at the left edge, so
// nothing moves on the design's own screens. The stage draws nothing itself.
class CentredStage : public QWidget
{
public:
    // A stage 15360 twips wide and heightTwips high at factor 1, for the
    // window's scaling to scale with the rest.
    CentredStage(QWidget *window, double heightTwips);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centre();
};
