#pragma once

#include "shell/language.h"

#include <QList>

// Sets up the running program before its first window, for the game and for whatever
// measures it alike: names it to the desktop (its name, organisation and version, the
// desktop entry it belongs to, so that a dock matches its windows to the menu entry),
// gives every window the game's icon, puts it in the language chosen (applyLanguage) and keeps the
// toolkit's thread pool to one thread. The fonts start loading earlier, before the
// application object (FontWarmUp).
void setUpGameApplication(Language language = Language::Russian);

// The sizes in pixels at which every window carries the game's icon: those a title bar,
// task bar or switcher draws, up to 128 px. The package installs larger ones as well.
QList<int> iconSizes();
