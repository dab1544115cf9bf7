#pragma once

#include "shell/panel.h"

// frmDesktop: Рабочий стол: запуск программ.
class DesktopPanel final : public Panel {
    Q_OBJECT

public:
    explicit DesktopPanel(GameWindow& game);
};
