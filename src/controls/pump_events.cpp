#include "controls/pump_events.h"

#include "shell/tick_source.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void PumpEvents()
{
    QCoreApplication::processEvents();
}

void waitForTickAfter(TickSource& ticks, unsigned noted)
{
    while (ticks.now() == noted) {
        const int ms = ticks.msUntilNextTick();
        if (ms <= 0) {
            QCoreApplication::processEvents();
            continue;
        }
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
