#pragma once

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

// The splash window frmSplash of master and student: a framed logo with the
// version and product labels, shown for 2 seconds (GameClock time) or until
// the frame is clicked. Waiting is a single-shot timer, not a loop.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    SplashWindow(const QString &versionText, const QString &productText, QWidget *parent = nullptr);

    // Shows the window centred, scales it to the screen and starts the wait.
    void start();
    // Closes the window and reports finished(), once.
    void finish();

    QFrame *Frame1;
    QLabel *imgLogo;
    QLabel *lblVersion;
    QLabel *lblProduct;

signals:
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer m_wait;
    bool m_finished = false;
};
