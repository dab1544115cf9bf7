#pragma once

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4): how the
// game rounds its money, its random draws and the cipher's temporary file names alike.
double roundHalfEven(double value);
