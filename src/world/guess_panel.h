#pragma once

#include "shell/panel.h"

// frmPlus: Развлечения.
class GuessPanel final : public Panel {
    Q_OBJECT

public:
    explicit GuessPanel(GameWindow& game);
};
