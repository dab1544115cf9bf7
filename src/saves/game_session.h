#pragma once

#include "economy/cheat_buffer.h"
#include "shell/money_cause.h"

#include <QObject>
#include <QString>

#include <memory>

class clsRC4;
class GameLock;
class PlayerState;
class RandomSource;
class SaveResult;

// The run of one opened game, apart from the window that shows it: its save file and
// the lock on it, the three timers' ticks (the clock with its daily settlement, the
// awards, the viruses) and the characters typed into the game for the cheat words. Every
// value lands in the state; what the player must be told comes out of the session: its
// messages, and each change of a value the status area tells, whoever made it.
class GameSession final : public QObject {
    Q_OBJECT

public:
    GameSession(PlayerState& state, RandomSource& random, QObject* parent = nullptr);
    ~GameSession() override;

    // Reads the save at `path` into the state, named after the file; a file without a
    // record (a new game) starts the career from the beginning.
    void open(const QString& path);
    const QString& path() const { return m_path; }

    // The lock that keeps other copies of the program off the save, held until released.
    void holdLock(std::shared_ptr<GameLock> lock);
    void releaseLock();

    SaveResult save();
    // Moves the save to the trash; true when it has left the folder.
    [[nodiscard]] bool deleteSave() const;

    // The clock timer's tick: half a second of game time, the settlement once a day ends.
    void clockTick();
    // The awards timer's tick.
    void awardsTick();
    // The virus timer's tick; a strike is told.
    void virusTick();
    // A character the player typed into the game.
    void typed(QChar c);

signals:
    void message(const QString& text);
    // The status values, changed by a tick, a panel or a dialog. The values an opening
    // puts in place are no change, and are not told.
    void moneyChanged(MoneyCause cause);
    void levelChanged();
    void jobChanged();
    void moodChanged();

private:
    clsRC4& cipher();

    PlayerState& m_state;
    RandomSource& m_random;
    QString m_path;
    CheatBuffer m_cheat;
    clsRC4* m_cipher = nullptr;
    std::shared_ptr<GameLock> m_lock;
    bool m_opening = false;
};
