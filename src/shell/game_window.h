#pragma once

#include "economy/cheat_buffer.h"
#include "shell/game_context.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

class Announcer;
class BankPanel;
class Button;
class clsRC4;
class Panel;
class QLabel;
class StyledButton;

// frmGame: the status area with the navigation buttons above seven panels, one shown
// at a time. It owns the three game timers and the path of the save file; everything
// it shows mirrors the PlayerState of the context.
class GameWindow final : public QWidget {
    Q_OBJECT

public:
    explicit GameWindow(GameContext& context);
    ~GameWindow() override;

    // Full path of the current save file; set by the start window before OpenGame.
    QString File;

    // Shows the window and the game of File.
    void OpenGame();
    void HideAllFrm();
    // A new, non-blocking message window owned by this window.
    void Msg(const QString& MessageText);

    // Back to a fresh start window; nothing is saved.
    void leaveGame();
    // The main menu's save and delete.
    void saveGame();
    void deleteGame();

    GameContext& context() const { return m_context; }
    PlayerState& state() const { return *m_context.state; }
    Panel* panel(const QString& objectName) const;
    // The status frame; its bottom edge tells the navigation row from the rest.
    QRect statusFrame() const;

    // The timers' ticks, public so that tests step them instead of waiting.
    void timTimeTick();
    void timNagradaTick();
    void timVirTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addCaption(const QString& text, int x, int y, int width);
    QLabel* addValue(const char* name, int x, int y, int width);
    Button* addNavigation(const char* name, const QString& caption, const QRect& geometry, Panel* panel);
    void buildStatusArea();
    void buildPanels();
    void addStatusKeys();
    void loadStep();
    void unload();
    void showStatus();
    void navigate(Panel* panel);
    void navigateToHack();
    QTimer* addTimer(const char* name, int intervalMs, void (GameWindow::*tick)());
    clsRC4& cipher();

    GameContext& m_context;
    QHash<QString, QLabel*> m_values;
    QLabel* m_nagradaComp = nullptr;
    QLabel* m_nagradaSoft = nullptr;
    QList<Panel*> m_panels;
    BankPanel* m_bank = nullptr;
    Announcer* m_announcer = nullptr;
    CheatBuffer m_cheat;
    clsRC4* m_cipher = nullptr;
    bool m_unloading = false;
    // Set once OpenGame has put the saved game's values in place.
    bool m_opened = false;
};
