/*
 * Reads clocks, CPU time and memory of the current process from POSIX calls and /proc, and prints
 * figures as lines the harness can parse. A launcher puts launchValueNow() into the child's
 * environment, and msSinceProcessStart() in the child subtracts it from the same monotonic clock.
 * FirstPaintWatch builds on that time and on an application-wide event filter, so it needs an
 * existing application object.
 */
#include "probe.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace BenchProbe {

namespace {

constexpr char kLaunchVariable[] = "KERNOVA_BENCH_LAUNCH_NS";

double clockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Field 22 of /proc/self/stat: start time in clock ticks after boot. The command name
// (field 2) may hold spaces, so fields are counted from its closing parenthesis.
double kernelStartSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The text behind the name begins with field 3 at index 0, so field 22 is at index 19.
    constexpr int kStartTimeAfterName = 22 - 3;
    if (fields.size() <= kStartTimeAfterName)
        return 0;
    // With 100 ticks per second, 123456 ticks are 1234.56 s after boot.
    return fields.at(kStartTimeAfterName).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double monotonicSeconds()
{
    return clockSeconds(CLOCK_MONOTONIC);
}

QString launchVariable()
{
    return QLatin1String(kLaunchVariable);
}

QString launchValueNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole nanoseconds in 64 bits, so nothing is rounded on the way through the environment.
    return QString::number(static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec);
}

double msSinceProcessStart()
{
    bool ok = false;
    const qint64 launchNs = qEnvironmentVariable(kLaunchVariable).toLongLong(&ok);
    if (ok)
        return (monotonicSeconds() - static_cast<double>(launchNs) / 1e9) * 1000.0;
    // The kernel counts the start time from boot, so the clock must do the same and include time
    // spent suspended.
    return (clockSeconds(CLOCK_BOOTTIME) - kernelStartSeconds()) * 1000.0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakRssKb()
{
    // The kernel raises the peak that getrusage() reports only when the resident set is
    // about to shrink, so a program whose memory only grew since then reads low there.
    // VmHWM counts the present size as well.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void CpuMeter::start()
{
    m_cpu = cpuSeconds();
    m_wall = monotonicSeconds();
}

double CpuMeter::stop() const
{
    const double wall = monotonicSeconds() - m_wall;
    // The load of several threads adds up, so the result can exceed 1. No elapsed time gives 0
    // instead of a division by zero.
    return wall > 0 ? (cpuSeconds() - m_cpu) / wall : 0;
}

void waitInEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

FirstPaintWatch::FirstPaintWatch(const QString& windowName, std::function<void(double)> done)
    : m_windowName(windowName), m_done(std::move(done))
{
    qApp->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    // Paint events go to child widgets too, so the name is compared with that of their top-level
    // window.
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->objectName() != m_windowName)
        return false;
    m_seen = true;
    qApp->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        m_done(msSinceProcessStart());
        deleteLater();
    });
    // The event is only observed; returning true would keep the widget from painting.
    return false;
}

void report(const QString& key, double value)
{
    std::printf("%s=%.6f\n", qPrintable(key), value);
    // Standard output is a pipe under the harness and would otherwise be held back in the buffer.
    std::fflush(stdout);
}

}  // namespace BenchProbe
