#include "shell/game_name.h"

#include <QDir>

namespace {

// 255 bytes is the usual limit of one name; the save's temporary files add at most
// ".kns" and a suffix of a few dozen characters.
constexpr qsizetype kMaxNameBytes = 200;

const QLatin1String kSaveSuffix(".kns");

#ifdef Q_OS_WIN
// No file name on Windows holds these: every save of such a game fails, and ':' writes
// into a hidden stream of a file named by what comes before it.
bool isRefusedByWindows(QChar c)
{
    return QStringView(u"<>:\"|?*").contains(c);
}

// A device is found in every folder under its name, whatever comes after its first dot
// and with spaces before that dot: "con.x" and "Con .kns" are the console. Windows
// takes the superscript digits of Latin-1 for digits of a port name too.
bool isDeviceName(const QString& name)
{
    QString device = name.section(QLatin1Char('.'), 0, 0).toUpper();
    while (device.endsWith(QLatin1Char(' ')))
        device.chop(1);
    if (device == QLatin1String("CON") || device == QLatin1String("PRN") || device == QLatin1String("AUX")
        || device == QLatin1String("NUL"))
        return true;
    if (device.size() != 4 || !(device.startsWith(QLatin1String("COM")) || device.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar number = device.at(3);
    return (number >= QLatin1Char('1') && number <= QLatin1Char('9')) || QStringView(u"¹²³").contains(number);
}
#endif

}  // namespace

bool isPlainGameName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
#ifdef Q_OS_WIN
        if (isRefusedByWindows(c))
            return false;
#endif
    }
#ifdef Q_OS_WIN
    // Windows' rules for names forbid a dot or a space at the end, and a game's name is
    // its file's name but for the ending.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')) || isDeviceName(name))
        return false;
#endif
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString saveFilePath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + kSaveSuffix);
}

QList<SavedGame> savedGames(const QString& folder)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity suffixCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity suffixCase = Qt::CaseSensitive;
#endif
    const QDir dir(folder);
    QList<SavedGame> games;
    // The saves are picked out by hand: a name filter is a regular expression, whose
    // compiler would stay resident for the rest of the game.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (file.size() > kSaveSuffix.size() && file.endsWith(kSaveSuffix, suffixCase))
            games.append({file.chopped(kSaveSuffix.size()), dir.filePath(file)});
    }
    return games;
}
