/*
 * Repeats a signal on a fixed interval that follows the time scale, with each tick's due time
 * counted from start() rather than from the previous tick. The first tick is due one interval
 * after start(). fire() counts the tick and re-arms before emitting timeout(), so a slot that
 * calls stop() still ends the timer.
 */
#include "gameservertimer.h"

#include "gameclock.h"

#include <algorithm>

GameServerTimer::GameServerTimer(int designMs, QObject *parent)
    : QObject(parent)
    , m_intervalMs(GameClock::scaled(designMs))
{
    GameClock::setUp(m_timer, designMs, true);
    connect(&m_timer, &QTimer::timeout, this, &GameServerTimer::fire);
}

void GameServerTimer::start()
{
    m_startMs = GameClock::elapsedMs();
    m_ticks = 0;
    arm();
}

void GameServerTimer::stop()
{
    m_timer.stop();
}

void GameServerTimer::arm()
{
    // With a 1000 ms interval, a start at 5000 and 2 ticks done, tick 3 is due at 8000; at 8300
    // the wait is max(0, -300) = 0.
    const qint64 due = m_startMs + (m_ticks + 1) * m_intervalMs;
    m_timer.start(int(std::max<qint64>(0, due - GameClock::elapsedMs())));
}

void GameServerTimer::fire()
{
    ++m_ticks;
    arm();
    emit timeout();
}
