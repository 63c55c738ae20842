#pragma once

#include "wager.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;

// The wager form before the last question: the entry starts at the
// player's total and is taken after 9 seconds.
class lastquestion : public QWidget
{
    Q_OBJECT

public:
    explicit lastquestion(qint64 totalPoints, QWidget *parent = nullptr);

    // Form load: scales, centres and shows the form and starts the countdown.
    void start();

    QLabel *Label1;
    QLineEdit *wagerbox;
    QLabel *Label2;
    QLabel *lasttimeleft;
    QTimer *Timer1;

signals:
    void wagerChosen(qint64 wager);

protected:
    // The form closes itself with the wager; before that it stays.
    void closeEvent(QCloseEvent *event) override;

private:
    void entryChanged(const QString &text);
    void tick();

    Wager m_wager;
};
