// Another running copy of the game as the lock sees it: takes the lock of a game and
// holds it until its input ends or it is killed. Usage: kernova_lock_holder SAVEFILE
// It prints "locked" once it holds the lock, "refused" when another copy does.
#include "saves/game_lock.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kernova_lock_holder SAVEFILE\n";
        return 2;
    }
    GameLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.take()) {
        out << "refused" << Qt::endl;
        return 1;
    }
    out << "locked" << Qt::endl;
    QTextStream in(stdin);
    while (!in.readLine().isNull()) {
    }
    return 0;
}
