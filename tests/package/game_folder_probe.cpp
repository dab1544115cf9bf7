// Prints the folder the game keeps its saves and temporary files in when its program
// lies in PROGRAM_FOLDER, by the game's own rules and for the environment it is given,
// so that the package test holds the manual page against what the game really does.
// Usage: kernova_game_folder_probe PROGRAM_FOLDER
#include "shell/game_folder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kernova_game_folder_probe PROGRAM_FOLDER\n";
        return 2;
    }
    QTextStream(stdout) << gameFolderFor(QString::fromLocal8Bit(argv[1])) << '\n';
    return 0;
}
