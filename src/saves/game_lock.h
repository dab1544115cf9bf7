#pragma once

#include <QLockFile>
#include <QString>

// Marks a game as open in one running copy of the program, by a lock file beside its
// save ("<save>.lock"). The lock goes with the object. A copy that ends without
// releasing it, a crash included, leaves a file the next copy recognises as stale by
// the process it names and takes over.
class GameLock {
public:
    explicit GameLock(const QString& savePath);
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    // False only when another running copy holds the game. Where no lock file can be
    // made (a folder the player may not write), the game goes unlocked: no copy can
    // save into such a folder either.
    [[nodiscard]] bool take();

private:
    QLockFile m_file;
};
