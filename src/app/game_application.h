#pragma once

#include <QList>

// Names the running program to the desktop: its name, organisation and version, the
// desktop entry it belongs to (so that a dock matches its windows to the menu entry)
// and the icon that every window shows.
void setUpGameApplication();

// The sizes in pixels at which the program carries its icon, the same the package
// installs beside the SVG.
QList<int> iconSizes();
