/*
 * Types characters one at a time into a CheatBuffer and checks the money, and in one test the bank
 * balance, that results. Each table row starts with a new PlayerState and buffer, so nothing typed
 * in one row carries over to the next. Money is compared after the last character, so a row with
 * two triggers checks their combined effect.
 */
#include "economy/cheat_buffer.h"
#include "shell/player_state.h"
#include "shell/random_source.h"

#include <QTest>

namespace {
const QString kWord = QStringLiteral("zOrKa");
// The word without its last letter, "zOrK", so that rows can choose what follows it. It reads
// kWord, which must stay defined above it.
const QString kStem = kWord.left(4);
}  // namespace

class tst_CheatBuffer : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void moneyWordSettlesInterestToo();
};

void tst_CheatBuffer::typing_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("after");
    // A locksmith earns 3 a day, so ten days are 30.
    QTest::newRow("money word") << kWord << "100$" << "130$";
    QTest::newRow("fifth letter again") << kWord + kWord.back() << "100$" << "160$";
    QTest::newRow("after other typing") << "qwertyuiop" + kWord << "100$" << "130$";
    QTest::newRow("other letter case") << kWord.toUpper() << "100$" << "100$";
    QTest::newRow("swapped case") << "ZoRkA" << "100$" << "100$";
    QTest::newRow("blank in between") << kStem + " " + kWord.back() << "100$" << "100$";
    QTest::newRow("backspace counts as a character") << kStem + "\b" + kWord.back() << "100$" << "100$";
    QTest::newRow("deduction word") << kStem + "-" << "1500$" << "500$";
    QTest::newRow("dash again below 1000") << kStem + "--" << "1500$" << "500$";
    // Each dash takes 1000 while more than 1000 is held: 2500 becomes 1500, then 500.
    QTest::newRow("dash again above 1000") << kStem + "--" << "2500$" << "500$";
    QTest::newRow("exactly 1000 keeps it") << kStem + "-" << "1000$" << "1000$";
    // The word pays first: 1000 + 30 is 1030, just above the limit, so the dash leaves 30.
    QTest::newRow("dash after the money word") << kWord + "-" << "1000$" << "30$";
    QTest::newRow("money word never deducts at once") << kWord << "2000$" << "2030$";
    QTest::newRow("money that does not convert") << kStem + "-" << "abc$" << "abc$";
    // clang-format on
}

void tst_CheatBuffer::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, money);
    QFETCH(QString, after);
    PlayerState state;
    state.setMoney(money);
    ScriptedRandom random;
    CheatBuffer buffer;
    for (const QChar c : typed)
        buffer.type(c, state, random);
    QCOMPARE(state.money(), after);
}

void tst_CheatBuffer::moneyWordSettlesInterestToo()
{
    PlayerState state;
    // Five days bring 1000 to 1050. The sixth gives 1060.5, which has to become 1060: going on
    // from 1061 would end at 1105.
    state.setBank(QStringLiteral("1000"));
    state.setJob(QStringLiteral("~200$ в день, хакер"));
    state.setMoney(QStringLiteral("0$"));
    ScriptedRandom random({0.0});
    CheatBuffer buffer;
    for (const QChar c : kWord)
        buffer.type(c, state, random);
    // 1% compounded daily over ten days, each day rounded to a whole number.
    QCOMPARE(state.bank(), QStringLiteral("1104"));
    QCOMPARE(state.money(), QStringLiteral("1500$"));
    QCOMPARE(random.draws(), 10);
}

QTEST_APPLESS_MAIN(tst_CheatBuffer)
#include "tst_cheat_buffer.moc"
