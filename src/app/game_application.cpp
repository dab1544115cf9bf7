#include "app/game_application.h"

#include "app/game_icon.h"
#include "app/toolkit_translation.h"

#include <QApplication>
#include <QIcon>

void setUpGameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("kernova"));
    QCoreApplication::setOrganizationName(QStringLiteral("KERNOVA"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERNOVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KERNOVA_APP_ID));
    QApplication::setWindowIcon(gameIcon(iconSizes()));
    installToolkitTranslation();
}

QList<int> iconSizes()
{
    return {KERNOVA_ICON_SIZES};
}
