#pragma once

#include "shell/panel.h"

// frmBank: Банк.
class BankPanel final : public Panel {
    Q_OBJECT

public:
    explicit BankPanel(GameWindow& game);
};
