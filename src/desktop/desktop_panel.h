#pragma once

#include "shell/panel.h"

// frmDesktop: Рабочий стол: запуск программ.
class DesktopPanel final : public Panel {
    Q_OBJECT

public:
    explicit DesktopPanel(GameWindow& game);

    // Shows the start buttons of the programs the player can run now; run by the
    // awards timer.
    void showStartButtons();
};
