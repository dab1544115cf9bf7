#include "app/game_application.h"

#include "app/game_icon.h"
#include "app/game_language.h"
#include "controls/line_edit_accessible.h"

#include <QApplication>
#include <QIcon>
#include <QThreadPool>

void setUpGameApplication(Language language)
{
    QCoreApplication::setApplicationName(QStringLiteral("kernova"));
    QCoreApplication::setOrganizationName(QStringLiteral("KERNOVA"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERNOVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KERNOVA_APP_ID));
    QApplication::setWindowIcon(gameIcon(iconSizes()));
    applyLanguage(language);
    // Before any text box is made, so that each is read with the interface mended.
    LineEditAccessible::install();
    // The toolkit scales and converts pictures in stripes on its pool of threads, one
    // thread per core; the shop's two column frames alone started six, and each kept
    // memory of its own for the rest of the game. The game's pictures are small.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

QList<int> iconSizes()
{
    return {KERNOVA_WINDOW_ICON_SIZES};
}
