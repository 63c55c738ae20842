#pragma once

#include "drawop.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class FontMeasure;

// A box that keeps what is drawn into it (go1, standbox): DrawOps are
// replayed onto its picture, which is painted until the box is cleared.
class DrawBox : public QWidget
{
    Q_OBJECT

public:
    DrawBox(const QColor &background, const FontMeasure &measure, QWidget *parent = nullptr);

    void apply(const DrawOps &ops);
    // Draws every letter once in the sizes the announcements use, so that no
    // frame of an announcement waits for letters to be made.
    void prepareLetters();
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Keeps the picture as large as the box; a larger box shows background.
    void fitPicture();
    void place(const DrawOp &op);
    void drawText(const DrawOp &op);

    QColor m_background;
    const FontMeasure &m_measure;
    QPixmap m_picture;
};
