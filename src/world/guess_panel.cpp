#include "world/guess_panel.h"

GuessPanel::GuessPanel(GameWindow& game) : Panel(QStringLiteral("frmPlus"), QStringLiteral("Развлечения"), game) {}
