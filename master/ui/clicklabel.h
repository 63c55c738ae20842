#pragma once

#include <QLabel>

// A label that acts on a click, as the big labels of the main screen do. Its
// caption's "&" marks the access key (Alt+letter), which clicks it too.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &caption, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
