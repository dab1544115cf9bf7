#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// What both the harness and the baseline program measure about themselves: time since
// the process started, CPU time, peak memory, and when a window first reached the screen.
namespace BenchProbe {

// Milliseconds since this process was started. A launcher that passes its own
// CLOCK_MONOTONIC reading in KERNOVA_BENCH_LAUNCH_NS gives a precise start; otherwise the
// kernel's start time from /proc/self/stat is used (one clock tick, usually 10 ms, coarse).
double msSinceProcessStart();

// The launcher's side: the variable and value that mark "now" as the start of a child.
QString launchVariable();
QString launchValueNow();

double monotonicSeconds();
// User plus system CPU seconds of this process so far.
double cpuSeconds();
// Peak resident set size of this process so far, in KiB.
long peakRssKb();

// CPU seconds per wall second between start() and stop().
class CpuMeter {
public:
    void start();
    double stop() const;

private:
    double m_cpu = 0;
    double m_wall = 0;
};

// Sleeps in the event loop for `ms`, so timers and repaints keep running.
void waitInEventLoop(int ms);

// Calls `done` with msSinceProcessStart() once the first batch of paint events of the
// top-level window `windowName` has been delivered (the zero timer fires only after the
// whole batch, including the flush to the screen, has run). Deletes itself afterwards.
class FirstPaintWatch final : public QObject {
    Q_OBJECT

public:
    FirstPaintWatch(const QString& windowName, std::function<void(double)> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_windowName;
    std::function<void(double)> m_done;
    bool m_seen = false;
};

// One "key=value" line on standard output, read by the harness's table.
void report(const QString& key, double value);

}  // namespace BenchProbe
