// kernova_render FOLDER: writes a PNG of every window and panel into FOLDER.
#include "window_renderings.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Must precede QApplication, which picks its platform plugin while it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: kernova_render FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // The constructor does all the rendering, so it needs the application above; the loop only
    // writes finished images.
    const WindowRenderings renderings;
    for (const WindowRenderings::Rendering& rendering : renderings.all())
        rendering.image.save(out.filePath(rendering.name + QStringLiteral(".png")));
    return 0;
}
