#include "game_fixture.h"
#include "game_player.h"

#include "economy/owned_items.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

// The game window's own three timers, opened as the game opens it (with its real
// timers). Nothing here waits for a tick: the timers are read, and a tick is the
// timer's own timeout signal sent by hand.
class tst_GameTimers : public QObject {
    Q_OBJECT

private slots:
    void runFromLoad_data();
    void runFromLoad();
    void eachTimerDrivesItsOwnTick_data();
    void eachTimerDrivesItsOwnTick();
    void pauseLeavesThemRunning_data();
    void pauseLeavesThemRunning();
    void unloadStopsThem();

private:
    static QTimer* timer(const QObject* game, const QString& name)
    {
        return game->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    }
    static void timerTable()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::newRow("clock") << "timTime" << 500;
        QTest::newRow("awards") << "timNagrada" << 150;
        QTest::newRow("viruses") << "timVir" << 60000;
    }
};

namespace {

// A fixture whose game window runs its own timers, as the game's does.
struct TimedGame : GameFixture {
    TimedGame() { context.runTimers = true; }
};

void expectRunning(const QTimer* timer, int interval)
{
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
}

}  // namespace

void tst_GameTimers::runFromLoad_data()
{
    // clang-format off
    timerTable();
    // clang-format on
}

void tst_GameTimers::runFromLoad()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    TimedGame fixture;
    // The window is loaded when it is created, before the game is opened in it.
    auto* game = new GameWindow(fixture.context);
    expectRunning(timer(game, name), interval);
    game->OpenGame(fixture.path(QStringLiteral("Tester.kns")));
    expectRunning(timer(game, name), interval);
    delete game;
}

void tst_GameTimers::eachTimerDrivesItsOwnTick_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("money");
    // Each tick has its own mark: the clock moves the date, the awards pay 300 for a full
    // set of hardware, a virus takes 150 of 1000 (ceiling 250, draw 0.6).
    QTest::newRow("clock") << "timTime" << "09:30:59 01.07.07" << "1000$";
    QTest::newRow("awards") << "timNagrada" << "09:30:30 1.07.07" << "1300$";
    QTest::newRow("viruses") << "timVir" << "09:30:30 1.07.07" << "850$";
    // clang-format on
}

void tst_GameTimers::eachTimerDrivesItsOwnTick()
{
    QFETCH(QString, name);
    QFETCH(QString, dateTime);
    QFETCH(QString, money);
    TimedGame fixture;
    GameWindow* game = fixture.openGame();
    for (int item = 1; item <= 9; ++item)
        fixture.state.setCompOwned(item, true);
    fixture.state.setSoftOwned(SoftItem::Dialer, true);  // over the modem: online
    fixture.state.setMoney(QStringLiteral("1000$"));
    fixture.random.setValues({0.6});
    QVERIFY(QMetaObject::invokeMethod(timer(game, name), "timeout"));
    QCOMPARE(fixture.state.dateTime(), dateTime);
    QCOMPARE(fixture.state.money(), money);
}

void tst_GameTimers::pauseLeavesThemRunning_data()
{
    // clang-format off
    timerTable();
    // clang-format on
}

void tst_GameTimers::pauseLeavesThemRunning()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    TimedGame fixture;
    GameWindow* game = fixture.openGame();
    click(game, QStringLiteral("cmdPause"));
    QCOMPARE(control<StyledButton>(game, QStringLiteral("cmdPause"))->Caption(), QStringLiteral("Снять с паузы"));
    expectRunning(timer(game, name), interval);
    click(game, QStringLiteral("cmdPause"));
    QCOMPARE(control<StyledButton>(game, QStringLiteral("cmdPause"))->Caption(), QStringLiteral("Пауза"));
    expectRunning(timer(game, name), interval);
}

void tst_GameTimers::unloadStopsThem()
{
    TimedGame fixture;
    GameWindow* game = fixture.openGame();
    QList<QPointer<QTimer>> timers;
    for (const char* name : {"timTime", "timNagrada", "timVir"})
        timers << timer(game, QLatin1String(name));
    QVERIFY(leaveToStart(game));
    for (const QPointer<QTimer>& left : std::as_const(timers))
        QVERIFY(!left || !left->isActive());
}

QTEST_MAIN(tst_GameTimers)
#include "tst_game_timers.moc"
