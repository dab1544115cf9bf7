#pragma once

#include "shell/progress_window.h"
#include "shell/tick_source.h"

#include <QList>
#include <QTimer>

#include <functional>

// Ticks that move on at every read, like SteppingTickSource, and that at one read in
// the middle of a wait animation start a zero-delay timer running `midway`. The timer
// fires only because the animation lets pending events run, as the game's own timers
// do meanwhile.
//
// With `readsPerTick` above 1 the count moves on only every so many reads, as a coarse
// system tick does under a loop that polls it: a wait then lasts as many ticks as it
// has steps, whatever it reads. `watch`, when set, runs at every read, to look at the
// wait from inside.
class MidwayTicks final : public TickSource {
public:
    MidwayTicks(quint32 at, std::function<void()> midway, quint32 readsPerTick = 1)
        : m_at(at), m_midway(std::move(midway)), m_readsPerTick(readsPerTick)
    {
    }

    quint32 now() override
    {
        if (++m_reads == m_at)
            QTimer::singleShot(0, m_midway);
        if (watch)
            watch();
        return count();
    }
    int msUntilNextTick() override { return 0; }
    quint32 count() const { return m_reads / m_readsPerTick; }

    std::function<void()> watch;

private:
    quint32 m_reads = 0;
    quint32 m_at;
    std::function<void()> m_midway;
    quint32 m_readsPerTick;
};

// The widths a wait's bar takes: from 1 up to the track's width in steps of `step`.
inline QList<int> barWidths(int step)
{
    QList<int> widths;
    for (int width = 1; width <= ProgressWindow::kTrackTwips; width += step)
        widths.append(width);
    return widths;
}

// Notes the bar width of the open wait window among `waits` when it changed since the
// last note; a watch of MidwayTicks calls it to see every step of a wait.
inline void noteBarWidth(QList<int>& widths, const QList<ProgressWindow*>& waits)
{
    for (const ProgressWindow* wait : waits) {
        if (!wait->isVisible())
            continue;
        if (widths.isEmpty() || widths.last() != wait->barTwips())
            widths.append(wait->barTwips());
        return;
    }
}
