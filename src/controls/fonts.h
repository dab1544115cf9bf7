#pragma once

// Maps the fonts the windows ask for (MS Sans Serif, Tahoma, Times New Roman) to the
// free fonts Debian ships with the same metrics.
void installFontSubstitutions();
