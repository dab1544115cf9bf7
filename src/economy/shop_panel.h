#pragma once

#include "economy/paid_wait.h"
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
    // the money as it reads then and `SoftName` (the install message) is shown (or,
    // when the pocket no longer covers the price, "Нехватает денег!"), and the panel
    // is enabled again. Software buttons call Soft, hardware buttons Comp; the two do
    // the same. After Left the panel must not be touched any more.
    PaidWaitEnd Soft(qint32 Dollar, const QString& SoftName);
    PaidWaitEnd Comp(qint32 Dollar, const QString& SoftName);
    // The answers to a click on an item already owned.
    void SoftAlready();
    void CompAlready();

private:
    QGroupBox* addColumn(const char* name, const QString& title, int left);
    void buy(const Shop::Item& item);
    PaidWaitEnd pay(qint32 Dollar, const QString& SoftName);
};
