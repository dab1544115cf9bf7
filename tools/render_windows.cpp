// kernova_render [--lang ru|en] FOLDER: writes a PNG of every window and panel into
// FOLDER, in the game's Russian or in its English edition.
#include "window_renderings.h"

#include "app/game_language.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const Language language = commandLineLanguage(arguments).value_or(Language::Russian);
    arguments.removeFirst();
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (arguments.at(i).startsWith(QStringLiteral("--lang=")))
            arguments.removeAt(i);
        else if (arguments.at(i) == QStringLiteral("--lang")) {
            arguments.removeAt(i);
            if (i < arguments.size())
                arguments.removeAt(i);
        }
    }
    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: kernova_render [--lang ru|en] FOLDER\n";
        return 2;
    }
    // The Russian renderings stay as they always were: no translation at all.
    if (language != Language::Russian)
        applyLanguage(language);
    const QDir out(arguments.first());
    QDir().mkpath(out.path());
    const WindowRenderings renderings;
    for (const WindowRenderings::Rendering& rendering : renderings.all())
        rendering.image.save(out.filePath(rendering.name + QStringLiteral(".png")));
    return 0;
}
