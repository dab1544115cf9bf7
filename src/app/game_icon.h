#pragma once

#include <QList>

class QIcon;

// The game's icon at each of `sizes`, in pixels. Its pictures are decoded on a second
// thread while the first window is built; the first window to show, asking the icon for
// them, waits for whatever decoding is left.
QIcon gameIcon(const QList<int>& sizes);
