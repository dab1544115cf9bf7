#include "saves/game_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One game, one running copy: the lock of a game is held by one holder at a time and
// goes with it. A lock that no running copy holds is taken over; one from another
// computer only when the player says so (takeOver). The start window's side of it is met
// in tst_start_window.
Q_DECLARE_METATYPE(GameLock::Claim)

class tst_GameLock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oneHolderAtATime();
    void gamesAreLockedApart();
    void noLockWhereNoneCanBeMade();
    void locksFoundBesideTheSave_data();
    void locksFoundBesideTheSave();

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
    QCOMPARE(first->take(), GameLock::Claim::Taken);
    QVERIFY(QFile::exists(save + QStringLiteral(".lock")));
    GameLock second(save);
    QCOMPARE(second.take(), GameLock::Claim::HeldByAnotherCopy);
    QCOMPARE(second.take(), GameLock::Claim::HeldByAnotherCopy);
    first.reset();
    QVERIFY(!QFile::exists(save + QStringLiteral(".lock")));
    QCOMPARE(second.take(), GameLock::Claim::Taken);
    QCOMPARE(GameLock(save).take(), GameLock::Claim::HeldByAnotherCopy);
}

void tst_GameLock::gamesAreLockedApart()
{
    GameLock one(m_dir->filePath(QStringLiteral("Хакер.kns")));
    GameLock other(m_dir->filePath(QStringLiteral("Хакер2.kns")));
    QCOMPARE(one.take(), GameLock::Claim::Taken);
    QCOMPARE(other.take(), GameLock::Claim::Taken);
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
    QCOMPARE(first.take(), GameLock::Claim::Taken);
    QCOMPARE(GameLock(save).take(), GameLock::Claim::Taken);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("file")}));
}

namespace {

// A lock file's lines as a copy of the game writes them: process id, program, computer
// name, the computer's and the boot's unique ids.
QByteArray lockLines(qint64 pid, const QString& program, const QString& host, const QByteArray& hostId,
                     const QByteArray& bootId)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + hostId + '\n' + bootId
           + '\n';
}

QByteArray hereLock(qint64 pid, const QString& program)
{
    return lockLines(pid, program, QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId());
}

}  // namespace

void tst_GameLock::locksFoundBesideTheSave_data()
{
    // clang-format off
    QTest::addColumn<QString>("lock");
    QTest::addColumn<GameLock::Claim>("claim");
    QTest::addColumn<QString>("holder");
    const auto taken = GameLock::Claim::Taken;
    QTest::newRow("empty") << "empty" << taken << QString();
    QTest::newRow("garbage") << "garbage" << taken << QString();
    QTest::newRow("a folder") << "folder" << taken << QString();
    QTest::newRow("this process's id, left by an earlier one") << "own pid" << taken << QString();
    QTest::newRow("a process that is gone") << "dead" << taken << QString();
    QTest::newRow("another computer, an hour old") << "other computer" << GameLock::Claim::HeldOnAnotherComputer << "ноутбук-саши";
    QTest::newRow("another computer, by name alone") << "other computer, name only" << GameLock::Claim::HeldOnAnotherComputer << "ноутбук-саши";
    QTest::newRow("another computer of this one's name") << "other computer, same name" << GameLock::Claim::HeldOnAnotherComputer << QSysInfo::machineHostName();
    QTest::newRow("a running copy") << "live" << GameLock::Claim::HeldByAnotherCopy << QString();
    // clang-format on
}

// A lock that is no running copy's is taken over at once. One from another computer is
// left as it is, however old (QLockFile's own rule breaks a lock half a minute old), until
// the player takes it over; one of a copy that runs here is never broken.
void tst_GameLock::locksFoundBesideTheSave()
{
    QFETCH(QString, lock);
    QFETCH(GameLock::Claim, claim);
    QFETCH(QString, holder);
    const QString save = m_dir->filePath(QStringLiteral("Хакер.kns"));
    const QString lockPath = save + QStringLiteral(".lock");
    QProcess other;
    const auto write = [&lockPath](const QByteArray& bytes) {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (lock == QLatin1String("empty")) {
        write(QByteArray());
    } else if (lock == QLatin1String("garbage")) {
        write(QByteArray("\xff\xfe<lock>\n\0\x01"));
    } else if (lock == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lockPath));
    } else if (lock == QLatin1String("own pid")) {
        write(hereLock(QCoreApplication::applicationPid(), QCoreApplication::applicationName()));
    } else if (lock == QLatin1String("dead")) {
        other.start(QStringLiteral(KERNOVA_LOCK_HOLDER), {});
        QVERIFY(other.waitForStarted(10000));
        const qint64 pid = other.processId();
        QVERIFY(other.waitForFinished(10000));
        write(hereLock(pid, QStringLiteral("kernova_lock_holder")));
    } else if (lock == QLatin1String("other computer")) {
        write(lockLines(4242, QStringLiteral("kernova"), QStringLiteral("ноутбук-саши"),
                        "0123456789abcdef0123456789abcdef", "a-boot-of-that-computer"));
    } else if (lock == QLatin1String("other computer, name only")) {
        write(lockLines(4242, QStringLiteral("kernova"), QStringLiteral("ноутбук-саши"), {}, {}).chopped(2));
    } else if (lock == QLatin1String("other computer, same name")) {
        write(lockLines(4242, QStringLiteral("kernova"), QSysInfo::machineHostName(),
                        "0123456789abcdef0123456789abcdef", "a-boot-of-that-computer"));
    } else if (lock == QLatin1String("live")) {
        other.start(QStringLiteral(KERNOVA_LOCK_HOLDER), {save});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("locked"));
    }
    // Written an hour ago; a running copy's lock is met at that age in tst_start_window,
    // which sets the time past the copy's hold on the file on Windows.
    if (QFileInfo(lockPath).isFile() && other.state() != QProcess::Running) {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QFile found(lockPath);
    const QByteArray before = found.open(QIODevice::ReadOnly) ? found.readAll() : QByteArray();
    found.close();

    GameLock taking(save);
    QCOMPARE(taking.take(), claim);
    QCOMPARE(taking.holder(), holder);
    if (claim == GameLock::Claim::Taken) {
        QVERIFY(found.open(QIODevice::ReadOnly));
        QCOMPARE(found.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
        return;
    }
    QVERIFY(found.open(QIODevice::ReadOnly));
    QCOMPARE(found.readAll(), before);
    found.close();
    // The player's "Да": the other computer's lock gives way, a running copy's does not.
    QCOMPARE(taking.takeOver(), claim == GameLock::Claim::HeldOnAnotherComputer);
    if (other.state() == QProcess::Running) {
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
    }
}

QTEST_GUILESS_MAIN(tst_GameLock)
#include "tst_game_lock.moc"
