#pragma once

class TickSource;

// Lets every pending window event run (timers included), errors ignored.
void PumpEvents();

// Sleeps in the event loop until the tick count differs from `noted`, so timers and
// repaints keep running and no core spins while a wait animation stands still.
void waitForTickAfter(TickSource& ticks, unsigned noted);
