/*
 * Checks whole-number money amounts and their texts: magnitude, half-to-even rounding, the syntax
 * of a number, and reading and writing with or without a closing dollar sign. QTest runs the
 * private slots in turn, and a slot with a _data partner once for each row the partner adds. The
 * rows carry the input and the expected answer, and the body of such a slot makes a single call
 * and comparison. Reading answers with an empty optional where a text gives no amount, whereas
 * writing clamps to the 32-bit range.
 */
#include "economy/money.h"
#include "shell/rounding.h"

#include <QTest>

#include <limits>
#include <optional>

// Registers the optional with Qt's meta-type system, so that addColumn and QFETCH can carry it in
// the readMoney and readBank tables.
Q_DECLARE_METATYPE(std::optional<qint32>)

class tst_Money : public QObject {
    Q_OBJECT

private slots:
    void toCeloe_data();
    void toCeloe();
    void rounding_data();
    void rounding();
    void numberTexts_data();
    void numberTexts();
    void readMoney_data();
    void readMoney();
    void readBank_data();
    void readBank();
    void writing();
    void saturatesPastThe32BitRange();
};

void tst_Money::toCeloe_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<qint32>("magnitude");
    QTest::newRow("negative") << -7 << 7;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("largest") << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max();
    // The magnitude of -2147483648 would be 2147483648, one more than a qint32 holds, so 0 is
    // expected instead.
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << 0;
}

void tst_Money::toCeloe()
{
    QFETCH(qint32, value);
    QFETCH(qint32, magnitude);
    QCOMPARE(Money::ToCeloe(value), magnitude);
}

void tst_Money::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("1.5") << 1.5 << 2.0;
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
    // Rounding halves up would fail here but pass the 1.5 row.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
}

void tst_Money::rounding()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void tst_Money::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("digits") << "100" << true;
    QTest::newRow("minus") << "-20" << true;
    QTest::newRow("plus") << "+7" << true;
    QTest::newRow("blanks around") << " \t12\r\n " << true;
    QTest::newRow("fraction") << "12.5" << true;
    // Digits on one side of the point are enough; the rows below with a lone point or a lone sign
    // have none and are refused.
    QTest::newRow("point last") << "12." << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("exponent") << "1e3" << true;
    QTest::newRow("signed exponent") << "-2.5E-1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "  " << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("two signs") << "+-1" << false;
    QTest::newRow("exponent without digits") << "1e" << false;
    QTest::newRow("exponent without mantissa") << "e3" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("dollar") << "12$" << false;
    QTest::newRow("blank inside") << "1 2" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    QTest::newRow("letters") << "abc" << false;
}

void tst_Money::numberTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(Money::isNumber(text), number);
}

void tst_Money::readMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("amount");
    QTest::newRow("plain") << "100$" << std::optional<qint32>(100);
    QTest::newRow("negative") << "-20$" << std::optional<qint32>(-20);
    QTest::newRow("zero") << "0$" << std::optional<qint32>(0);
    // The last character is dropped whatever it is, so 100 loses a 0 and reads as 10. ReadMoney
    // therefore needs a text that ends in its dollar sign.
    QTest::newRow("no dollar drops a digit") << "100" << std::optional<qint32>(10);
    QTest::newRow("empty") << "" << std::optional<qint32>();
    QTest::newRow("only dollar") << "$" << std::optional<qint32>();
    QTest::newRow("letters") << "abc$" << std::optional<qint32>();
    QTest::newRow("fraction rounds to even") << "12.5$" << std::optional<qint32>(12);
    QTest::newRow("largest") << "2147483647$" << std::optional<qint32>(2147483647);
    // One past the largest qint32 gives no amount; reading does not clamp as writing does.
    QTest::newRow("past 32 bits") << "2147483648$" << std::optional<qint32>();
}

void tst_Money::readMoney()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, amount);
    QCOMPARE(Money::ReadMoney(text), amount);
}

void tst_Money::readBank_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("amount");
    QTest::newRow("zero") << "0" << std::optional<qint32>(0);
    QTest::newRow("blanks around") << "  56 " << std::optional<qint32>(56);
    QTest::newRow("sign") << "-3" << std::optional<qint32>(-3);
    QTest::newRow("exponent") << "1e3" << std::optional<qint32>(1000);
    QTest::newRow("empty") << "" << std::optional<qint32>();
    // Bank texts carry no dollar sign and nothing is cut off, so the sign makes the text no
    // number.
    QTest::newRow("dollar") << "5$" << std::optional<qint32>();
    QTest::newRow("most negative") << "-2147483648" << std::optional<qint32>(std::numeric_limits<qint32>::min());
    QTest::newRow("below 32 bits") << "-2147483649" << std::optional<qint32>();
    QTest::newRow("huge") << "1e400" << std::optional<qint32>();
    // A number of any size converts: one too small for a double is 0.
    QTest::newRow("tiny") << "5e-400" << std::optional<qint32>(0);
    QTest::newRow("tiny and negative") << "-5e-400" << std::optional<qint32>(0);
    // The exponent itself does not fit a 64-bit integer, yet the answer is still 0 and not an
    // empty optional.
    QTest::newRow("tiny past any exponent") << "1e-99999999999999999999" << std::optional<qint32>(0);
    QTest::newRow("smallest double") << "5e-324" << std::optional<qint32>(0);
}

void tst_Money::readBank()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, amount);
    QCOMPARE(Money::ReadBank(text), amount);
}

void tst_Money::writing()
{
    QCOMPARE(Money::WriteMoney(-5), QStringLiteral("-5$"));
    QCOMPARE(Money::WriteMoney(0), QStringLiteral("0$"));
    QCOMPARE(Money::WriteBank(7), QStringLiteral("7"));
}

void tst_Money::saturatesPastThe32BitRange()
{
    // The sum is made in qint64, as 2147483647 + 300 would overflow 32 bits before WriteMoney
    // could clamp it.
    const QString top = Money::WriteMoney(qint64(2147483647) + 300);
    QCOMPARE(top, QStringLiteral("2147483647$"));
    QCOMPARE(Money::ReadMoney(top), std::optional<qint32>(2147483647));
    QCOMPARE(Money::WriteBank(qint64(-2147483648LL) - 1), QStringLiteral("-2147483648"));
}

QTEST_APPLESS_MAIN(tst_Money)
#include "tst_money.moc"
