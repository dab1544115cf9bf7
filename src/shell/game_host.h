#pragma once

#include "shell/game_context.h"

class QLabel;
class QString;
class QWidget;

// What a panel or a dialog sees of the window it works in: the messages, the game's
// context and state, and the window that owns the dialogs it opens. The game window is
// the one host; panels and dialogs know nothing else of it.
class GameHost {
public:
    // A new, non-blocking message window owned by the host's window.
    virtual void Msg(const QString& MessageText) = 0;
    // Has screen readers say `text` without moving the focus, once the events of the
    // moment have gone out (see the game window); nothing shows on screen.
    virtual void announce(const QString& text) = 0;
    // Has a value label (see ValueLabelAccessible) read with its caption, as announce
    // does; a later value of the same label in the same moment replaces the one not yet
    // said.
    virtual void announceValue(const QLabel* label) = 0;
    virtual GameContext& context() const = 0;
    virtual PlayerState& state() const = 0;
    virtual QWidget& ownerWindow() = 0;

protected:
    ~GameHost() = default;
};
