#include "economy/shop_panel.h"

ShopPanel::ShopPanel(GameWindow& game) : Panel(QStringLiteral("frmMagazin"), QStringLiteral("Магазин софта и железа"), game) {}
