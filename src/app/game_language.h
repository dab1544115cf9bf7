#pragma once

#include "shell/language.h"

// Puts the game in `language`: for English the game's English texts, for Russian the
// game's own texts with the toolkit's Russian ones (the Yes and No of question boxes,
// the text boxes' menus). Replaces what an earlier call installed, so the start window's
// language switch can call it again; windows made afterwards speak the new language.
void applyLanguage(Language language);

// The language of the last applyLanguage; Russian before any.
Language appliedLanguage();
