#pragma once

#include "shell/panel.h"

class Button;
class QGroupBox;
namespace Shop {
struct Item;
}

// frmMagazin: Магазин софта и железа. Software on the left under "Софт", hardware on
// the right under "Железо", nine buttons each; a click is a purchase of its item.
class ShopPanel final : public Panel {
    Q_OBJECT

public:
    explicit ShopPanel(GameHost& game);

private:
    QGroupBox* addColumn(const char* name, const QString& title, int left);
    // A refusal (an item already owned, one that needs another first, a pocket too
    // small) is shown and nothing happens; otherwise the panel is disabled while the
    // wait bar grows, the price comes off the money as it reads then and the install
    // message is shown (or "Нехватает денег!" when the pocket no longer covers the
    // price), a paid item is owned from then on, and the panel is enabled again.
    void buy(const Shop::Item& item);
};
