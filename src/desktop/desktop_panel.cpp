#include "desktop/desktop_panel.h"

DesktopPanel::DesktopPanel(GameWindow& game) : Panel(QStringLiteral("frmDesktop"), QStringLiteral("Рабочий стол: запуск программ"), game) {}

void DesktopPanel::showStartButtons() {}
