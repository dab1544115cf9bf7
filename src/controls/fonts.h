#pragma once

class QFont;

// Maps the fonts the windows ask for (MS Sans Serif, Tahoma, Times New Roman) to the
// free fonts Debian ships with the same metrics.
void installFontSubstitutions();

// MS Sans Serif, the font of the game's windows, at a size in points.
QFont sansFont(double pointSize, bool bold = false);

// The font of a window's own texts, MS Sans Serif 8 pt; a window does not pass its
// font on to the windows it owns, so each window sets it itself.
QFont windowFont();
