#pragma once

class QFont;
class QString;

// A font of one of the families the game's windows were drawn in: MS Sans Serif, Tahoma
// or Times New Roman. Where that family is not installed, as on Debian, the font names
// the free font of the same metrics that stands in for it.
QFont designFont(const QString& family);

// MS Sans Serif, the font of the game's windows, at a size in points.
QFont sansFont(double pointSize, bool bold = false);

// The font of a window's own texts, MS Sans Serif 8 pt; a window does not pass its
// font on to the windows it owns, so each window sets it itself.
QFont windowFont();
