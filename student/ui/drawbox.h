#pragma once

#include "drawop.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class FontMeasure;

// A box that keeps what is drawn into it (go1, standbox): DrawOps are
// replayed onto its picture, which is painted until the box is cleared.
// It also keeps the words drawn since then, line by line, for a screen
// reader: an announcement by its name and description, or a list of lines
// (the standings: its title, the column heads, a line per player).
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

    // The lines drawn since the box was last cleared, top to bottom, each
    // its texts left to right joined by ", ".
    QStringList lines() const;
    // A screen reader sees the lines as a list (the standings) rather than
    // one announcement.
    void setListed(bool listed) { m_listed = listed; }
    bool isListed() const { return m_listed; }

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
    // Text by its place: line top, then left edge, in design twips.
    QMap<double, QMap<double, QString>> m_texts;
    bool m_listed = false;
};
