#pragma once

#include <QLockFile>
#include <QString>

// Marks a game as open in one running copy of the program, by a lock file beside its
// save ("<save>.lock"). The lock goes with the object. A copy that ends without
// releasing it, a crash included, leaves a file the next copy recognises as stale and
// takes over: by the process it names, which is gone or is this very process (Windows
// reuses process ids), or because it does not read as a lock at all. A lock written on
// another computer (a folder shared or synced) is not judged from here: the player
// decides (takeOver).
class GameLock {
public:
    enum class Claim {
        Taken,
        // Another running copy on this computer has the game open.
        HeldByAnotherCopy,
        // A copy on another computer has it open, or had it when that computer stopped.
        HeldOnAnotherComputer,
    };

    explicit GameLock(const QString& savePath);
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    // Where no lock file can be made (a folder the player may not write), the game goes
    // unlocked: no copy can save into such a folder either.
    [[nodiscard]] Claim take();

    // The name the other computer gives itself, once take() found the game held there.
    const QString& holder() const { return m_holder; }

    // Breaks the lock the other computer left and takes the game; false when another
    // copy holds it by now.
    [[nodiscard]] bool takeOver();

private:
    bool lockOrGoUnlocked();
    bool breakAndTake();

    QLockFile m_file;
    QString m_holder;
};
