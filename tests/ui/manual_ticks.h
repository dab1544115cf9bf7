#pragma once

#include "shell/tick_source.h"

// Ticks that stand still until the test moves them on, for a wait measured in real
// milliseconds that a test passes at once.
class ManualTicks final : public TickSource {
public:
    quint32 now() override { return m_count; }
    int msUntilNextTick() override { return 0; }
    void advance(quint32 ms) { m_count += ms; }

private:
    quint32 m_count = 0;
};
