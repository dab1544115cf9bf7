#pragma once

#include "missions/console_interpreter.h"

#include <QString>

// The console's flags written as letters: c connected, r read access, w write access.
inline ConsoleState flags(const QString& letters)
{
    ConsoleState state;
    state.Connected = letters.contains(QLatin1Char('c'));
    state.CanRead = letters.contains(QLatin1Char('r'));
    state.CanWrite = letters.contains(QLatin1Char('w'));
    return state;
}
