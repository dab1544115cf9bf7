#include "controls/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

// The installed family a window's font is asked for by. The toolkit could find the
// stand-in itself, but for a family that is not installed it then asks the system for
// every fallback font of every size and weight, a good part of the game's start-up.
QString installedFamily(const QString& family)
{
    static const QHash<QString, QStringList> standIns = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    };
    static const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : QStringList{family} + standIns.value(family)) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return family;
}

}  // namespace

QFont designFont(const QString& family)
{
    return QFont(installedFamily(family));
}

QFont sansFont(double pointSize, bool bold)
{
    QFont font = designFont(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont windowFont()
{
    return sansFont(8);
}
