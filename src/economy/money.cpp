#include "economy/money.h"

#include "shell/random_source.h"
#include "shell/rounding.h"

#include <cmath>
#include <limits>

namespace Money {

bool isNumber(const QString& text)
{
    // Read by hand: the clock reads a number from its first tick on, and a regular
    // expression would keep the expression engine's compiler resident for the game.
    const qsizetype end = text.size();
    qsizetype at = 0;
    const auto skip = [&](auto belongs) {
        const qsizetype from = at;
        while (at < end && belongs(text.at(at)))
            ++at;
        return at - from;
    };
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto sign = [&] {
        if (at < end && (text.at(at) == u'+' || text.at(at) == u'-'))
            ++at;
    };
    skip(blank);
    sign();
    qsizetype mantissa = skip(digit);
    if (at < end && text.at(at) == u'.') {
        ++at;
        mantissa += skip(digit);
    }
    if (mantissa == 0)
        return false;
    if (at < end && (text.at(at) == u'e' || text.at(at) == u'E')) {
        ++at;
        sign();
        if (skip(digit) == 0)
            return false;
    }
    skip(blank);
    return at == end;
}

std::optional<qint32> toWhole(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

std::optional<qint32> toWhole(const QString& text)
{
    if (!isNumber(text))
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The text is a number, so a failed conversion went past the range of a double:
    // an overflow comes back infinite, an underflow as 0, which is what so tiny a
    // number rounds to.
    if (!ok && std::isinf(value))
        return std::nullopt;
    return toWhole(ok ? value : 0.0);
}

qint32 ToCeloe(qint32 Tsifra)
{
    if (Tsifra == std::numeric_limits<qint32>::min())
        return 0;
    return Tsifra < 0 ? -Tsifra : Tsifra;
}

std::optional<qint32> ReadMoney(const QString& moneyText)
{
    if (moneyText.isEmpty())
        return std::nullopt;
    return toWhole(moneyText.chopped(1));
}

qint32 drawWhole(RandomSource& random, qint32 scale)
{
    return ToCeloe(toWhole(random.next() * scale).value_or(0));
}

qint32 saturate(qint64 amount)
{
    if (amount > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (amount < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(amount);
}

QString WriteMoney(qint64 amount)
{
    return QString::number(saturate(amount)) + QLatin1Char('$');
}

std::optional<qint32> ReadBank(const QString& bankText)
{
    return toWhole(bankText);
}

QString WriteBank(qint64 amount)
{
    return QString::number(saturate(amount));
}

}  // namespace Money
