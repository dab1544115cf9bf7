#include "economy/bank_panel.h"

BankPanel::BankPanel(GameWindow& game) : Panel(QStringLiteral("frmBank"), QStringLiteral("Банк"), game) {}
