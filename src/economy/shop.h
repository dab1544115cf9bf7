#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class PlayerState;

// The shop's eighteen items and the steps of a purchase. A purchase is, in this order:
// purchaseRefusal (stop on a refusal), the wait animation, moneyRefusal again (stop on
// its message), Wallet::charge, the install message, completePurchase.
namespace Shop {

enum class Kind { Soft, Comp };

struct Item {
    QString buttonName;
    QString caption;
    qint32 price = 0;
    Kind kind = Kind::Soft;
    int position = 0;      // in SoftOwned or CompOwned, 1 to 9
    int requiredComp = 0;  // CompOwned position that must be owned first; 0 for none
    QString requiredMessage;
    QString installMessage;
    bool levelUp = false;  // the caller-ID blocker raises the level
};

// Software column then hardware column, each top to bottom as the panel shows them
// (so the software order is not the order of the positions).
const std::array<Item, 18>& catalogue();
// An item's caption or install message as the player reads it: the catalogue keeps them
// in Russian, the language they are written in.
QString shown(const QString& text);
// The item behind a button's object name, or nullptr.
const Item* findItem(const QString& buttonName);

// What a click on an item already owned shows: "Эта программа уже установлена." for
// software, "Это оборудование уже установлено." for hardware.
QString alreadyOwnedMessage(Kind kind);

struct [[nodiscard]] PurchaseRefusal {
    enum class Kind {
        None,           // the item can be bought now
        HardwareFirst,  // the software needs a card or modem first
        AlreadyOwned,   // alreadyOwnedMessage(item.kind)
        NoMoney,        // moneyRefusal's message
    };
    Kind kind = Kind::None;
    QString message;  // as the player reads it
};

// Why the item cannot be bought now, tested in the order of the kinds.
PurchaseRefusal purchaseRefusal(const Item& item, const PlayerState& state);
// "Нехватает денег!" when the signed pocket amount is below the price (a pocket that
// does not convert counts as 0). Part of purchaseRefusal, and asked again when the
// price is taken at the end of the wait.
[[nodiscard]] std::optional<QString> moneyRefusal(qint32 price, const PlayerState& state);
// After the install message: the level step of the caller-ID blocker, then the item
// is owned.
void completePurchase(const Item& item, PlayerState& state);

}  // namespace Shop
