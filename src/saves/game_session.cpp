/*
 * Ties one opened save to the player state while the game runs. open fills the state from the file
 * and remembers the path that save and deleteSave use, so it has to come first. Timer ticks and
 * typed characters then act on the shared state, whose change signals are passed on as the
 * session's own except while a save is being opened.
 */
#include "saves/game_session.h"

#include "economy/settlement.h"
#include "saves/game_lock.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"
#include "saves/save_result.h"
#include "shell/player_state.h"
#include "world/awards.h"
#include "world/game_clock.h"
#include "world/viruses.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <initializer_list>
#include <optional>
#include <utility>

GameSession::GameSession(PlayerState& state, RandomSource& random, QObject* parent)
    : QObject(parent), m_state(state), m_random(random)
{
    connect(&m_state, &PlayerState::moneyChanged, this, [this](MoneyCause cause) {
        if (!m_opening)
            emit moneyChanged(cause);
    });
    using Told = std::pair<void (PlayerState::*)(), void (GameSession::*)()>;
    // These three signals carry no argument, so one loop can relay them; money is connected apart
    // because it passes its cause along.
    for (const Told& told : {Told{&PlayerState::levelChanged, &GameSession::levelChanged},
                             Told{&PlayerState::jobChanged, &GameSession::jobChanged},
                             Told{&PlayerState::moodChanged, &GameSession::moodChanged}}) {
        connect(&m_state, told.first, this, [this, tell = told.second] {
            if (!m_opening)
                emit(this->*tell)();
        });
    }
}

GameSession::~GameSession() = default;

clsRC4& GameSession::cipher()
{
    // Created on first use and kept, so later saves can reuse the key schedule; the session owns
    // it as its QObject parent.
    if (!m_cipher)
        m_cipher = new clsRC4(this);
    return *m_cipher;
}

void GameSession::open(const QString& path)
{
    // Restored on every way out of the function, so the relays cannot stay muted.
    const QScopedValueRollback<bool> opening(m_opening, true);
    m_path = path;
    const QString fileName = QFileInfo(m_path).fileName();
    // Drops the last four characters whatever they are: "ivan.dat" gives "ivan". qMax matters for
    // shorter names, as left with a negative count returns the whole string.
    const QString name = fileName.left(qMax(0, fileName.size() - 4));
    m_state.setName(name);
    // The record is deciphered in memory: opening never changes the file on disk.
    if (const std::optional<SaveRecord> record = readSaveFile(m_path, cipher()))
        record->applyTo(m_state);
    else
        m_state.resetProgress();
}

void GameSession::holdLock(std::shared_ptr<GameLock> lock)
{
    // Replaces the share held before, if there was one.
    m_lock = std::move(lock);
}

void GameSession::releaseLock()
{
    m_lock.reset();
}

SaveResult GameSession::save()
{
    return writeSaveFile(m_path, SaveRecord::fromState(m_state), cipher());
}

bool GameSession::deleteSave() const
{
    return deleteSaveFile(m_path);
}

void GameSession::clockTick()
{
    const GameClock::ClockTick tick = GameClock::tickClock(m_state.dateTime());
    // Stored before the payday check, so the settlement works on a state that already has the new
    // time.
    m_state.setDateTime(tick.tag);
    if (tick.dateShown != m_state.dateShown())
        m_state.setDateShown(tick.dateShown);
    if (tick.payday)
        Settlement::Zarplata(m_state, m_random);
}

void GameSession::awardsTick()
{
    Awards::tick(m_state);
}

void GameSession::virusTick()
{
    if (const Viruses::VirusStrike strike = Viruses::virusTick(m_state, m_random);
        strike.kind == Viruses::VirusStrike::Kind::Stolen)
        emit message(strike.message);
}

void GameSession::typed(QChar c)
{
    m_cheat.type(c, m_state, m_random);
}
