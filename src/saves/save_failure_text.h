#pragma once

#include <QString>

// What the player reads when saving fails with the C library's error number
// `error`: the causes a player can meet in Russian, whatever the system's language;
// any other cause in the system's own words. A system with error codes of its own maps
// them to these numbers first; a C library without EDQUOT has no quota text.
QString saveFailureText(int error);
