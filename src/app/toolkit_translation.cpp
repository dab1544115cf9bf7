#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installToolkitTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A build for a system without a folder of Qt's translations carries its own.
    const QString name = QStringLiteral("qtbase_ru");
    if (!translator->load(name, QStringLiteral(":/translations"))
        && !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
