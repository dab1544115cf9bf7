#include "shell/stored_text.h"

#include <QCoreApplication>

QString shownText(const QString& stored)
{
    // Every stored text is listed for translation under this one context, wherever the
    // rules keep it (the player's defaults, the ladder, the jobs).
    return QCoreApplication::translate("PlayerState", stored.toUtf8().constData());
}
