#include "missions/hack_panel.h"

#include "economy/ladder.h"
#include "economy/money.h"
#include "shell/game_window.h"

HackPanel::HackPanel(GameWindow& game) : Panel(QStringLiteral("frmHack"), QStringLiteral("Хакинг"), game) {}

bool HackPanel::levelAllowsContracts() const
{
    const auto number = Ladder::levelNumber(game().state().level());
    return number && *number > 3;
}

void HackPanel::GetHack() {}
