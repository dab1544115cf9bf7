#include "saves/game_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

namespace {

// What a lock file says of its owner, in the lines QLockFile writes: process id,
// program, computer name, then (newer Qt) the computer's and the boot's unique ids.
struct Owner {
    bool readable = false;
    qint64 pid = 0;
    QString host;
    QByteArray hostId;
    QByteArray bootId;
};

Owner ownerOf(const QString& lockPath)
{
    QFile file(lockPath);
    Owner owner;
    if (!file.open(QIODevice::ReadOnly))
        return owner;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    if (lines.size() < 3)
        return owner;
    bool isNumber = false;
    owner.pid = lines.at(0).toLongLong(&isNumber);
    owner.readable = isNumber && owner.pid > 0;
    owner.host = QString::fromUtf8(lines.at(2));
    owner.hostId = lines.value(3);
    owner.bootId = lines.value(4);
    return owner;
}

bool onThisComputer(const Owner& owner)
{
    // The computer's id, where the lock has one, holds also when two computers share a name.
    if (!owner.hostId.isEmpty())
        return owner.hostId == QSysInfo::machineUniqueId();
    return owner.host.isEmpty() || owner.host == QSysInfo::machineHostName();
}

}  // namespace

GameLock::GameLock(const QString& savePath) : m_file(savePath + QStringLiteral(".lock"))
{
    // A game stays open for hours: an old lock is no stale one, and QLockFile's rule by
    // age would break the lock of a copy on another computer that still plays.
    m_file.setStaleLockTime(0);
}

GameLock::Claim GameLock::take()
{
    m_holder.clear();
    if (lockOrGoUnlocked())
        return Claim::Taken;
    const QString path = m_file.fileName();
    // QLockFile has already taken over the lock of a process that is gone from this
    // computer; what it leaves alone is judged here.
    if (QFileInfo(path).isDir()) {
        // No copy of the game makes a folder; one with something in it is left alone,
        // and the game goes unlocked as where no lock file can be made.
        if (!QDir().rmdir(path))
            return Claim::Taken;
        return lockOrGoUnlocked() ? Claim::Taken : Claim::HeldByAnotherCopy;
    }
    const Owner owner = ownerOf(path);
    if (!owner.readable)
        return breakAndTake() ? Claim::Taken : Claim::HeldByAnotherCopy;
    if (!onThisComputer(owner)) {
        m_holder = owner.host;
        return Claim::HeldOnAnotherComputer;
    }
    // No game is claimed twice in one run, so a lock naming this process was left by an
    // earlier one that had the same id. The break fails while the file is still held open.
    if (owner.pid == QCoreApplication::applicationPid())
        return breakAndTake() ? Claim::Taken : Claim::HeldByAnotherCopy;
    return Claim::HeldByAnotherCopy;
}

bool GameLock::takeOver()
{
    return breakAndTake();
}

bool GameLock::lockOrGoUnlocked()
{
    return m_file.tryLock(0) || m_file.error() != QLockFile::LockFailedError;
}

bool GameLock::breakAndTake()
{
    return m_file.removeStaleLockFile() && lockOrGoUnlocked();
}
