#pragma once

#include "shell/game_name.h"

#include <QList>
#include <QString>

#include <memory>

class GameLock;

// What the shelf answers for a game the player names or picks: refused (with the text
// the player reads), a question the player must answer first, or ready to open with the
// lock that keeps other copies of the program off it.
struct ShelfAnswer {
    enum class Kind {
        Refused,
        // A copy on another computer has the game open (`holder`); confirm() takes it over.
        AskTakeOver,
        // A game of that name holds a career; confirm() empties it for the new game.
        AskReplace,
        Ready,
    };

    Kind kind = Kind::Refused;
    QString text;
    QString path;
    QString holder;
    std::shared_ptr<GameLock> lock;
    // What was asked for, so that a confirmed question goes on where it stopped.
    bool creating = false;
    bool listed = false;
};

// The saved games of the game folder as the start window offers them: the listing, and
// the checks and the lock claim that stand between a name or a chosen game and its play.
class SaveShelf {
public:
    explicit SaveShelf(QString folder);

    [[nodiscard]] QList<SavedGame> games() const;

    // A new game under `name`; `listed` when the player's lists show a game of that
    // name, which is then replaced only when the player agrees.
    [[nodiscard]] ShelfAnswer create(const QString& name, bool listed) const;
    // The saved game in the file `path`, as listed.
    [[nodiscard]] ShelfAnswer load(const QString& path) const;
    // The player said yes to the question of `asked`.
    [[nodiscard]] ShelfAnswer confirm(const ShelfAnswer& asked) const;

private:
    static ShelfAnswer claim(const QString& path, bool creating, bool listed);
    static ShelfAnswer afterClaim(const ShelfAnswer& claimed);
    static ShelfAnswer replaceOrStart(const ShelfAnswer& claimed);
    // The new game's file emptied, ready to open.
    static ShelfAnswer started(const ShelfAnswer& claimed);
    static ShelfAnswer checkRecord(const ShelfAnswer& claimed);
    static ShelfAnswer refused(const QString& text);

    QString m_folder;
};
