// Writes the saved game of a player far enough along to take contracts, through the
// game's own save path, so that a desktop test can open it from the start window.
// Usage: kernova_desktop_save SAVEFILE [online]; with "online" the player owns a network
// card and internet access for it, and no antivirus, so viruses can strike.
#include "economy/owned_items.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"
#include "shell/player_state.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const bool online = argc == 3 && QByteArray(argv[2]) == "online";
    if (argc != 2 && !online) {
        err << "usage: kernova_desktop_save SAVEFILE [online]\n";
        return 2;
    }
    PlayerState state;
    state.setLevel(QStringLiteral("Programmer - 4"));
    state.setJob(QStringLiteral("30$ в день, програм."));
    state.setMoney(QStringLiteral("500$"));
    if (online) {
        state.setCompOwned(CompItem::NetworkCard, true);
        state.setSoftOwned(SoftItem::InetForLan, true);
    }
    clsRC4 cipher;
    const SaveResult result = writeSaveFile(QString::fromLocal8Bit(argv[1]), SaveRecord::fromState(state), cipher);
    if (!result.isWritten()) {
        err << result.failure() << Qt::endl;
        return 1;
    }
    return 0;
}
