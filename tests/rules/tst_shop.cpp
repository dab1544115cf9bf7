/*
 * Drives the shop's rules without its window: the catalogue is looked up by button name, a
 * purchase is tested for refusal, the price is charged, and the purchase is completed on a
 * PlayerState. The helper buy() chains these steps in the order the window uses, and most tests
 * compare the money, ownership or level left afterwards. Refusals are checked both as text and as
 * a kind, including which reason wins when two apply. The last test calls the charge and the
 * completion directly, to cover money that changes after the refusal test.
 */
#include "economy/owned_items.h"
#include "economy/shop.h"
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QSet>
#include <QTest>

#include <optional>

// QTest keeps table cells as QVariant, so the optional refusal text needs a metatype before it can
// be a column.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The name must be one the catalogue holds, because the result is dereferenced; names not in it
// are tested through findItem itself.
const Shop::Item& item(const char* buttonName)
{
    const Shop::Item* found = Shop::findItem(QString::fromUtf8(buttonName));
    Q_ASSERT(found);
    return *found;
}

// The whole purchase in the window's order: test, charge, message, level, flag.
std::optional<QString> buy(const Shop::Item& item, PlayerState& state)
{
    // A refusal returns before the charge, so a refused purchase leaves money and ownership as
    // they were.
    if (Shop::PurchaseRefusal refusal = Shop::purchaseRefusal(item, state);
        refusal.kind != Shop::PurchaseRefusal::Kind::None)
        return refusal.message;
    Wallet::charge(state, item.price, MoneyCause::Purchase);
    Shop::completePurchase(item, state);
    // An empty optional means the item was bought; a refusal always carries a message instead.
    return std::nullopt;
}

bool owns(const Shop::Item& item, const PlayerState& state)
{
    // Software and hardware both use positions 1 to 9, so the position alone does not identify an
    // item and the kind must pick which set of flags to read.
    return item.kind == Shop::Kind::Soft ? state.softOwned(item.position) : state.compOwned(item.position);
}

}  // namespace

class tst_Shop : public QObject {
    Q_OBJECT

private slots:
    void catalogueCoversEveryPositionOnce();
    void catalogueRows_data();
    void catalogueRows();
    void purchase_data();
    void purchase();
    void secondClickIsRefused();
    void refusalKind_data();
    void refusalKind();
    void onlyTheCallerIdBlockerRaisesTheLevel_data();
    void onlyTheCallerIdBlockerRaisesTheLevel();
    void chargeRereadsTheMoney();
};

void tst_Shop::catalogueCoversEveryPositionOnce()
{
    QSet<int> soft;
    QSet<int> comp;
    QSet<QString> names;
    // Sets drop duplicates, so the number of distinct names completes the check: 9 + 9 positions
    // need 18 items, and an extra item with its own name at a taken position would make 19.
    for (const Shop::Item& entry : Shop::catalogue()) {
        (entry.kind == Shop::Kind::Soft ? soft : comp).insert(entry.position);
        names.insert(entry.buttonName);
    }
    const QSet<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QCOMPARE(soft, all);
    QCOMPARE(comp, all);
    QCOMPARE(names.size(), 18);
    // An unknown button name gives a null pointer, which callers have to test before using the
    // entry.
    QVERIFY(!Shop::findItem(QStringLiteral("cmdNothing")));
}

void tst_Shop::catalogueRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("position");
    QTest::addColumn<qint32>("price");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Office at 9") << "cmdMSOffice" << 9 << 100 << "Microsoft Office успешно установлен.";
    QTest::newRow("VB at 5") << "cmdVB" << 5 << 30 << "Visual Basic успешно установлен.";
    QTest::newRow("Panda at 8") << "cmdPANDA" << 8 << 70 << "Panda Antivirus успешно установлен.";
    // The digit in a button name is not the position: Button9 sits at 1 and Button8 at 9. Both
    // have to be kept as the catalogue pairs them, since ownership is stored by position.
    QTest::newRow("memory at 1") << "Button9" << 1 << 2000 << "Оперативка успешно установлен и настроен.";
    QTest::newRow("hard disk at 9") << "Button8" << 9 << 1500 << "Винт успешно установлен и настроен.";
    QTest::newRow("printer") << "Button3" << 4 << 100 << "Принтер и сканнер успешно установлены и настроены.";
    QTest::newRow("caller-ID blocker") << "Button4" << 5 << 500 << "AntiAOH успешно установлен и настроен.";
}

void tst_Shop::catalogueRows()
{
    QFETCH(QString, button);
    QFETCH(int, position);
    QFETCH(qint32, price);
    QFETCH(QString, installed);
    const Shop::Item* entry = Shop::findItem(button);
    // QVERIFY leaves the test when the lookup fails, so the lines below never dereference null.
    QVERIFY(entry);
    QCOMPARE(entry->position, position);
    QCOMPARE(entry->price, price);
    QCOMPARE(entry->installMessage, installed);
}

void tst_Shop::purchase_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<bool>("networkCard");
    QTest::addColumn<std::optional<QString>>("refusal");
    QTest::addColumn<QString>("moneyAfter");
    // The cells must have exactly the column's type, so the empty and the filled refusal are built
    // as std::optional<QString> and not passed as std::nullopt or plain text.
    const std::optional<QString> none;
    const std::optional<QString> poor(QStringLiteral("Нехватает денег!"));
    // Money equal to the price is enough: 50 - 50 leaves 0$. The two Dialer rows below show the
    // other side, where 4$ is one short of 5$.
    QTest::newRow("IE with exactly 50$") << "cmdSoftIE" << "50$" << false << false << none << "0$";
    QTest::newRow("Dialer with 4$") << "cmdDialer" << "4$" << true << false << poor << "4$";
    QTest::newRow("Dialer with 5$") << "cmdDialer" << "5$" << true << false << none << "0$";
    // The network card is owned here and does not stand in for the modem; with 1000$ at hand, only
    // the missing hardware can refuse.
    QTest::newRow("Dialer without modem") << "cmdDialer" << "1000$" << false << true << std::optional<QString>(QStringLiteral("Сначала установите модем.")) << "1000$";
    // Both reasons apply, as 0$ cannot pay the price of 1$ either, and the hardware message must
    // win.
    QTest::newRow("condition before money") << "cmdInetForLAN" << "0$" << true << false << std::optional<QString>(QStringLiteral("Сначала установите сетевую карту.")) << "0$";
    QTest::newRow("Inet Access with 1$") << "cmdInetForLAN" << "1$" << false << true << none << "0$";
    QTest::newRow("OpenOffice with 1$") << "cmdOpenOffice" << "1$" << false << false << none << "0$";
    QTest::newRow("OpenOffice with 0$") << "cmdOpenOffice" << "0$" << false << false << poor << "0$";
    // The refusal test keeps the sign: -5 is below the price of 1$, whereas its magnitude of 5
    // would have been enough.
    QTest::newRow("signed pocket is tested") << "cmdOpenOffice" << "-5$" << false << false << poor << "-5$";
    QTest::newRow("money that does not convert is 0") << "cmdOpenOffice" << "x$" << false << false << poor << "x$";
    QTest::newRow("memory") << "Button9" << "2500$" << false << false << none << "500$";
    // clang-format on
}

void tst_Shop::purchase()
{
    QFETCH(QString, button);
    QFETCH(QString, money);
    QFETCH(bool, modem);
    QFETCH(bool, networkCard);
    QFETCH(std::optional<QString>, refusal);
    QFETCH(QString, moneyAfter);
    PlayerState state;
    state.setMoney(money);
    state.setCompOwned(CompItem::Modem, modem);
    state.setCompOwned(CompItem::NetworkCard, networkCard);
    const Shop::Item& entry = *Shop::findItem(button);
    QCOMPARE(buy(entry, state), refusal);
    QCOMPARE(state.money(), moneyAfter);
    // Ownership must follow the refusal exactly: set when there is none, still unset when there is
    // one.
    QCOMPARE(owns(entry, state), !refusal.has_value());
}

void tst_Shop::secondClickIsRefused()
{
    PlayerState state;
    state.setMoney(QStringLiteral("10000$"));
    QCOMPARE(buy(item("cmdSoftIE"), state), std::nullopt);
    QCOMPARE(buy(item("cmdSoftIE"), state), std::optional<QString>(QStringLiteral("Эта программа уже установлена.")));
    QCOMPARE(buy(item("Button7"), state), std::nullopt);
    QCOMPARE(buy(item("Button7"), state), std::optional<QString>(QStringLiteral("Это оборудование уже установлено.")));
    // Each item is paid for once: 10000 - 50 - 150 = 9800, so the two refused clicks cost nothing.
    QCOMPARE(state.money(), QStringLiteral("9800$"));

    // Ownership restored from a save answers the same way, whatever the money.
    PlayerState restored;
    // With 0$ the item is also too dear, so this shows that ownership is tested before money.
    restored.setMoney(QStringLiteral("0$"));
    restored.setSoftFlags(state.softFlags());
    restored.setCompFlags(state.compFlags());
    const Shop::PurchaseRefusal refusal = Shop::purchaseRefusal(item("Button7"), restored);
    QCOMPARE(refusal.kind, Shop::PurchaseRefusal::Kind::AlreadyOwned);
    QCOMPARE(refusal.message, QStringLiteral("Это оборудование уже установлено."));
}

// The shop panel picks what to show by the kind, so each refusal must name its own.
void tst_Shop::refusalKind_data()
{
    using Kind = Shop::PurchaseRefusal::Kind;
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("money");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("can be bought")        << "Button1"   << "40$"   << false << Kind::None          << "";
    QTest::newRow("no modem yet")         << "cmdDialer" << "1000$" << false << Kind::HardwareFirst << "Сначала установите модем.";
    QTest::newRow("software owned")       << "cmdSoftIE" << "0$"    << true  << Kind::AlreadyOwned  << "Эта программа уже установлена.";
    QTest::newRow("hardware owned")       << "Button1"   << "0$"    << true  << Kind::AlreadyOwned  << "Это оборудование уже установлено.";
    // 1$ is far below the price of 2000$, yet the owned item must report AlreadyOwned and not
    // NoMoney.
    QTest::newRow("owned before too poor") << "Button9"  << "1$"    << true  << Kind::AlreadyOwned  << "Это оборудование уже установлено.";
    // One dollar under the price of 2000$, the closest amount that is still refused.
    QTest::newRow("too poor")             << "Button9"   << "1999$" << false << Kind::NoMoney       << "Нехватает денег!";
    // clang-format on
}

void tst_Shop::refusalKind()
{
    QFETCH(QString, button);
    QFETCH(QString, money);
    QFETCH(bool, owned);
    QFETCH(Shop::PurchaseRefusal::Kind, kind);
    QFETCH(QString, message);
    PlayerState state;
    state.setMoney(money);
    const Shop::Item& entry = *Shop::findItem(button);
    // The same position exists in both sets of flags, so the kind decides which one is marked as
    // owned.
    if (owned && entry.kind == Shop::Kind::Soft)
        state.setSoftOwned(entry.position, true);
    else if (owned)
        state.setCompOwned(entry.position, true);
    const Shop::PurchaseRefusal refusal = Shop::purchaseRefusal(entry, state);
    QCOMPARE(refusal.kind, kind);
    // For Kind::None the expected text is empty; QString compares null and empty strings as equal,
    // so either form passes.
    QCOMPARE(refusal.message, message);
}

void tst_Shop::onlyTheCallerIdBlockerRaisesTheLevel_data()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("levelAfter");
    QTest::newRow("caller-ID blocker") << "Button4" << "Лузер - 1" << "Advanced User - 2";
    // At level 8 the purchase still succeeds, but the level text stays as it is.
    QTest::newRow("caller-ID blocker at the top") << "Button4" << "HACKER - 8" << "HACKER - 8";
    QTest::newRow("hard disk") << "Button8" << "Лузер - 1" << "Лузер - 1";
    QTest::newRow("Panda") << "cmdPANDA" << "Лузер - 1" << "Лузер - 1";
    // clang-format on
}

void tst_Shop::onlyTheCallerIdBlockerRaisesTheLevel()
{
    QFETCH(QString, button);
    QFETCH(QString, level);
    QFETCH(QString, levelAfter);
    PlayerState state;
    state.setMoney(QStringLiteral("5000$"));
    state.setLevel(level);
    // The purchase itself must succeed, otherwise an unchanged level would prove nothing; 5000$
    // covers each item in the table.
    QCOMPARE(buy(*Shop::findItem(button), state), std::nullopt);
    QCOMPARE(state.level(), levelAfter);
}

void tst_Shop::chargeRereadsTheMoney()
{
    PlayerState state;
    state.setMoney(QStringLiteral("-60$"));
    Wallet::charge(state, 50, MoneyCause::Purchase);
    // Unlike the refusal test, the charge works on the magnitude: 60 - 50 = 10, not -60 - 50 =
    // -110.
    QCOMPARE(state.money(), QStringLiteral("10$"));

    // A money text broken during the animation is left alone; the item is still owned.
    state.setMoney(QStringLiteral("bad"));
    Wallet::charge(state, 50, MoneyCause::Purchase);
    // Completing the purchase does not depend on the charge having changed the money, so the flag
    // is set even when the text could not be read.
    Shop::completePurchase(item("cmdVB"), state);
    QCOMPARE(state.money(), QStringLiteral("bad"));
    QVERIFY(state.softOwned(SoftItem::VisualBasic));
}

QTEST_APPLESS_MAIN(tst_Shop)
#include "tst_shop.moc"
