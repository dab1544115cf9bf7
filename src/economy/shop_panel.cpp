/*
 * Lays out the catalogue as two columns of buttons and runs a purchase when one is clicked. buy
 * asks Shop::purchaseRefusal first and shows its answer if there is one; otherwise the price and
 * install message pass through Soft or Comp to pay, which waits and charges. The item becomes the
 * player's only after the wait ends as Paid.
 */
#include "economy/shop_panel.h"

#include "controls/button.h"
#include "economy/paid_wait.h"
#include "economy/shop.h"
#include "shell/game_host.h"
#include "shell/player_state.h"

#include <QGroupBox>

namespace {

// Two columns side by side in the panel's box.
constexpr int kColumnTop = 4;
// The left column spans 8 to 287 and the right one starts at 296. The ninth button has its top at
// 20 + 8 * 27 = 236 and ends at 260, just inside the column's height of 266.
constexpr int kColumnWidth = 279;
constexpr int kColumnHeight = 266;
constexpr int kLeftColumn = 8;
constexpr int kRightColumn = 296;
constexpr int kButtonLeft = 10;
constexpr int kFirstButtonTop = 20;
constexpr int kButtonHeight = 24;
constexpr int kRowStep = 27;

}  // namespace

ShopPanel::ShopPanel(GameHost& game) : Panel(QStringLiteral("frmMagazin"), tr("Магазин софта и железа"), game)
{
    QGroupBox* soft = addColumn("fraSoft", tr("Софт"), kLeftColumn);
    QGroupBox* comp = addColumn("fraComp", tr("Железо"), kRightColumn);
    for (const Shop::Item& item : Shop::catalogue()) {
        QGroupBox* column = item.kind == Shop::Kind::Soft ? soft : comp;
        // Counts the buttons already in the column, so it must run before the new one is created;
        // the first button then gets row 0.
        const int row = int(column->findChildren<Button*>(Qt::FindDirectChildrenOnly).size());
        auto* button = new Button(column);
        button->setObjectName(item.buttonName);
        button->setCaption(Shop::shown(item.caption));
        button->setGeometry(kButtonLeft, kFirstButtonTop + row * kRowStep, kColumnWidth - 2 * kButtonLeft,
                            kButtonHeight);
        // The handler keeps a reference to the item, which is sound because the catalogue's array
        // is static and outlives the panel.
        connect(button, &StyledButton::Click, this, [this, &item] { buy(item); });
    }
}

QGroupBox* ShopPanel::addColumn(const char* name, const QString& title, int left)
{
    auto* column = new QGroupBox(title, box());
    column->setObjectName(QLatin1String(name));
    column->setGeometry(left, kColumnTop, kColumnWidth, kColumnHeight);
    QFont bold = column->font();
    bold.setBold(true);
    column->setFont(bold);
    return column;
}

void ShopPanel::buy(const Shop::Item& item)
{
    const Shop::PurchaseRefusal refusal = Shop::purchaseRefusal(item, game().state());
    switch (refusal.kind) {
    case Shop::PurchaseRefusal::Kind::None:
        break;
    case Shop::PurchaseRefusal::Kind::AlreadyOwned:
        if (item.kind == Shop::Kind::Soft)
            SoftAlready();
        else
            CompAlready();
        return;
    case Shop::PurchaseRefusal::Kind::HardwareFirst:
    case Shop::PurchaseRefusal::Kind::NoMoney:
        game().Msg(refusal.message);
        return;
    }
    const PaidWaitEnd end = item.kind == Shop::Kind::Soft ? Soft(item.price, Shop::shown(item.installMessage))
                                                          : Comp(item.price, Shop::shown(item.installMessage));
    // After Left the condition is false, so game() is not reached through a panel that may be
    // gone. After Refused the item stays unowned and can be tried again.
    if (end == PaidWaitEnd::Paid)
        Shop::completePurchase(item, game().state());
}

PaidWaitEnd ShopPanel::Soft(qint32 Dollar, const QString& SoftName)
{
    return pay(Dollar, SoftName);
}

PaidWaitEnd ShopPanel::Comp(qint32 Dollar, const QString& SoftName)
{
    return pay(Dollar, SoftName);
}

PaidWaitEnd ShopPanel::pay(qint32 Dollar, const QString& SoftName)
{
    // The check keeps its own copy of the price and is asked at the end of the wait, since the
    // pocket may have shrunk after buy's first test.
    return payAfterWait(game(), *this, Dollar, MoneyCause::Purchase, SoftName,
                        [Dollar](const PlayerState& state) { return Shop::moneyRefusal(Dollar, state); });
}

void ShopPanel::SoftAlready()
{
    game().Msg(Shop::alreadyOwnedMessage(Shop::Kind::Soft));
}

void ShopPanel::CompAlready()
{
    game().Msg(Shop::alreadyOwnedMessage(Shop::Kind::Comp));
}
