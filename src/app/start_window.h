#pragma once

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
    // The lock of the game at `path` when this copy may open it; otherwise the player is
    // told why not (a folder of that name, or the game open in another copy) and gets
    // nothing. A game left open on another computer is taken over only when the player
    // answers so.
    std::shared_ptr<GameLock> claim(const QString& path);
    void openGame(const QString& path, const std::shared_ptr<GameLock>& lock);
    // Presses the button once the key or the double click that stands for it is done.
    void pressLater(Button* button);
    void say(const QString& text);
    // The selected name of a list, empty when none; select picks the entry of that name.
    static QString selectedIn(const QListWidget* list);
    static void select(QListWidget* list, const QString& name);

    GameContext& m_context;
    ListBox* m_savedGames = nullptr;
    ListBox* m_existingGames = nullptr;
    QLineEdit* m_newName = nullptr;
    Button* m_load = nullptr;
    Button* m_new = nullptr;
    bool m_listing = false;
    bool m_pressPending = false;
};
