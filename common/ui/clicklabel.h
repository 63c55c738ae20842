#pragma once

#include <QLabel>

// A label that acts on a click, as the big labels of the main screen and the
// join form's choices do. Its caption's "&" marks the access key (Alt+letter),
// which clicks it too. It takes the keyboard focus (Tab), shows it with a
// yellow frame, and Space or Enter click it; a screen reader sees a push
// button named with its caption.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &caption, QWidget *parent = nullptr);

    // The click a mouse, a key or a screen reader's default action makes.
    void click();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
