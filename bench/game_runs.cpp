/*
 * Runs the benchmark's measurements on a live game and reports each figure as it is obtained.
 * Every run builds a BenchSession, hands the start window a first-paint callback and enters the
 * application's event loop; the work happens inside that callback, which ends the loop with the
 * exit code. The idle, waits and console runs share withGame for this, while startup does it alone
 * because it times the opening of the game itself.
 */
#include "game_runs.h"

#include "bench_session.h"
#include "probe.h"

#include "app/game_window.h"
#include "desktop/browser_window.h"
#include "economy/lessons_panel.h"
#include "missions/console_window.h"
#include "shell/dialog_tag.h"
#include "shell/panel.h"
#include "shell/progress_window.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <functional>

namespace GameRuns {

namespace {

// A freshly created game, its window painted; `ready` runs inside the event loop.
int withGame(const std::function<void(BenchSession&, GameWindow&)>& ready)
{
    // Lives in this frame because the callback uses it by reference while exec below is running.
    BenchSession session;
    int result = 0;
    session.showStartWindow([&](double) {
        GameWindow* game = session.createGame();
        if (!game) {
            // Without a game window there is nothing to measure: `ready` is skipped and the
            // process exits with 1.
            result = 1;
        } else {
            // Let the first timer ticks and the start window's removal settle.
            BenchProbe::waitInEventLoop(1000);
            ready(session, *game);
        }
        QCoreApplication::exit(result);
    });
    return QApplication::exec();
}

// `work` must block until it is finished, since the meter covers only the time until it returns.
// With 0.3 CPU seconds spent over 10 seconds of wall time the result is 0.03.
double measureCpu(const std::function<void()>& work)
{
    BenchProbe::CpuMeter meter;
    meter.start();
    work();
    return meter.stop();
}

// `name` becomes the suffix of the reported keys, and `run` has to return only when its animation
// is over.
struct Wait {
    const char* name;
    std::function<void(BenchSession&, GameWindow&)> run;
};

// Every wait animation of the game, each run once through to its end.
QList<Wait> waitAnimations()
{
    return {
        {"growBar246",
         [](BenchSession& session, GameWindow& game) {
             auto* progress = new ProgressWindow(&game);
             progress->show();
             if (progress->growBar(session.ticks(), 10))
                 progress->close();
         }},
        {"training",
         [](BenchSession&, GameWindow& game) {
             LessonsPanel* lessons = game.panels().lessons;
             game.HideAllFrm();
             lessons->show();
             lessons->Work(QStringLiteral("Вы прошли курс: комп"));
         }},
        {"password",
         [](BenchSession&, GameWindow& game) {
             auto* console = new ConsoleWindow(game);
             console->show();
             console->FindPass();
             DialogTag::closeByProgram(console);
         }},
        {"pageLoad",
         [](BenchSession&, GameWindow& game) {
             // Without the local network the page loads slowly.
             auto* browser = new BrowserWindow(game.context(), &game);
             // Stopped before the window is shown, so that this timer cannot fire during the
             // measured page load.
             browser->findChild<QTimer*>(QStringLiteral("timBoom"))->stop();
             browser->show();
             browser->openAddress();
             browser->close();
         }},
    };
}

}  // namespace

int startup()
{
    BenchSession session;
    session.showStartWindow([&](double ms) {
        BenchProbe::report(QStringLiteral("start_paint_ms"), ms);
        double gameMs = 0;
        if (session.createGame(&gameMs))
            BenchProbe::report(QStringLiteral("game_paint_ms"), gameMs);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

int idle(int seconds)
{
    return withGame([seconds](BenchSession&, GameWindow& game) {
        // Direct children only, so a panel nested inside another widget gets no turn of its own.
        const QList<Panel*> panels = game.findChildren<Panel*>(Qt::FindDirectChildrenOnly);
        for (Panel* panel : panels) {
            game.HideAllFrm();
            panel->show();
            QCursor::setPos(panel->mapToGlobal(panel->rect().center()));
            // Half a second for the panel's first paint and the cursor's arrival, which would
            // otherwise count as idle load.
            BenchProbe::waitInEventLoop(500);
            const double cpu = measureCpu([seconds] { BenchProbe::waitInEventLoop(seconds * 1000); });
            BenchProbe::report(QStringLiteral("idle_cpu.") + panel->objectName(), cpu);
        }
        // Read after the last panel, because the peak never falls and so covers the whole tour.
        BenchProbe::report(QStringLiteral("peak_rss_kb"), static_cast<double>(BenchProbe::peakRssKb()));
    });
}

int waits()
{
    return withGame([](BenchSession& session, GameWindow& game) {
        QCursor::setPos(game.mapToGlobal(game.rect().center()));
        for (const Wait& wait : waitAnimations()) {
            // Taken outside the meter to give the length of the wait as well. The two figures
            // belong together: wait_cpu 0.05 with wait_s 4 means about 0.2 CPU seconds.
            const double start = BenchProbe::monotonicSeconds();
            const double cpu = measureCpu([&] { wait.run(session, game); });
            BenchProbe::report(QStringLiteral("wait_cpu.") + QLatin1String(wait.name), cpu);
            BenchProbe::report(QStringLiteral("wait_s.") + QLatin1String(wait.name),
                               BenchProbe::monotonicSeconds() - start);
        }
    });
}

int console()
{
    return withGame([](BenchSession&, GameWindow& game) {
        auto* console = new ConsoleWindow(game);
        console->show();
        // The loop below fills the console with this line before timing starts. It ends only if
        // the console can hold 25000 characters, so a lower limit there needs a lower number here.
        const QString line = QStringLiteral("Соединение с сервером установлено. Доступ на чтение получен.");
        while (console->output().size() < 25000)
            console->Log(line);
        constexpr int kCalls = 200;
        const double start = BenchProbe::monotonicSeconds();
        for (int call = 0; call < kCalls; ++call)
            console->Log(line);
        // The calls only mark the view dirty; its repaint belongs to them too.
        QCoreApplication::processEvents();
        // Seconds to milliseconds, averaged over the calls: 0.09 s for 200 calls gives 0.45 ms
        // each.
        BenchProbe::report(QStringLiteral("console_log_ms"),
                           (BenchProbe::monotonicSeconds() - start) * 1000.0 / kCalls);
        BenchProbe::report(QStringLiteral("console_chars"), static_cast<double>(console->output().size()));
        DialogTag::closeByProgram(console);
    });
}

}  // namespace GameRuns
