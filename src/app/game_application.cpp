#include "app/game_application.h"

#include "app/toolkit_translation.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

QIcon gameIcon()
{
    QIcon icon;
    for (const int size : iconSizes()) {
        // Named outright, the toolkit's own PNG reader takes the file; left to guess, the
        // reader would first load every image plugin installed to ask each about it.
        QImageReader reader(QStringLiteral(":/icons/kernova-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        // Kept in the form the window system takes an icon in, so that each window given
        // the icon does not convert the pixels again.
        icon.addPixmap(
            QPixmap::fromImage(reader.read().convertToFormat(QImage::Format_ARGB32), Qt::NoFormatConversion));
    }
    return icon;
}

}  // namespace

void setUpGameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("kernova"));
    QCoreApplication::setOrganizationName(QStringLiteral("KERNOVA"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERNOVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(KERNOVA_APP_ID));
    QApplication::setWindowIcon(gameIcon());
    installToolkitTranslation();
}

QList<int> iconSizes()
{
    return {KERNOVA_ICON_SIZES};
}
