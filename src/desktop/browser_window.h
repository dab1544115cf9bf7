#pragma once

#include <QDialog>
#include <QPointer>

class Announcer;
class LightButton;
class ProgressWindow;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
struct GameContext;

// frmIE: the simulated web browser, run modally from the desktop and deleted when it
// closes. Four fixed addresses lead to three built-in pages; opening one shows a wait
// window whose bar is fast on the local network and slow otherwise. The crash timer
// may close the window at any tick, but never while a page loads: a crash that falls
// then waits until the page is shown, so the window is not destroyed under the loop.
class BrowserWindow final : public QDialog {
    Q_OBJECT

public:
    // `context` must outlive the window. With the context's timers off, timProgress and
    // timBoom still switch on and off but never fire; tests run the ticks by hand.
    BrowserWindow(GameContext& context, QWidget* owner);

    // Shows the message modally: returns once the player has closed it.
    void Msg(const QString& MessageText);

    // Loads and shows the page of the selected address; returns once it is shown.
    void openAddress();
    // Runs the loading bar to its end and closes the wait window, once per opening.
    void timProgressTick();
    // The random crash, one chance in four; none while the message of one is up.
    void timBoomTick();

    // Escape does not close the browser: it is left by its close box or a crash only.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // True once `window` has closed or gone: a click it was still handling stops there.
    static bool closedMeanwhile(const QPointer<BrowserWindow>& window);
    QFrame* addPage(const char* name, const QColor& background);
    void buildAddressBar();
    void buildAnekdot();
    void buildPanda();
    void buildNotFound();
    QTimer* addTimer(const char* name, int intervalMs, void (BrowserWindow::*tick)());
    void installAntivirusUpdate();
    void crash();
    // Says which page came, once the browser is the active window again after its wait.
    void sayPageLoaded();

    GameContext& m_context;
    QComboBox* m_cboAddress;
    LightButton* m_cmdOpen;
    QFrame* m_frmAnekdot = nullptr;
    QFrame* m_frmPanda = nullptr;
    QFrame* m_frmNotFound = nullptr;
    QLabel* m_searchLine = nullptr;
    QLabel* m_lblAntirvirus = nullptr;
    QTimer* m_timProgress;
    QTimer* m_timBoom;
    QPointer<ProgressWindow> m_wait;
    // Pages loading now: more than one when the player opened another page while the
    // bar of the first still ran behind a wait window that had closed early.
    int m_loads = 0;
    bool m_crashPending = false;
    bool m_closed = false;
    Announcer* m_announcer;
    // What is still to be said of the page just loaded.
    QString m_pageLoaded;
};
