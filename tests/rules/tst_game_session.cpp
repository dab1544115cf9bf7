#include "economy/owned_items.h"
#include "saves/game_lock.h"
#include "saves/game_session.h"
#include "saves/save_keys.h"
#include "saves/save_record.h"
#include "saves/save_result.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "support/save_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The run of a game without its window or an application: what opening and saving
// leave in the state and on disk, what each timer's tick does and tells, and the typed
// cheat words. The timers themselves (intervals, order, lifetimes) are met in
// tst_game_timers.

namespace {

using Causes = QList<MoneyCause>;

// What a session told of the status values, in order.
struct Told {
    explicit Told(const GameSession& session)
        : money(&session, &GameSession::moneyChanged),
          level(&session, &GameSession::levelChanged),
          job(&session, &GameSession::jobChanged),
          mood(&session, &GameSession::moodChanged)
    {
    }
    Causes causes() const
    {
        Causes all;
        for (const QList<QVariant>& change : money)
            all << change.at(0).value<MoneyCause>();
        return all;
    }
    bool nothing() const { return money.isEmpty() && level.isEmpty() && job.isEmpty() && mood.isEmpty(); }

    QSignalSpy money;
    QSignalSpy level;
    QSignalSpy job;
    QSignalSpy mood;
};

}  // namespace

class tst_GameSession : public QObject {
    Q_OBJECT

private slots:
    void init();
    void open_data();
    void open();
    void savedGameOpensAsItWasSaved();
    void saveIntoAFolderThatIsGone();
    void ticks_data();
    void ticks();
    void typedCheatWords_data();
    void typedCheatWords();
    void lockHeldUntilReleased();
    void changesFromOutsideAreTold();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_GameSession::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_GameSession::open_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("career");
    QTest::addColumn<QString>("name");
    QTest::newRow("a saved career") << "Хакер.kns" << true << "Хакер";
    QTest::newRow("a new game's empty file") << "Хакер.kns" << false << "Хакер";
    QTest::newRow("a save in capitals") << "Хакер.KNS" << true << "Хакер";
}

// The game is named after its file; a saved career comes back whole, an empty file
// starts one from nothing owned. The file stays as it was.
void tst_GameSession::open()
{
    QFETCH(QString, fileName);
    QFETCH(bool, career);
    QFETCH(QString, name);
    PlayerState saved;
    saved.setMoney(QStringLiteral("1234$"));
    saved.setCompOwned(3, true);
    const QString path = m_dir->filePath(fileName);
    writeAll(path, career ? enciphered(SaveRecord::fromState(saved).toBytes(), SaveKeys::saveKey()) : QByteArray());
    const QByteArray before = readAll(path);

    PlayerState state;
    state.setSoftOwned(SoftItem::Dialer, true);
    state.setLastMission(2);
    ScriptedRandom random;
    GameSession session(state, random);
    const Told told(session);
    session.open(path);
    // The values an opening puts in place are no change to tell.
    QVERIFY(told.nothing());
    QCOMPARE(state.name(), name);
    QCOMPARE(session.path(), path);
    QCOMPARE(state.money(), career ? QStringLiteral("1234$") : QStringLiteral("100$"));
    QCOMPARE(state.compOwned(3), career);
    QVERIFY(!state.softOwned(SoftItem::Dialer));
    QCOMPARE(state.lastMission(), 0);
    QCOMPARE(readAll(path), before);
}

void tst_GameSession::savedGameOpensAsItWasSaved()
{
    const QString path = m_dir->filePath(QStringLiteral("Хакер.kns"));
    writeAll(path, QByteArray());
    PlayerState state;
    ScriptedRandom random;
    GameSession session(state, random);
    session.open(path);
    state.setMoney(QStringLiteral("777$"));
    state.setBank(QStringLiteral("5000"));
    state.setSoftOwned(SoftItem::Antivirus, true);
    state.setCompOwned(9, true);
    state.setDateTime(QStringLiteral("23:59:59 28.03.07"));
    const SaveResult result = session.save();
    QVERIFY(result.isWritten());
    QCOMPARE(result.failure(), QString());

    PlayerState reopened;
    GameSession again(reopened, random);
    again.open(path);
    compareSavedFields(reopened, state);
}

void tst_GameSession::saveIntoAFolderThatIsGone()
{
    const QString path = m_dir->filePath(QStringLiteral("gone/Хакер.kns"));
    PlayerState state;
    ScriptedRandom random;
    GameSession session(state, random);
    session.open(path);
    const SaveResult result = session.save();
    QVERIFY(!result.isWritten());
    QVERIFY(!result.failure().isEmpty());
}

void tst_GameSession::ticks_data()
{
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("dateTimeAfter");
    QTest::addColumn<QString>("dateShownAfter");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Causes>("moneyTold");
    QTest::addColumn<bool>("levelTold");
    // A full set of hardware, online over the modem, 1000 in the pocket, every draw 0.6.
    // The clock moves the date and at the day's end pays the 3 of the first job; the
    // awards pay 300 for the set and raise the level; a virus takes 150 (ceiling 250) and
    // says so. The date shown is left alone by all but the clock.
    const QString start = QStringLiteral("09:30:30 1.07.07");
    const QString stolen = QStringLiteral(
        "Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено 150.");
    const Causes none;
    // clang-format off
    QTest::newRow("clock")                  << "clock"   << start               << "09:30:59 01.07.07" << "01.07.07" << "1000$" << QString() << none                      << false;
    QTest::newRow("clock at the day's end") << "clock"   << "23:59:59 28.03.07" << "00:00:00 29.03.07" << "29.03.07" << "1003$" << QString() << Causes{MoneyCause::Wage}  << false;
    QTest::newRow("awards")                 << "awards"  << start               << start               << QString()  << "1300$" << QString() << Causes{MoneyCause::Bonus} << true;
    QTest::newRow("viruses")                << "viruses" << start               << start               << QString()  << "850$"  << stolen    << Causes{MoneyCause::Theft} << false;
    // clang-format on
}

void tst_GameSession::ticks()
{
    QFETCH(QString, tick);
    QFETCH(QString, dateTime);
    QFETCH(QString, dateTimeAfter);
    QFETCH(QString, dateShownAfter);
    QFETCH(QString, moneyAfter);
    QFETCH(QString, message);
    QFETCH(Causes, moneyTold);
    QFETCH(bool, levelTold);
    PlayerState state;
    for (int item = 1; item <= 9; ++item)
        state.setCompOwned(item, true);
    state.setSoftOwned(SoftItem::Dialer, true);
    state.setMoney(QStringLiteral("1000$"));
    state.setDateTime(dateTime);
    ScriptedRandom random({0.6});
    GameSession session(state, random);
    QSignalSpy told(&session, &GameSession::message);
    const Told values(session);
    const QString shownBefore = state.dateShown();

    if (tick == QLatin1String("clock"))
        session.clockTick();
    else if (tick == QLatin1String("awards"))
        session.awardsTick();
    else
        session.virusTick();
    QCOMPARE(state.dateTime(), dateTimeAfter);
    QCOMPARE(state.dateShown(), dateShownAfter.isEmpty() ? shownBefore : dateShownAfter);
    QCOMPARE(state.money(), moneyAfter);
    QCOMPARE(told.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(told.at(0).at(0).toString(), message);
    QCOMPARE(values.causes(), moneyTold);
    QCOMPARE(values.level.size(), levelTold ? 1 : 0);
}

void tst_GameSession::typedCheatWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("moneyAfter");
    QTest::addColumn<Causes>("moneyTold");
    // The four letters and a dash take 1000 back from a pocket above 1000; the word with
    // its last letter pays ten days' wages of the first job, each told.
    const Causes tenWages(10, MoneyCause::Wage);
    // clang-format off
    QTest::newRow("the deduction word")          << "zOrK-" << "500$"  << Causes{MoneyCause::Deduction};
    QTest::newRow("the dash before the letters") << "-zOrK" << "1500$" << Causes{};
    QTest::newRow("the money word")              << "zOrKa" << "1530$" << tenWages;
    // clang-format on
}

// Every character reaches the cheat words, in the order typed.
void tst_GameSession::typedCheatWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, moneyAfter);
    QFETCH(Causes, moneyTold);
    PlayerState state;
    state.setMoney(QStringLiteral("1500$"));
    ScriptedRandom random;
    GameSession session(state, random);
    const Told told(session);
    for (const QChar c : typed)
        session.typed(c);
    QCOMPARE(state.money(), moneyAfter);
    QCOMPARE(told.causes(), moneyTold);
}

// Another copy cannot open the game while the session holds its lock.
void tst_GameSession::lockHeldUntilReleased()
{
    const QString path = m_dir->filePath(QStringLiteral("Хакер.kns"));
    auto lock = std::make_shared<GameLock>(path);
    QCOMPARE(lock->take(), GameLock::Claim::Taken);
    PlayerState state;
    ScriptedRandom random;
    GameSession session(state, random);
    session.holdLock(std::move(lock));
    QCOMPARE(GameLock(path).take(), GameLock::Claim::HeldByAnotherCopy);
    session.releaseLock();
    QCOMPARE(GameLock(path).take(), GameLock::Claim::Taken);
}

// A panel or a dialog changes the state, not the session; the session tells it all the
// same, and tells each change once.
void tst_GameSession::changesFromOutsideAreTold()
{
    PlayerState state;
    ScriptedRandom random;
    GameSession session(state, random);
    const Told told(session);
    state.setMoney(QStringLiteral("90$"), MoneyCause::Deposit);
    state.setMoney(QStringLiteral("90$"), MoneyCause::Deposit);
    state.setLevel(QStringLiteral("Хакер - 4"));
    state.setJob(QStringLiteral("10$ в день, компьютерщик"));
    state.setMood(QStringLiteral("Отличное"));
    state.setBank(QStringLiteral("10"));
    state.setMoneyTip(QStringLiteral("90$"));
    QCOMPARE(told.causes(), Causes{MoneyCause::Deposit});
    QCOMPARE(told.level.size(), 1);
    QCOMPARE(told.job.size(), 1);
    QCOMPARE(told.mood.size(), 1);
}

QTEST_APPLESS_MAIN(tst_GameSession)
#include "tst_game_session.moc"
