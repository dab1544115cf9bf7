/*
 * Runs tables of cases against the Wallet functions, each row on a fresh PlayerState. Qt Test
 * pairs a slot with its "_data" slot by name, fills the table from that one, then calls the test
 * once per row, where QFETCH reads the columns back by name and type. Amounts go in and are
 * compared as the state's text, so a row pins both the reading and the writing of it. The
 * operation under test is itself a column, which lets one body check fees, rewards, thefts and
 * wages alike.
 */
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Step = std::function<void(PlayerState&)>;

}  // namespace

// Test columns store their values by metatype, a Step included. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class tst_Wallet : public QObject {
    Q_OBJECT

private slots:
    void pocket_data();
    void pocket();
    void covers_data();
    void covers();
    void bank_data();
    void bank();
};

// A fee or price comes off the pocket's magnitude, a reward or a theft changes the signed
// pocket, a wage adds to the magnitude in floating point; a text that does not convert
// stays, and a sum past 32 bits is written as the nearest 32-bit value. A change is told
// with the cause it was made for, a wage's always as a wage.
void tst_Wallet::pocket_data()
{
    QTest::addColumn<QString>("money");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("after");
    QTest::addColumn<MoneyCause>("cause");
    const Step fee10 = [](PlayerState& s) { Wallet::charge(s, 10, MoneyCause::Fee); };
    const Step reward300 = [](PlayerState& s) { Wallet::add(s, 300, MoneyCause::Reward); };
    const Step theft13 = [](PlayerState& s) { Wallet::add(s, -13, MoneyCause::Theft); };
    const Step wage3 = [](PlayerState& s) { Wallet::earn(s, 3); };
    const Step wageHalf = [](PlayerState& s) { Wallet::earn(s, 2.5); };
    // Five billion is already too wide for 32 bits with no sum made, so this step tests the limit
    // on writing alone.
    const Step set = [](PlayerState& s) { Wallet::setPocket(s, 5000000000LL, MoneyCause::Withdrawal); };
    constexpr MoneyCause fee = MoneyCause::Fee;
    constexpr MoneyCause reward = MoneyCause::Reward;
    constexpr MoneyCause theft = MoneyCause::Theft;
    constexpr MoneyCause wage = MoneyCause::Wage;
    constexpr MoneyCause withdrawal = MoneyCause::Withdrawal;
    // clang-format off
    QTest::newRow("fee")                      << "100$"         << fee10     << "90$"         << fee;
    // The sign is dropped before the fee comes off: 60 - 10 = 50, so the debt ends as a positive
    // pocket.
    QTest::newRow("fee off a debt's size")    << "-60$"         << fee10     << "50$"         << fee;
    QTest::newRow("fee below zero")           << "4$"           << fee10     << "-6$"         << fee;
    // Where "after" equals "money", pocket() expects no signal and the cause column goes unread.
    QTest::newRow("fee, money not a number")  << "x$"           << fee10     << "x$"          << fee;
    QTest::newRow("reward")                   << "10$"          << reward300 << "310$"        << reward;
    // Signed, unlike a fee: -100 + 300 = 200, where the magnitude would give 400.
    QTest::newRow("reward on a debt")         << "-100$"        << reward300 << "200$"        << reward;
    QTest::newRow("reward past 32 bits")      << "2147483600$"  << reward300 << "2147483647$" << reward;
    QTest::newRow("reward, empty money")      << ""             << reward300 << ""            << reward;
    QTest::newRow("theft")                    << "51$"          << theft13   << "38$"         << theft;
    QTest::newRow("wage")                     << "7$"           << wage3     << "10$"         << wage;
    // 7 + 3 = 10; a signed sum would give -4.
    QTest::newRow("wage onto a debt's size")  << "-7$"          << wage3     << "10$"         << wage;
    // 0 + 2.5 lies halfway between 2 and 3 and goes to the even one; rounding half up would give
    // 3.
    QTest::newRow("half a dollar to even")    << "0$"           << wageHalf  << "2$"          << wage;
    QTest::newRow("wage past 32 bits")        << "2147483646$"  << wage3     << "2147483647$" << wage;
    QTest::newRow("wage, money not a number") << "x1"           << wage3     << "x1"          << wage;
    QTest::newRow("written past 32 bits")     << "0$"           << set       << "2147483647$" << withdrawal;
    // clang-format on
}

void tst_Wallet::pocket()
{
    QFETCH(QString, money);
    QFETCH(Step, step);
    QFETCH(QString, after);
    QFETCH(MoneyCause, cause);
    PlayerState state;
    state.setMoney(money);
    // A marker value: it must come through each step untouched.
    state.setBank(QStringLiteral("77"));
    // Created after the setup, so the signals of setMoney and setBank are not counted.
    QSignalSpy told(&state, &PlayerState::moneyChanged);
    step(state);
    QCOMPARE(state.money(), after);
    QCOMPARE(state.bank(), QStringLiteral("77"));
    // A change is told once, with its cause; money left as it was is no change.
    QCOMPARE(told.size(), after == money ? 0 : 1);
    // A row without a change has no signal to take a cause from, and at(0) needs one.
    if (!told.isEmpty())
        QCOMPARE(told.at(0).at(0).value<MoneyCause>(), cause);
}

// A training asks whether the pocket's magnitude reaches its required amount.
void tst_Wallet::covers_data()
{
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("covered");
    // clang-format off
    QTest::newRow("exactly")              << "10$"  << "10"  << true;
    QTest::newRow("one short")            << "9$"   << "10"  << false;
    QTest::newRow("a debt by its size")   << "-50$" << "10"  << true;
    QTest::newRow("a negative amount")    << "10$"  << "-10" << true;
    // 10.4 becomes 10 before the comparison; unrounded, 10 would fall short.
    QTest::newRow("amount rounded")       << "10$"  << "10.4" << true;
    // 99 would cover 10, so the refusal comes from the text alone.
    QTest::newRow("amount no number")     << "99$"  << "10x" << false;
    // Unreadable money does not count as zero, which would cover an amount of 0.
    QTest::newRow("money no number")      << "x$"   << "0"   << false;
    QTest::newRow("empty amount")         << "99$"  << ""    << false;
    // clang-format on
}

void tst_Wallet::covers()
{
    QFETCH(QString, money);
    QFETCH(QString, amount);
    QFETCH(bool, covered);
    PlayerState state;
    state.setMoney(money);
    QCOMPARE(Wallet::covers(state, amount), covered);
    QCOMPARE(state.money(), money);
}

void tst_Wallet::bank_data()
{
    QTest::addColumn<QString>("bank");
    // An empty optional keeps an unreadable balance apart from a real 0.
    QTest::addColumn<std::optional<qint32>>("balance");
    // clang-format off
    QTest::newRow("digits")     << "1500"  << std::optional<qint32>(1500);
    QTest::newRow("negative")   << "-5"    << std::optional<qint32>(-5);
    // The "$" that pocket money carries makes a bank balance unreadable.
    QTest::newRow("not digits") << "12$"   << std::optional<qint32>();
    QTest::newRow("empty")      << ""      << std::optional<qint32>();
    // clang-format on
}

void tst_Wallet::bank()
{
    QFETCH(QString, bank);
    QFETCH(std::optional<qint32>, balance);
    PlayerState state;
    state.setMoney(QStringLiteral("5$"));
    state.setBank(bank);
    QCOMPARE(Wallet::bank(state), balance);
    // An unreadable balance counts as 0 here, so "12$" is overwritten with "10", while "1500"
    // becomes "1510".
    Wallet::setBank(state, qint64(balance.value_or(0)) + 10);
    QCOMPARE(state.bank(), QString::number(balance.value_or(0) + 10));
    QCOMPARE(Wallet::pocket(state), std::optional<qint32>(5));
    QCOMPARE(state.money(), QStringLiteral("5$"));
}

// No application object is made: the spy records a signal as it is emitted, without an event loop.
QTEST_APPLESS_MAIN(tst_Wallet)
#include "tst_wallet.moc"
