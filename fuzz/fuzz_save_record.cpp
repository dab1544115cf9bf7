// Feeds the save-file reader any bytes, twice: as a plain record (SaveRecord::fromBytes)
// and as a save file on disk (readSaveFile deciphers it). The state a record gives must
// survive being saved and loaded again unchanged, and the rules that read the loaded
// texts (the clock, the daily settlement, the level and mood ladders) must take any of them.
// A record the game opens must open again once the game has played on and saved it.
#include "economy/ladder.h"
#include "economy/settlement.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "world/game_clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;
QString savePath;

bool sameState(const PlayerState& a, const PlayerState& b)
{
    return a.money() == b.money() && a.bank() == b.bank() && a.level() == b.level() && a.job() == b.job()
           && a.mood() == b.mood() && a.dateTime() == b.dateTime() && a.softFlags() == b.softFlags()
           && a.compFlags() == b.compFlags() && a.lastMission() == b.lastMission();
}

void checkReload(const PlayerState& loaded)
{
    PlayerState reloaded;
    SaveRecord::fromBytes(SaveRecord::fromState(loaded).toBytes()).applyTo(reloaded);
    if (!sameState(loaded, reloaded))
        std::abort();
}

void playOneDay(PlayerState& state)
{
    ScriptedRandom random({0.0, 0.5, 0.999});
    state.setDateTime(GameClock::tickClock(state.dateTime()).tag);
    Settlement::Zarplata(state, random);
    Ladder::levelNumber(state.level());
    Ladder::LevelUp(state);
    Ladder::UpMe(state);
    Ladder::DownMe(state);
}

// `state` holds what `record` gave.
void checkPlayedOnStillOpens(const SaveRecord& record, PlayerState& state)
{
    const bool opens = record.isWrittenByGame();
    playOneDay(state);
    if (opens && !SaveRecord::fromBytes(SaveRecord::fromState(state).toBytes()).isWrittenByGame())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        std::abort();
    savePath = QDir(folder->path()).filePath(QStringLiteral("fuzz.kns"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const SaveRecord plainRecord = SaveRecord::fromBytes(bytes);
    PlayerState plain;
    plainRecord.applyTo(plain);
    checkReload(plain);
    checkPlayedOnStillOpens(plainRecord, plain);

    QFile file(savePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    clsRC4 cipher;
    const std::optional<SaveRecord> record = readSaveFile(savePath, cipher);
    // Anything shorter than one record is no saved game; anything longer reads as one.
    if (record.has_value() != (bytes.size() >= SaveRecord::kSize))
        std::abort();
    if (record) {
        PlayerState loaded;
        record->applyTo(loaded);
        checkReload(loaded);
        checkPlayedOnStillOpens(*record, loaded);
    }
    return 0;
}
