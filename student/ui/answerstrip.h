#pragma once

#include <QWidget>

// One answer strip picbox(i): white bold text printed at (80, 120) twips on
// the strip's dark blue background picture. A press on it is a click.
class AnswerStrip : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerStrip(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_text;
};
