#pragma once

#include "shell/language.h"

#include <QString>
#include <QStringList>

#include <optional>

// The player's choice of language, kept in the settings file "kernova.ini" of the game
// folder: beside the saves, so a portable copy keeps it beside the program and an
// installed one in the player's data folder (on Windows too: never the registry).
QString settingsFilePath(const QString& gameFolder);

// The language saved in that file; empty when there is none or it names no language
// the game has.
std::optional<Language> savedLanguage(const QString& gameFolder);

// Writes the choice; false when the file could not be written (the game goes on in the
// chosen language all the same).
bool saveLanguage(const QString& gameFolder, Language language);

// The language the game starts in (chooseLanguage): "--lang" among the program's
// arguments, then the choice saved in the game folder, then the system's user-interface
// languages.
Language startLanguage(const QStringList& arguments, const QString& gameFolder);
