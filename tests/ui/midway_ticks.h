#pragma once

#include "shell/tick_source.h"

#include <QTimer>

#include <functional>

// Ticks that move on at every read, like SteppingTickSource, and that at one read in
// the middle of a wait animation start a zero-delay timer running `midway`. The timer
// fires only because the animation lets pending events run, as the game's own timers
// do meanwhile.
class MidwayTicks final : public TickSource {
public:
    MidwayTicks(quint32 at, std::function<void()> midway) : m_at(at), m_midway(std::move(midway)) {}

    quint32 now() override
    {
        if (++m_count == m_at)
            QTimer::singleShot(0, m_midway);
        return m_count;
    }
    int msUntilNextTick() override { return 0; }

private:
    quint32 m_count = 0;
    quint32 m_at;
    std::function<void()> m_midway;
};
