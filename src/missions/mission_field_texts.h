#pragma once

#include <QString>

// A field of a contract text (its title, briefing, a question or its answer, a server
// file's content or the content an edit must produce) in the game's language, looked up
// by its Russian text. Both sides of a check go through here, so a contract asks for and
// checks the same language's text; a field with no translation stays as it is.
QString missionField(const QString& value);
