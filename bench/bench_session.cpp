/*
 * Starts a real game for the benchmarks and takes it from the start window into a new game by
 * pressing the button in code. A FirstPaintWatch is placed before each step that opens a window,
 * so the first paint cannot be missed. createGame needs the visible start window that
 * showStartWindow puts up, and blocks in its own event loop.
 */
#include "bench_session.h"

#include "probe.h"

#include "app/game_application.h"
#include "app/game_flow.h"
#include "app/game_window.h"
#include "app/start_window.h"
#include "controls/styled_button.h"

#include <QApplication>
#include <QEventLoop>

BenchSession::BenchSession()
{
    setUpGameApplication();
    m_context.folder = m_folder.path();
    // The context keeps pointers to this object's members, so the session must outlive the windows
    // that use it.
    m_context.state = &m_state;
    m_context.ticks = &m_ticks;
    m_context.random = &m_random;
    m_context.mission = &m_mission;
}

void BenchSession::showStartWindow(std::function<void(double)> painted)
{
    new BenchProbe::FirstPaintWatch(QStringLiteral("frmStart"), std::move(painted));
    GameFlow::showStart(m_context);
}

GameWindow* BenchSession::createGame(double* msToPaint)
{
    StartWindow* start = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<StartWindow*>(window); candidate && candidate->isVisible())
            start = candidate;
    }
    if (!start)
        return nullptr;
    QEventLoop painted;
    double paintedAt = 0;
    new BenchProbe::FirstPaintWatch(QStringLiteral("frmGame"), [&](double ms) {
        paintedAt = ms;
        painted.quit();
    });
    // Read on the same clock as the watch's value, so the two can be subtracted: a press at 800 ms
    // painted at 950 ms gives 150.
    const double pressedAt = BenchProbe::msSinceProcessStart();
    start->findChild<StyledButton*>(QStringLiteral("cmdNew"))->press();
    painted.exec();
    // The game's own event loop deletes the closed start window as soon as the click is
    // handled; the measurements that follow run inside this call, so it is done here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (msToPaint)
        *msToPaint = paintedAt - pressedAt;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* game = qobject_cast<GameWindow*>(window); game && game->isVisible())
            return game;
    }
    return nullptr;
}
