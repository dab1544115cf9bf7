#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// The millisecond tick count that paces every wait animation. The real one moves in
// coarse steps, like a system tick; tests substitute one that moves on every read.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual quint32 now() = 0;
    // How long a caller that noted now() may sleep before the count can have moved on.
    virtual int msUntilNextTick() = 0;
};

class CoarseTickSource final : public TickSource {
public:
    static constexpr int kStepMs = 12;
    CoarseTickSource();
    quint32 now() override;
    int msUntilNextTick() override;

private:
    QElapsedTimer m_clock;
};

// Moves on by one at every read, so animations run through without waiting.
class SteppingTickSource final : public TickSource {
public:
    quint32 now() override { return ++m_count; }
    int msUntilNextTick() override { return 0; }
    quint32 reads() const { return m_count; }

private:
    quint32 m_count = 0;
};
