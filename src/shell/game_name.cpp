#include "shell/game_name.h"

#include <QDir>

namespace {

// 255 bytes is the usual limit of one name; the save's temporary files add at most
// ".kns" and a suffix of a few dozen characters.
constexpr qsizetype kMaxNameBytes = 200;

}  // namespace

bool isPlainGameName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString saveFilePath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".kns"));
}
