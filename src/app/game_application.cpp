#include "app/game_application.h"

#include "app/toolkit_translation.h"
#include "controls/fonts.h"

#include <QApplication>
#include <QIcon>

void setUpGameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("kernova"));
    QCoreApplication::setOrganizationName(QStringLiteral("KERNOVA"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERNOVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KERNOVA_APP_ID));
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kernova-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    installFontSubstitutions();
    installToolkitTranslation();
}
