#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The languages the game speaks. Its texts are written in Russian; English comes from
// the translation compiled into the program.
enum class Language { Russian, English };

// "ru" or "en", as the command line and the settings file write them.
QString languageCode(Language language);
// The language of such a code, in any letter case; empty for any other text.
std::optional<Language> languageOfCode(const QString& code);

// The language that "--lang ru" or "--lang en" (also "--lang=en") among the program's
// arguments asks for; empty when none does or the code is not one the game has.
std::optional<Language> commandLineLanguage(const QStringList& arguments);

// The first of the system's user-interface languages ("ru-RU", "en_GB", ...) that the
// game has. The C or POSIX locale keeps the game's own Russian; a system whose languages
// include neither gets English, which more of its players read.
Language systemLanguage(const QStringList& uiLanguages);

// The command line first, then the player's saved choice, then the system's languages.
Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> saved,
                        const QStringList& uiLanguages);
