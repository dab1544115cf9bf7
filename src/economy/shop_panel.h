#pragma once

#include "shell/panel.h"

#include <QtGlobal>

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

    // The wait of a purchase: the panel is disabled, the bar grows, `Dollar` comes off
    // the money as it reads then, `SoftName` (the install message) is shown and the
    // panel is enabled again. Software buttons call Soft, hardware buttons Comp; the
    // two do the same. False when the game was left meanwhile (nothing charged or
    // shown; the panel must not be touched any more).
    bool Soft(qint32 Dollar, const QString& SoftName);
    bool Comp(qint32 Dollar, const QString& SoftName);
    // The answers to a click on an item already owned.
    void SoftAlready();
    void CompAlready();

private:
    QGroupBox* addColumn(const char* name, const QString& title, int left);
    void buy(const Shop::Item& item);
};
