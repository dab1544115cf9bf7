// Saves a game over and over through the game's own save path, the two games of
// crash_states.h in turn, until it is killed. Usage: kernova_save_harness SAVEFILE
// It prints "ready" before the first save and "saved" after each one.
#include "crash_states.h"

#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: kernova_save_harness SAVEFILE\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    PlayerState state;
    clsRC4 cipher;
    out << "ready" << Qt::endl;
    for (bool second = true;; second = !second) {
        CrashStates::fill(state, second);
        const SaveResult result = writeSaveFile(path, SaveRecord::fromState(state), cipher);
        if (!result.isWritten()) {
            err << result.failure() << Qt::endl;
            return 1;
        }
        out << "saved" << Qt::endl;
    }
}
