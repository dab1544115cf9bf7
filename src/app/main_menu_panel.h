#pragma once

#include "shell/panel.h"

class Button;
class StyledButton;

// frmMainMenu: save, pause, leave and delete the game. The panel only says which button
// was clicked; the game window does it.
class MainMenuPanel final : public Panel {
    Q_OBJECT

public:
    explicit MainMenuPanel(GameHost& game);

signals:
    void saveClicked();
    void pauseClicked(StyledButton* cmdPause);
    void exitClicked();
    void deleteClicked();

private:
    Button* addButton(const char* name, const QString& caption, int top);
};
