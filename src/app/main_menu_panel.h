#pragma once

#include "shell/panel.h"

class Button;

// frmMainMenu: save, pause, leave and delete the game.
class MainMenuPanel final : public Panel {
    Q_OBJECT

public:
    explicit MainMenuPanel(GameWindow& game);

private:
    Button* addButton(const char* name, const QString& caption, int top);
};
