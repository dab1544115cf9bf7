#pragma once

#include "missions/mission_state.h"
#include "shell/game_context.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class GameWindow;

// Every window and panel of the game drawn offscreen, as a player sees it on a fresh
// game with a sample contract: kernova_render writes the pictures out, the look test
// checks their pixels. The mouse is over no window, except in the renderings whose name
// ends in "-hover", where it rests on one button. The windows stay open while the
// object lives; the browser's crash timer is stopped once it has been drawn.
class WindowRenderings final {
public:
    struct Rendering {
        QString name;
        QImage image;
        // The window drawn, or null when it has gone since.
        QPointer<QWidget> window;
    };

    // Needs a QApplication.
    WindowRenderings();
    ~WindowRenderings();
    WindowRenderings(const WindowRenderings&) = delete;
    WindowRenderings& operator=(const WindowRenderings&) = delete;

    const QList<Rendering>& all() const { return m_renderings; }
    // The rendering called `name`; one without image or window when there is none.
    Rendering find(const QString& name) const;

private:
    // A contract as the loader leaves it, for the console and its windows.
    static MissionState sampleMission();
    void render(QWidget* window, const QString& name);
    void renderHovered(QWidget* window, QWidget* under, const QString& name);
    void renderGame();
    void renderBrowser();
    void renderDialogs();

    QTemporaryDir m_games;
    PlayerState m_state;
    SteppingTickSource m_ticks;
    ScriptedRandom m_random;
    MissionState m_mission;
    GameContext m_context;
    // The browser's, whose own timers run.
    GameContext m_browserContext;
    QList<Rendering> m_renderings;
    QList<QPointer<QWidget>> m_windows;
    QPointer<GameWindow> m_game;
};
