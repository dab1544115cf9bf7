#include "economy/bank.h"

#include "economy/money.h"
#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QCoreApplication>

#include <optional>

namespace Bank {

namespace {

TransferOutcome refused(const char* message)
{
    return {TransferOutcome::Kind::Refused, QCoreApplication::translate("Bank", message)};
}

const TransferOutcome kIgnored{TransferOutcome::Kind::Ignored, {}};

TransferOutcome notANumber()
{
    return refused(QT_TRANSLATE_NOOP("Bank", "Введите число!"));
}

// Whether a side's new amount still fits its 32-bit text. Past it the write fails, and
// the transfer stops before either side changes rather than lose the difference.
bool fits(qint64 amount)
{
    return Money::saturate(amount) == amount;
}

// The magnitude of the box's number; empty past the 32-bit range.
std::optional<qint32> boxAmount(const QString& boxText)
{
    const std::optional<qint32> whole = Money::toWhole(boxText);
    if (!whole)
        return std::nullopt;
    return Money::ToCeloe(*whole);
}

// Only the plain digits of a positive whole number are an amount: no sign, leading
// zero, blank, fraction or exponent.
std::optional<TransferOutcome> amountRefusal(const QString& boxText, qint32 amount)
{
    if (QString::number(amount) != boxText)
        return refused(QT_TRANSLATE_NOOP("Bank", "Возможно переводть только \"целые\" деньги!"));
    if (amount < 1)
        return refused(QT_TRANSLATE_NOOP("Bank", "Сумма должна быть больше нуля!"));
    return std::nullopt;
}

}  // namespace

TransferOutcome deposit(const QString& boxText, PlayerState& state)
{
    if (!Money::isNumber(boxText))
        return notANumber();
    // A number past 32 bits counts as 0, which is refused as not whole.
    const qint32 amount = boxAmount(boxText).value_or(0);
    if (const std::optional<TransferOutcome> refusal = amountRefusal(boxText, amount))
        return *refusal;

    const std::optional<qint32> pocket = Wallet::pocket(state);
    if (!pocket || *pocket < amount)
        return refused(QT_TRANSLATE_NOOP("Bank", "У Вас нет такой суммы в кармане!"));
    // Taking the money without crediting it would lose it, so a bank text that does not
    // convert stops the deposit before the pocket changes.
    const std::optional<qint32> bank = Wallet::bank(state);
    if (!bank || !fits(qint64(amount) + *bank))
        return kIgnored;
    Wallet::setPocket(state, qint64(*pocket) - amount, MoneyCause::Deposit);
    Wallet::setBank(state, qint64(amount) + *bank);
    return {};
}

TransferOutcome withdraw(const QString& boxText, PlayerState& state)
{
    if (!Money::isNumber(boxText))
        return notANumber();
    const std::optional<qint32> amount = boxAmount(boxText);
    if (!amount)
        return kIgnored;
    if (const std::optional<TransferOutcome> refusal = amountRefusal(boxText, *amount))
        return *refusal;

    const std::optional<qint32> bank = Wallet::bank(state);
    if (!bank)
        return kIgnored;
    if (*bank < *amount)
        return refused(QT_TRANSLATE_NOOP("Bank", "Сумма должна быть на вашем счету!"));
    const std::optional<qint32> pocket = Wallet::pocket(state);
    if (!pocket || !fits(qint64(*pocket) + *amount))
        return kIgnored;
    Wallet::setPocket(state, qint64(*pocket) + *amount, MoneyCause::Withdrawal);
    Wallet::setBank(state, qint64(*bank) - *amount);
    return {};
}

bool bankKeyAccepted(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b');
}

}  // namespace Bank
