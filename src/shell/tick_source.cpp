/*
 * Rounds elapsed time down to 12 ms steps: at 30 ms now() gives 24, and the next tick is 6 ms
 * away.
 */
#include "shell/tick_source.h"

CoarseTickSource::CoarseTickSource()
{
    m_clock.start();
}

quint32 CoarseTickSource::now()
{
    return static_cast<quint32>(m_clock.elapsed() / kStepMs * kStepMs);
}

int CoarseTickSource::msUntilNextTick()
{
    return kStepMs - static_cast<int>(m_clock.elapsed() % kStepMs);
}
