#pragma once

#include "saves/save_shelf.h"
#include "shell/language.h"

#include <QWidget>

#include <memory>

struct GameContext;
class Button;
class GameLock;
class ListBox;
class QLineEdit;
class QListWidget;

// frmStart: lists the saved games of the game folder, loads one or creates a new one
// under a typed name, and hands it over (gameChosen) before it closes.
class StartWindow final : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(GameContext& context);

    // A new start window, shown; used whenever the player leaves a game.
    static StartWindow* showFresh(GameContext& context);

    // Reads the folder again into both lists.
    void listGames();

signals:
    // The save file of the game loaded or created, to be opened, with the lock that keeps
    // other copies of the program off it.
    void gameChosen(const QString& path, const std::shared_ptr<GameLock>& lock);
    // The player pressed the switch of a language other than the game's; the window is
    // to be replaced by one in that language.
    void languageChosen(Language language);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "RU" and "EN" right of "Создать", the only room the start window's full-width
    // captions leave; the game's language is lit.
    void addLanguageSwitch();
    void nameChanged(const QString& text);
    void createGame();
    void loadGame();
    // Follows the shelf's answer to its end: the player is told a refusal, answers the
    // shelf's questions (a game left open on another computer is taken over, a saved
    // game replaced, only on "Да"), and a game ready to play is opened.
    void settle(ShelfAnswer answer);
    void openGame(const QString& path, const std::shared_ptr<GameLock>& lock);
    // Presses the button once the key or the double click that stands for it is done.
    void pressLater(Button* button);
    void say(const QString& text);
    // The selected name of a list, empty when none; select picks the entry of that name.
    static QString selectedIn(const QListWidget* list);
    static void select(QListWidget* list, const QString& name);

    GameContext& m_context;
    SaveShelf m_shelf;
    ListBox* m_savedGames = nullptr;
    ListBox* m_existingGames = nullptr;
    QLineEdit* m_newName = nullptr;
    Button* m_load = nullptr;
    Button* m_new = nullptr;
    bool m_listing = false;
    bool m_pressPending = false;
};
