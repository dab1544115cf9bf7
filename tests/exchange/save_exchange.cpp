// Writes the save of one game far along, or checks that a file opens as exactly that
// game, through the game's own save code: a save written by the build of one system
// must open in the build of the other (tests/wine/tst_save_exchange).
// Usage: kernova_save_exchange write|check SAVEFILE
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"
#include "shell/player_state.h"
#include "support/game_states.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

SaveRecord farAlong()
{
    PlayerState state;
    playFarAlong(state);
    return SaveRecord::fromState(state);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (arguments.size() != 3 || (mode != QLatin1String("write") && mode != QLatin1String("check"))) {
        err << "usage: kernova_save_exchange write|check SAVEFILE\n";
        return 2;
    }
    const QString path = arguments.at(2);
    const SaveRecord wanted = farAlong();
    clsRC4 cipher;
    if (mode == QLatin1String("write")) {
        const SaveResult result = writeSaveFile(path, wanted, cipher);
        if (!result.isWritten())
            err << path << ": " << result.failure() << Qt::endl;
        return result.isWritten() ? 0 : 1;
    }
    const std::optional<SaveRecord> opened = readSaveFile(path, cipher);
    if (!opened) {
        err << path << ": no saved game\n";
        return 1;
    }
    if (opened->toBytes() != wanted.toBytes()) {
        PlayerState state;
        opened->applyTo(state);
        err << path << ": opens as another game: " << state.money() << ", " << state.bank() << ", " << state.level()
            << ", " << state.job() << ", " << state.mood() << ", " << state.dateTime() << ", " << state.lastMission()
            << Qt::endl;
        return 1;
    }
    return 0;
}
