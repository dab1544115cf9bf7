/*
 * Settles the language from up to three sources, each reduced to a Language or to nothing. Codes
 * from the arguments and from the system's list both pass through languageOfCode, so they are
 * matched alike. chooseLanguage takes the first source that gave a result; systemLanguage ends the
 * chain because it has an answer even for an empty list.
 */
#include "shell/language.h"

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> languageOfCode(const QString& code)
{
    const QString lower = code.trimmed().toLower();
    if (lower == QLatin1String("ru"))
        return Language::Russian;
    if (lower == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

std::optional<Language> commandLineLanguage(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    const QString joined = option + QLatin1Char('=');
    // The first argument is the program itself; a later --lang wins, as in most programs.
    std::optional<Language> chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == option && i + 1 < arguments.size()) {
            // The ++i steps over the code, so it is not read as an option itself. An unknown code
            // leaves the earlier choice standing: "--lang en --lang xx" gives English.
            if (const auto language = languageOfCode(arguments.at(++i)))
                chosen = language;
        } else if (argument.startsWith(joined)) {
            if (const auto language = languageOfCode(argument.mid(joined.size())))
                chosen = language;
        }
    }
    return chosen;
}

Language systemLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return Language::Russian;
        // "ru", "ru-RU", "ru_UA.UTF-8": the language is what stands before the region.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // An unknown language only moves the search on: "de-DE", "ru-RU" gives Russian.
        if (const auto known = languageOfCode(language))
            return *known;
    }
    return Language::English;
}

Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> saved,
                        const QStringList& uiLanguages)
{
    if (commandLine)
        return *commandLine;
    if (saved)
        return *saved;
    return systemLanguage(uiLanguages);
}
