#include "saves/game_lock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One game, one running copy: the lock of a game is held by one holder at a time and
// goes with it. A copy that ends without releasing it is met in tst_start_window, with
// a real second process.
class tst_GameLock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oneHolderAtATime();
    void gamesAreLockedApart();
    void noLockWhereNoneCanBeMade();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_GameLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_GameLock::oneHolderAtATime()
{
    const QString save = m_dir->filePath(QStringLiteral("Хакер.kns"));
    auto first = std::make_unique<GameLock>(save);
    QVERIFY(first->take());
    QVERIFY(QFile::exists(save + QStringLiteral(".lock")));
    GameLock second(save);
    QVERIFY(!second.take());
    QVERIFY(!second.take());
    first.reset();
    QVERIFY(!QFile::exists(save + QStringLiteral(".lock")));
    QVERIFY(second.take());
    QVERIFY(!GameLock(save).take());
}

void tst_GameLock::gamesAreLockedApart()
{
    GameLock one(m_dir->filePath(QStringLiteral("Хакер.kns")));
    GameLock other(m_dir->filePath(QStringLiteral("Хакер2.kns")));
    QVERIFY(one.take());
    QVERIFY(other.take());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("Хакер.kns.lock"), QStringLiteral("Хакер2.kns.lock")}));
}

// A folder no lock file can go into (here below a plain file, which stops root too):
// the game opens unlocked.
void tst_GameLock::noLockWhereNoneCanBeMade()
{
    const QString plainFile = m_dir->filePath(QStringLiteral("file"));
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString save = plainFile + QStringLiteral("/Хакер.kns");
    GameLock first(save);
    QVERIFY(first.take());
    QVERIFY(GameLock(save).take());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("file")}));
}

QTEST_APPLESS_MAIN(tst_GameLock)
#include "tst_game_lock.moc"
