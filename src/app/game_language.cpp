/*
 * Swaps the application's translators between the English texts and the toolkit's Russian ones,
 * and remembers the language last asked for.
 */
#include "app/game_language.h"

#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

Language g_applied = Language::Russian;
// Null until English first loads, then kept for later switches; the application object owns it. A
// failed load leaves it null, so the next English call tries again.
QTranslator* g_english = nullptr;

}  // namespace

void applyLanguage(Language language)
{
    g_applied = language;
    if (language == Language::English) {
        removeToolkitTranslation();
        if (!g_english) {
            auto* english = new QTranslator(QCoreApplication::instance());
            // Compiled in from translations/kernova_en.ts; a build without it stays Russian.
            if (!english->load(QStringLiteral(":/i18n/kernova_en.qm"))) {
                delete english;
                return;
            }
            g_english = english;
        }
        QCoreApplication::installTranslator(g_english);
        return;
    }
    if (g_english)
        QCoreApplication::removeTranslator(g_english);
    installToolkitTranslation();
}

Language appliedLanguage()
{
    return g_applied;
}
