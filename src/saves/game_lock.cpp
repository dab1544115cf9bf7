#include "saves/game_lock.h"

GameLock::GameLock(const QString& savePath) : m_file(savePath + QStringLiteral(".lock"))
{
    // A game stays open for hours: only a lock whose process is gone is stale, never an
    // old one.
    m_file.setStaleLockTime(0);
}

bool GameLock::take()
{
    return m_file.tryLock(0) || m_file.error() != QLockFile::LockFailedError;
}
