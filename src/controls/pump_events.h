#pragma once

// Lets every pending window event run (timers included), errors ignored.
void PumpEvents();
