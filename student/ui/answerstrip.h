#pragma once

#include <QWidget>

// One answer strip picbox(i): white bold text printed at (80, 120) twips on
// the strip's dark blue background picture. A press on it is a click; with
// the keyboard focus, Space or Enter presses it. A screen reader sees a push
// button named with the strip's number and answer.
class AnswerStrip : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerStrip(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // What a screen reader says for the strip: "2, Children".
    void setSpokenName(const QString &name);
    QString spokenName() const { return m_spokenName; }
    // The press a click, a key or a screen reader's default action makes.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_text;
    QString m_spokenName;
};
