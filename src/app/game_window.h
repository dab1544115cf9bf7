#pragma once

#include "shell/game_host.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class Announcer;
class BankPanel;
class Button;
class DesktopPanel;
class GameLock;
class GameSession;
class GuessPanel;
class HackPanel;
class Journal;
class JournalWindow;
class LessonsPanel;
class MainMenuPanel;
class Panel;
struct Placement;
class QLabel;
class ShopPanel;
class StyledButton;

// frmGame: the status area with the navigation buttons above seven panels, one shown
// at a time. It owns the three game timers and the session of the opened game, which
// runs their ticks; everything it shows mirrors the PlayerState of the context. It
// hosts the panels and their dialogs.
class GameWindow final : public QWidget, public GameHost {
    Q_OBJECT

public:
    explicit GameWindow(GameContext& context);
    ~GameWindow() override;

    // Shows the window and the game saved at `path` (its full path).
    void OpenGame(const QString& path);
    // The lock that keeps other copies of the program off the save, held until the
    // player leaves the game.
    void holdLock(std::shared_ptr<GameLock> lock);
    void HideAllFrm();
    void Msg(const QString& MessageText) override;
    void announce(const QString& text) override;
    void announceValue(const QLabel* label) override;

    // Leaves the game (gameLeft), then unloads the window; nothing is saved.
    void leaveGame();
    // The main menu's save and delete.
    void saveGame();
    void deleteGame();

    GameContext& context() const override { return m_context; }
    PlayerState& state() const override { return *m_context.state; }
    QWidget& ownerWindow() override { return *this; }

    // The seven panels, for code that works with one of them.
    struct Panels {
        BankPanel* bank = nullptr;
        ShopPanel* shop = nullptr;
        DesktopPanel* desktop = nullptr;
        LessonsPanel* lessons = nullptr;
        GuessPanel* plus = nullptr;
        HackPanel* hack = nullptr;
        MainMenuPanel* mainMenu = nullptr;
    };
    const Panels& panels() const { return m_panels; }

    // The timers' ticks, public so that tests step them instead of waiting.
    void timTimeTick();
    void timNagradaTick();
    void timVirTick();

signals:
    // The player left the game: a fresh start window is due.
    void gameLeft();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addCaption(const Placement& where);
    QLabel* addValue(const Placement& where);
    Button* addNavigation(const Placement& where, Panel* panel);
    void buildStatusArea();
    void buildPanels();
    QList<Panel*> panelList() const;
    void addStatusKeys();
    void loadStep();
    void unload();
    void showName();
    void showMoney();
    void showMoneyTip();
    void showLevel();
    void showJob();
    void showMood();
    void showDate();
    void showAwards();
    void showValue(QLabel* label, const QString& text);
    void sayPending();
    void navigate(Panel* panel);
    void navigateToHack();
    // The journal window, opened or brought forward by Ctrl+J.
    void openJournal();
    QTimer* addTimer(const char* name, int intervalMs, void (GameWindow::*tick)());

    GameContext& m_context;
    QLabel* m_lName = nullptr;
    QLabel* m_lblWork = nullptr;
    QLabel* m_lblPlus = nullptr;
    QLabel* m_lblLevel = nullptr;
    QLabel* m_lblMoney = nullptr;
    QLabel* m_lblDateTime = nullptr;
    QLabel* m_computerAward = nullptr;
    QLabel* m_programsAward = nullptr;
    Panels m_panels;
    Announcer* m_announcer = nullptr;
    // Texts to be said together once the events of the moment have gone out: a text, or
    // a value label whose name is read then.
    QList<QPair<const QLabel*, QString>> m_pending;
    bool m_sayWhenEnabled = false;
    Journal* m_journal = nullptr;
    // The journal's window while it is open: it deletes itself when closed.
    QPointer<JournalWindow> m_journalWindow;
    GameSession* m_session = nullptr;
    bool m_unloading = false;
    // Set once OpenGame has put the saved game's values in place.
    bool m_opened = false;
};
