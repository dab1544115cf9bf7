#pragma once

// Loads (or, after removeToolkitTranslation, puts back) the toolkit's own Russian texts (the buttons of question boxes,
// the context menus of text boxes) so that they match the rest of the game, whatever the player's locale. Returns false
// when the translation is not installed; the toolkit then stays English.
bool installToolkitTranslation();

// Takes the toolkit's Russian texts away again: an English game keeps the toolkit's own.
void removeToolkitTranslation();
