#pragma once

#include "shell/panel.h"

// frmMagazin: Магазин софта и железа.
class ShopPanel final : public Panel {
    Q_OBJECT

public:
    explicit ShopPanel(GameWindow& game);
};
