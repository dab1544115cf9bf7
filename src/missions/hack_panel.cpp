#include "missions/hack_panel.h"

#include "economy/money.h"
#include "shell/game_window.h"

HackPanel::HackPanel(GameWindow& game) : Panel(QStringLiteral("frmHack"), QStringLiteral("Хакинг"), game) {}

bool HackPanel::levelAllowsContracts() const
{
    const QString level = game().state().level();
    const auto number = level.isEmpty() ? std::nullopt : Money::toWhole(level.right(1));
    return number && Money::ToCeloe(*number) > 3;
}

void HackPanel::GetHack() {}
