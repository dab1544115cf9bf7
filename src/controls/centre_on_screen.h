#pragma once

class QWidget;

// Puts a top-level window in the middle of its screen, whatever the window manager
// would choose (or at the corner, where there is none).
void centreOnScreen(QWidget* window);
