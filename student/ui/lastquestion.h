#pragma once

#include "wager.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class Voice;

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void entryChanged(const QString &text);
    void tick();

    Wager m_wager;
    Voice *m_voice;
    // The total stands in the entry until the first key types over it.
    bool m_typeOver = true;
};
