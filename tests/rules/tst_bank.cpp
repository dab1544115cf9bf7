/*
 * Checks transfers between pocket and bank in both directions, and the filter for keys typed into
 * the amount box. Both transfer tests share one set of columns and one checking routine, and
 * differ only in their rows and in the Bank function called. Every row states both balances
 * afterwards, so a refused or ignored transfer is also shown to have moved no money. Refused comes
 * with a message for the player, Ignored with an empty one.
 */
#include "economy/bank.h"
#include "shell/player_state.h"

#include <QTest>

using Kind = Bank::TransferOutcome::Kind;
// Lets the outcome kind be stored in a test table column and fetched again.
Q_DECLARE_METATYPE(Bank::TransferOutcome::Kind)

namespace {
// The expected messages are compared letter for letter, so their spelling has to follow the texts
// Bank returns.
const QString kWhole = QStringLiteral("Возможно переводть только \"целые\" деньги!");
const QString kNotNumber = QStringLiteral("Введите число!");
const QString kPositive = QStringLiteral("Сумма должна быть больше нуля!");
}  // namespace

class tst_Bank : public QObject {
    Q_OBJECT

private slots:
    void deposit_data();
    void deposit();
    void withdraw_data();
    void withdraw();
    void keyFilter_data();
    void keyFilter();

private:
    void addTransferColumns();
    void checkTransfer(bool depositing);
};

// Both tables write their rows in this column order; a column added or moved here has to be
// followed in every row of both.
void tst_Bank::addTransferColumns()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<QString>("bankAfter");
}

// Runs the current row in the given direction. The columns are fetched by variable name, so these
// names must equal those in addTransferColumns.
void tst_Bank::checkTransfer(bool depositing)
{
    QFETCH(QString, box);
    QFETCH(QString, money);
    QFETCH(QString, bank);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, moneyAfter);
    QFETCH(QString, bankAfter);
    PlayerState state;
    state.setMoney(money);
    state.setBank(bank);
    const Bank::TransferOutcome outcome = depositing ? Bank::deposit(box, state) : Bank::withdraw(box, state);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    // Compared after every outcome, which catches a transfer that changes one balance and then
    // gives up on the other.
    QCOMPARE(state.money(), moneyAfter);
    QCOMPARE(state.bank(), bankAfter);
}

void tst_Bank::deposit_data()
{
    // clang-format off
    addTransferColumns();
    QTest::newRow("new game deposits 60") << "60" << "100$" << "0" << Kind::Done << "" << "40$" << "60";
    QTest::newRow("whole pocket") << "100" << "100$" << "5" << Kind::Done << "" << "0$" << "105";
    QTest::newRow("more than the pocket") << "101" << "100$" << "0" << Kind::Refused << "У Вас нет такой суммы в кармане!" << "100$" << "0";
    // A pocket that cannot be read counts as too small when depositing, whereas withdrawing into
    // such a pocket is ignored without a message.
    QTest::newRow("pocket that does not convert") << "1" << "abc$" << "0" << Kind::Refused << "У Вас нет такой суммы в кармане!" << "abc$" << "0";
    QTest::newRow("empty box") << "" << "100$" << "0" << Kind::Refused << kNotNumber << "100$" << "0";
    QTest::newRow("letters") << "abc" << "100$" << "0" << Kind::Refused << kNotNumber << "100$" << "0";
    QTest::newRow("zero") << "0" << "100$" << "0" << Kind::Refused << kPositive << "100$" << "0";
    // The form of the text decides, not its value: 050 and, further down, 1e2 would both fit in a
    // pocket of 100, yet neither is accepted.
    QTest::newRow("leading zero") << "050" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("fraction") << "12.5" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("sign") << "-5" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("blank") << " 5" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("exponent") << "1e2" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("past 32 bits is not whole") << "9999999999" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    // As a double this amount shrinks to zero, but the expected answer is the one about whole
    // money, not the one about sums above zero.
    QTest::newRow("below the smallest double is not whole") << "5e-400" << "100$" << "0" << Kind::Refused << kWhole << "100$" << "0";
    QTest::newRow("largest amount") << "2147483647" << "2147483647$" << "0" << Kind::Done << "" << "0$" << "2147483647";
    // The bank must be found readable before the pocket is charged, or the 10 would be lost.
    QTest::newRow("bank that does not convert keeps the pocket") << "10" << "100$" << "x" << Kind::Ignored << "" << "100$" << "x";
    // 2147483600 + 47 = 2147483647, the largest signed 32-bit number. The next row asks for one
    // more, and neither balance may change.
    QTest::newRow("bank up to the largest amount") << "47" << "100$" << "2147483600" << Kind::Done << "" << "53$" << "2147483647";
    QTest::newRow("bank past the largest amount changes nothing") << "48" << "100$" << "2147483600" << Kind::Ignored << "" << "100$" << "2147483600";
    // clang-format on
}

void tst_Bank::deposit()
{
    checkTransfer(true);
}

void tst_Bank::withdraw_data()
{
    // clang-format off
    addTransferColumns();
    QTest::newRow("part of the bank") << "20" << "40$" << "60" << Kind::Done << "" << "60$" << "40";
    QTest::newRow("whole bank") << "60" << "0$" << "60" << Kind::Done << "" << "60$" << "0";
    QTest::newRow("more than the bank") << "61" << "40$" << "60" << Kind::Refused << "Сумма должна быть на вашем счету!" << "40$" << "60";
    QTest::newRow("empty box") << "" << "40$" << "60" << Kind::Refused << kNotNumber << "40$" << "60";
    QTest::newRow("zero") << "0" << "40$" << "60" << Kind::Refused << kPositive << "40$" << "60";
    QTest::newRow("leading zero") << "050" << "40$" << "60" << Kind::Refused << kWhole << "40$" << "60";
    QTest::newRow("sign") << "-5" << "40$" << "60" << Kind::Refused << kWhole << "40$" << "60";
    QTest::newRow("below the smallest double is not whole") << "5e-400" << "40$" << "60" << Kind::Refused << kWhole << "40$" << "60";
    // Unlike a deposit of the same amount, which is refused with the message about whole money,
    // this withdrawal ends silently.
    QTest::newRow("past 32 bits is ignored") << "9999999999" << "40$" << "60" << Kind::Ignored << "" << "40$" << "60";
    QTest::newRow("bank that does not convert") << "5" << "40$" << "x" << Kind::Ignored << "" << "40$" << "x";
    QTest::newRow("pocket that does not convert") << "5" << "abc$" << "60" << Kind::Ignored << "" << "abc$" << "60";
    // The upper limit holds for the pocket as well: 47 fills it exactly, and 48 in the next row
    // leaves both sides as they were.
    QTest::newRow("pocket up to the largest amount") << "47" << "2147483600$" << "60" << Kind::Done << "" << "2147483647$" << "13";
    QTest::newRow("pocket past the largest amount changes nothing") << "48" << "2147483600$" << "60" << Kind::Ignored << "" << "2147483600$" << "60";
    // clang-format on
}

void tst_Bank::withdraw()
{
    checkTransfer(false);
}

// Backspace has to pass, or typed digits could not be deleted. Minus and point are stopped at the
// keyboard, though the transfer checks such texts again.
void tst_Bank::keyFilter_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << QChar(u'0') << true;
    QTest::newRow("9") << QChar(u'9') << true;
    QTest::newRow("backspace") << QChar(u'\b') << true;
    QTest::newRow("letter") << QChar(u'a') << false;
    QTest::newRow("minus") << QChar(u'-') << false;
    QTest::newRow("point") << QChar(u'.') << false;
    QTest::newRow("blank") << QChar(u' ') << false;
    // Unicode counts this character as a digit, so the row fails if the filter takes more than the
    // plain 0 to 9.
    QTest::newRow("arabic-indic digit") << QChar(u'\u0663') << false;
}

void tst_Bank::keyFilter()
{
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    QCOMPARE(Bank::bankKeyAccepted(key), accepted);
}

QTEST_APPLESS_MAIN(tst_Bank)
#include "tst_bank.moc"
