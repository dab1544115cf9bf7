/*
 * Keeps the language choice in an INI file of the game folder and combines it with the arguments
 * and the system's languages at the start.
 */
#include "shell/language_setting.h"

#include <QDir>
#include <QLocale>
#include <QSettings>

namespace {

const QString kLanguageKey = QStringLiteral("Language");

}  // namespace

QString settingsFilePath(const QString& gameFolder)
{
    return QDir(gameFolder).filePath(QStringLiteral("kernova.ini"));
}

std::optional<Language> savedLanguage(const QString& gameFolder)
{
    const QSettings settings(settingsFilePath(gameFolder), QSettings::IniFormat);
    // A missing key reads as an empty string, which languageOfCode turns into no choice.
    return languageOfCode(settings.value(kLanguageKey).toString());
}

bool saveLanguage(const QString& gameFolder, Language language)
{
    QSettings settings(settingsFilePath(gameFolder), QSettings::IniFormat);
    settings.setValue(kLanguageKey, languageCode(language));
    // Without this the write could wait for the destructor, too late for status() to report its
    // failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Language startLanguage(const QStringList& arguments, const QString& gameFolder)
{
    return chooseLanguage(commandLineLanguage(arguments), savedLanguage(gameFolder), QLocale::system().uiLanguages());
}
