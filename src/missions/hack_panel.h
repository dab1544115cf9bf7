#pragma once

#include "shell/panel.h"

// frmHack: the next contract's title and briefing, and the button that takes it.
class HackPanel final : public Panel {
    Q_OBJECT

public:
    explicit HackPanel(GameWindow& game);

    // Contracts open from level 4 on.
    bool levelAllowsContracts() const;
    // Loads the contract after the last one passed and shows it.
    void GetHack();
};
