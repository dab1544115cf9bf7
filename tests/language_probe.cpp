// Prints the language the game would start in, "ru" or "en", for the arguments it is
// given and the game folder named by KERNOVA_PROBE_FOLDER, as the system's locale stands
// in its environment: the system's languages are read once per process.
#include "shell/language_setting.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << languageCode(
        startLanguage(QCoreApplication::arguments(), qEnvironmentVariable("KERNOVA_PROBE_FOLDER")));
    return 0;
}
