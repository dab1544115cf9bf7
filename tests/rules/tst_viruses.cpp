/*
 * Plays single virus ticks with scripted draws and checks the strike returned, the money left and
 * the number of draws used. The first draw decides whether a virus strikes, and the second, taken
 * only when the player is connected, unprotected and has more than 50$, sets how much is stolen.
 * Each row builds its PlayerState from money, software and hardware, so a row that expects nothing
 * shows which condition stopped the theft. The bank is set as well, to show that only pocket money
 * is at risk.
 */
#include "economy/owned_items.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "world/viruses.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The amount is a bare number followed by a full stop, with no dollar sign, and the comparison is
// exact.
std::optional<QString> stolen(int loss)
{
    return QStringLiteral("Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено ")
           + QString::number(loss) + QLatin1Char('.');
}

}  // namespace

class tst_Viruses : public QObject {
    Q_OBJECT

private slots:
    void tick_data();
    void tick();
};

void tst_Viruses::tick_data()
{
    // clang-format off
    QTest::addColumn<QString>("money");
    QTest::addColumn<QList<int>>("soft");
    QTest::addColumn<QList<int>>("comp");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<std::optional<QString>>("message");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<int>("drawsUsed");
    const std::optional<QString> none;
    // 0.6 * 5 = 3 strikes; 0.5 * 5 = 2.5 and 0.7 * 5 = 3.5 round away from 3.
    QTest::newRow("50$ never") << "50$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.999} << none << "50$" << 1;
    // A quarter of 51 is 12.75, giving a ceiling of 13; 0.999 * 13 = 12.987 rounds to 13, and 51 -
    // 13 = 38.
    QTest::newRow("51$ loses the whole ceiling of 13") << "51$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.999} << stolen(13) << "38$" << 2;
    // 0.5 * 13 = 6.5 goes to the even 6, leaving 45.
    QTest::newRow("51$ half the ceiling rounds to even") << "51$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.5} << stolen(6) << "45$" << 2;
    QTest::newRow("1000$ ceiling 250") << "1000$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.9999} << stolen(250) << "750$" << 2;
    // A strike that takes nothing is still a strike, so it must not be reported as None.
    QTest::newRow("loss 0 still a message") << "1000$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.0} << stolen(0) << "1000$" << 2;
    QTest::newRow("over the LAN") << "1000$" << QList<int>{SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << QList<double>{0.6, 0.9999} << stolen(250) << "750$" << 2;
    QTest::newRow("2.5 rounds to 2") << "1000$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.5, 0.9999} << none << "1000$" << 1;
    QTest::newRow("3.5 rounds to 4") << "1000$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.7, 0.9999} << none << "1000$" << 1;
    // The first draw would strike and the player is connected, so only the antivirus prevents the
    // loss; the second draw stays unused.
    QTest::newRow("antivirus") << "1000$" << QList<int>{SoftItem::Dialer, SoftItem::Antivirus} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.9999} << none << "1000$" << 1;
    QTest::newRow("not connected") << "1000$" << QList<int>{} << QList<int>{} << QList<double>{0.6, 0.9999} << none << "1000$" << 1;
    // A connection needs a matching pair, Dialer with modem or InetForLan with network card; this
    // row and the next cross the pairs and are not connected.
    QTest::newRow("network card with Dialer") << "1000$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::NetworkCard} << QList<double>{0.6, 0.9999} << none << "1000$" << 1;
    QTest::newRow("modem with Inet Access") << "1000$" << QList<int>{SoftItem::InetForLan} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.9999} << none << "1000$" << 1;
    QTest::newRow("money that does not convert") << "x$" << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << QList<double>{0.6, 0.9999} << none << "x$" << 1;
    // clang-format on
}

void tst_Viruses::tick()
{
    QFETCH(QString, money);
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, comp);
    QFETCH(QList<double>, draws);
    QFETCH(std::optional<QString>, message);
    QFETCH(QString, moneyAfter);
    QFETCH(int, drawsUsed);
    PlayerState state;
    state.setMoney(money);
    state.setBank(QStringLiteral("5000"));
    for (int position : soft)
        state.setSoftOwned(position, true);
    for (int position : comp)
        state.setCompOwned(position, true);
    ScriptedRandom random(draws);
    const Viruses::VirusStrike strike = Viruses::virusTick(state, random);
    // The optional message also carries the expected kind: empty means None with no text, while
    // any text, even for a loss of 0, means Stolen.
    QCOMPARE(strike.kind, message ? Viruses::VirusStrike::Kind::Stolen : Viruses::VirusStrike::Kind::None);
    QCOMPARE(strike.message, message.value_or(QString()));
    QCOMPARE(state.money(), moneyAfter);
    QCOMPARE(state.bank(), QStringLiteral("5000"));
    // Counting draws fixes the order of the tests: the strike draw is spent even at 50$ or
    // offline, and the loss draw only once a theft is certain.
    QCOMPARE(random.draws(), drawsUsed);
}

QTEST_APPLESS_MAIN(tst_Viruses)
#include "tst_viruses.moc"
