#pragma once

#include <QWidget>

struct GameContext;
class Button;
class QLineEdit;
class QListWidget;

// frmStart: lists the saved games of the game folder, loads one or creates a new one
// under a typed name, and hands over to a new game window.
class StartWindow final : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(GameContext& context);

    // A new start window, shown; used whenever the player leaves a game.
    static StartWindow* showFresh(GameContext& context);

    // Reads the folder again into both lists.
    void listGames();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameChanged(const QString& text);
    void createGame();
    void loadGame();
    void openGame(const QString& path);
    // The selected name of a list, empty when none; select picks the entry of that name.
    static QString selectedIn(const QListWidget* list);
    static void select(QListWidget* list, const QString& name);

    GameContext& m_context;
    QListWidget* m_list1;
    QListWidget* m_list2;
    QLineEdit* m_text1;
    Button* m_load;
    Button* m_new;
    bool m_listing = false;
};
