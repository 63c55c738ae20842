#pragma once

#include <QObject>
#include <QTimer>

// A repeating game timer that keeps to the wall clock: tick k is due k
// intervals after start(), so the small lateness of each tick never adds up
// over a long game. Ticks missed while the event loop was held up follow at
// once, one per turn of the loop. The interval follows the time scale.
class GameServerTimer : public QObject
{
    Q_OBJECT

public:
    explicit GameServerTimer(int designMs, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

signals:
    void timeout();

private:
    void arm();
    void fire();

    QTimer m_timer;
    int m_intervalMs;
    qint64 m_startMs = 0;
    qint64 m_ticks = 0;
};
