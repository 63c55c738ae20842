#pragma once

#include <QObject>

class QSocketNotifier;

// The system asks the program to stop (SIGTERM at a logout or shutdown,
// SIGINT from a terminal). The signal handler only writes a byte into a
// socket pair; the event loop reads it and reports stopRequested(), where the
// program may do anything a menu item may. Where the system has no such
// signals (Windows), nothing is ever reported. One instance at a time.
class StopSignal : public QObject
{
    Q_OBJECT

public:
    explicit StopSignal(QObject *parent = nullptr);
    ~StopSignal() override;

signals:
    void stopRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};
