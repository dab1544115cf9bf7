#pragma once

#include <QString>

// A text the game keeps in its Russian stored form (the job, level and mood a save
// records) as the player reads it: its translation, or the text itself when it has none.
QString shownText(const QString& stored);
