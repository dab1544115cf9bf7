// Another running copy of the game as the lock sees it: takes the lock of a game and
// holds it until its input ends or it is killed. Usage: kernova_lock_holder SAVEFILE
// It prints "locked" once it holds the lock, "refused" when another copy does.
#include "saves/game_lock.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Not argv: on Windows it comes in the ANSI code page, which has no letters for a
    // save named in Cyrillic, and the lock would be taken on some other name.
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: kernova_lock_holder SAVEFILE\n";
        return 2;
    }
    GameLock lock(arguments.at(1));
    if (lock.take() != GameLock::Claim::Taken) {
        out << "refused" << Qt::endl;
        return 1;
    }
    out << "locked" << Qt::endl;
    QTextStream in(stdin);
    while (!in.readLine().isNull()) {
    }
    return 0;
}
