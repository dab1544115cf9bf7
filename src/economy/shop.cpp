/*
 * Holds the table of what the shop sells and the rules for buying from it. The small builders
 * soft, softNeeding and comp fill the table, and the other functions take an entry of it, or a
 * price, together with the player's state. Nothing here charges money or waits: purchaseRefusal
 * and moneyRefusal only read the state, and completePurchase changes it once the caller has taken
 * the price.
 */
#include "economy/shop.h"

#include "economy/ladder.h"
#include "economy/owned_items.h"
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QCoreApplication>

namespace Shop {

namespace {

Item soft(const char* button, const char* caption, qint32 price, int position, const char* installed)
{
    // The values follow the order of Item's fields, so a field added in the middle of Item has to
    // be added here and in comp as well. The 0 and the empty braces mean that no hardware is
    // required first.
    return {QString::fromUtf8(button),
            QString::fromUtf8(caption),
            price,
            Kind::Soft,
            position,
            0,
            {},
            QString::fromUtf8(installed),
            false};
}

// Works on its own copy of the item and returns it, so it can wrap a soft(...) call inside the
// table.
Item softNeeding(Item item, int compPosition, const char* message)
{
    item.requiredComp = compPosition;
    item.requiredMessage = QString::fromUtf8(message);
    return item;
}

// levelUp defaults to false; Button4 is the one entry that passes true.
Item comp(const char* button, const char* caption, qint32 price, int position, const char* installed,
          bool levelUp = false)
{
    return {QString::fromUtf8(button),
            QString::fromUtf8(caption),
            price,
            Kind::Comp,
            position,
            0,
            {},
            QString::fromUtf8(installed),
            levelUp};
}

// A position means something only together with the kind: 2 is OpenOffice among the software but
// the modem among the hardware.
bool owned(const Item& item, const PlayerState& state)
{
    return item.kind == Kind::Soft ? state.softOwned(item.position) : state.compOwned(item.position);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers to its items stay valid. The shop panel's click handlers and findItem's result rely on
// that.
const std::array<Item, 18>& catalogue()
{
    // Each price stands twice, in the caption the player reads and as the number that is checked
    // and charged, so change both together. The order within a kind decides the button's row in
    // the panel.
    static const std::array<Item, 18> items{
        soft("cmdSoftIE", "Internet Explorer(50$)", 50, SoftItem::InternetExplorer,
             QT_TRANSLATE_NOOP("Shop", "Internet Explorer успешно установлен.")),
        soft("cmdOpenOffice", "OpenOffice.org(1$)", 1, SoftItem::OpenOffice,
             QT_TRANSLATE_NOOP("Shop", "Open Office.org успешно установлен.")),
        softNeeding(soft("cmdDialer", "Dialer(5$)", 5, SoftItem::Dialer,
                         QT_TRANSLATE_NOOP("Shop", "Dialer успешно установлен.")),
                    CompItem::Modem, QT_TRANSLATE_NOOP("Shop", "Сначала установите модем.")),
        soft("cmdWinPlus", "Windows Plus2! (5$)", 5, SoftItem::WindowsPlus,
             QT_TRANSLATE_NOOP("Shop", "Plus! Pack успешно установлен.")),
        soft("cmdMSOffice", "Microsoft Office (100$)", 100, SoftItem::MSOffice,
             QT_TRANSLATE_NOOP("Shop", "Microsoft Office успешно установлен.")),
        soft("cmdVB", "MS Visual Basic 6 + MSDN (30$)", 30, SoftItem::VisualBasic,
             QT_TRANSLATE_NOOP("Shop", "Visual Basic успешно установлен.")),
        soft("cmdOutlook", "Outlook Express (5$)", 5, SoftItem::OutlookExpress,
             QT_TRANSLATE_NOOP("Shop", "Outlook Express успешно установлен.")),
        softNeeding(soft("cmdInetForLAN", "Inet Access For LAN (1$)", 1, SoftItem::InetForLan,
                         QT_TRANSLATE_NOOP("Shop", "Inet Access успешно установлен.")),
                    CompItem::NetworkCard, QT_TRANSLATE_NOOP("Shop", "Сначала установите сетевую карту.")),
        soft("cmdPANDA", "Panda Antivirus 2007 (70$)", 70, SoftItem::Antivirus,
             QT_TRANSLATE_NOOP("Shop", "Panda Antivirus успешно установлен.")),

        comp("Button1", QT_TRANSLATE_NOOP("Shop", "Modem 50Kбит/сек (40$)"), 40, CompItem::Modem,
             QT_TRANSLATE_NOOP("Shop", "Modem успешно установлен и настроен.")),
        comp("Button2", QT_TRANSLATE_NOOP("Shop", "Сетевая карта (90$)"), 90, CompItem::NetworkCard,
             QT_TRANSLATE_NOOP("Shop", "Сетевая карта успешно установлена и настроена.")),
        comp("Button3", QT_TRANSLATE_NOOP("Shop", "Принтер + сканнер(100$)"), 100, CompItem::PrinterScanner,
             QT_TRANSLATE_NOOP("Shop", "Принтер и сканнер успешно установлены и настроены.")),
        comp("Button4", QT_TRANSLATE_NOOP("Shop", "Анти АОН (500$)"), 500, CompItem::CallerIdBlocker,
             QT_TRANSLATE_NOOP("Shop", "AntiAOH успешно установлен и настроен."), true),
        comp("Button5", QT_TRANSLATE_NOOP("Shop", "Лазерная мышка (15$)"), 15, CompItem::LaserMouse,
             QT_TRANSLATE_NOOP("Shop", "Лазерная мышка успешно установлена.")),
        comp("Button6", QT_TRANSLATE_NOOP("Shop", "Хаб для собственной LAN (150$)"), 150, CompItem::Hub,
             QT_TRANSLATE_NOOP("Shop", "Хаб успешно установлен и настроен.")),
        comp("Button7", "DVD ROM 50x(150$)", 150, CompItem::DvdDrive,
             QT_TRANSLATE_NOOP("Shop", "DVD ROM успешно установлен и настроен.")),
        comp("Button8", QT_TRANSLATE_NOOP("Shop", "Новый винт на 1000 Гб (1500$)"), 1500, CompItem::HardDisk,
             QT_TRANSLATE_NOOP("Shop", "Винт успешно установлен и настроен.")),
        comp("Button9", QT_TRANSLATE_NOOP("Shop", "Новая оперативка на 3 Гб(2000$)"), 2000, CompItem::Memory,
             QT_TRANSLATE_NOOP("Shop", "Оперативка успешно установлен и настроен.")),
    };
    return items;
}

QString shown(const QString& text)
{
    // QT_TRANSLATE_NOOP in the table only marks a text for translation; the lookup happens here,
    // on each call. The UTF-8 source text is the key, and it comes back unchanged when no
    // translation is found.
    return QCoreApplication::translate("Shop", text.toUtf8().constData());
}

// The name must match exactly, case included. The pointer leads into the catalogue itself, so the
// caller must not delete it.
const Item* findItem(const QString& buttonName)
{
    for (const Item& item : catalogue()) {
        if (item.buttonName == buttonName)
            return &item;
    }
    return nullptr;
}

QString alreadyOwnedMessage(Kind kind)
{
    return kind == Kind::Soft ? QCoreApplication::translate("Shop", "Эта программа уже установлена.")
                              : QCoreApplication::translate("Shop", "Это оборудование уже установлено.");
}

PurchaseRefusal purchaseRefusal(const Item& item, const PlayerState& state)
{
    // Required hardware is tested before ownership. A player without a modem is told to install
    // one when clicking the Dialer, whatever the pocket holds and even if the Dialer is already
    // owned.
    if (item.requiredComp != 0 && !state.compOwned(item.requiredComp))
        return {PurchaseRefusal::Kind::HardwareFirst, shown(item.requiredMessage)};
    if (owned(item, state))
        return {PurchaseRefusal::Kind::AlreadyOwned, alreadyOwnedMessage(item.kind)};
    if (std::optional<QString> refusal = moneyRefusal(item.price, state))
        return {PurchaseRefusal::Kind::NoMoney, *std::move(refusal)};
    return {};
}

std::optional<QString> moneyRefusal(qint32 price, const PlayerState& state)
{
    // A pocket equal to the price is enough: 50 buys an item at 50 and leaves 0. An unreadable
    // pocket counts as 0 and so is refused for every item, the cheapest costing 1.
    if (Wallet::pocket(state).value_or(0) < price)
        return QCoreApplication::translate("Shop", "Нехватает денег!");
    return std::nullopt;
}

// Call it once per paid purchase: setting the flag again changes nothing, but a second call for an
// item with levelUp would raise the level a second time.
void completePurchase(const Item& item, PlayerState& state)
{
    if (item.levelUp)
        Ladder::LevelUp(state);
    if (item.kind == Kind::Soft)
        state.setSoftOwned(item.position, true);
    else
        state.setCompOwned(item.position, true);
}

}  // namespace Shop
