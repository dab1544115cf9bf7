/*
 * Runs the events already pending, without waiting for new ones.
 */
#include "controls/pump_events.h"

#include <QCoreApplication>

void PumpEvents()
{
    QCoreApplication::processEvents();
}
