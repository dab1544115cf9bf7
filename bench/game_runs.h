#pragma once

// The measurements that run inside one process of the game, each printing its
// "key=value" lines (BenchProbe::report). A QApplication must exist. Each returns the
// process exit code.
namespace GameRuns {

// start_paint_ms: process start to the start window's first paint;
// game_paint_ms: pressing "Создать" to the game window's first paint.
int startup();

// idle_cpu.<panel>: CPU seconds per wall second over `seconds` with the game window on
// each panel in turn (the cursor resting over the panel), then peak_rss_kb.
int idle(int seconds);

// wait_cpu.<name> and wait_s.<name>: each wait animation with the real tick source.
int waits();

// console_log_ms: milliseconds per Log call once the console holds its limit of text.
int console();

}  // namespace GameRuns
