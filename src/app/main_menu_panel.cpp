/*
 * Stacks four buttons in the panel's box and passes each click on as a signal.
 */
#include "app/main_menu_panel.h"

#include "controls/button.h"
#include "world/pause.h"

namespace {

constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 34;

}  // namespace

MainMenuPanel::MainMenuPanel(GameHost& game) : Panel(QStringLiteral("frmMainMenu"), tr("Главное меню"), game)
{
    setBoxColour(QColor(255, 192, 128));
    Button* save = addButton("cmdSave", tr("Сохранить игру"), 20);
    Button* pause = addButton("cmdPause", Pause::runningCaption(), 64);
    Button* exit = addButton("cmdExit", tr("Выйти из игры"), 108);
    // Tops 20, 64 and 108 leave 10 pixels between buttons 34 high; 190 leaves 48 below the exit
    // button, which ends at 142.
    Button* remove = addButton("cmdDelete", tr("Удалить игру"), 190);
    connect(save, &StyledButton::Click, this, &MainMenuPanel::saveClicked);
    // The button goes along with the signal because the game window's handler toggles the pause on
    // it and reads back its caption.
    connect(pause, &StyledButton::Click, this, [this, pause] { emit pauseClicked(pause); });
    connect(exit, &StyledButton::Click, this, &MainMenuPanel::exitClicked);
    connect(remove, &StyledButton::Click, this, &MainMenuPanel::deleteClicked);
}

Button* MainMenuPanel::addButton(const char* name, const QString& caption, int top)
{
    auto* button = new Button(box());
    button->setObjectName(QLatin1String(name));
    button->setCaption(caption);
    button->setGeometry((kBoxWidth - kButtonWidth) / 2, top, kButtonWidth, kButtonHeight);
    return button;
}
