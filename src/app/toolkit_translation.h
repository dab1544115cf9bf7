#pragma once

// Loads the toolkit's own Russian texts (the buttons of question boxes, the context menus
// of text boxes) so that they match the rest of the game, whatever the player's locale.
// Returns false when the translation is not installed; the toolkit then stays English.
bool installToolkitTranslation();
