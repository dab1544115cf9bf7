#pragma once

#include "app/game_flow.h"
#include "app/game_window.h"
#include "missions/mission_state.h"
#include "shell/game_context.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/player_state.h"
#include "shell/random_source.h"
#include "shell/tick_source.h"
#include "ui/window_controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Deletes every top-level window; dialogs owned by another window go with it.
inline void deleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget* window : all)
        windows.append(window);
    for (const QPointer<QWidget>& guard : windows) {
        // The guard, read once: deleting a window takes its dialogs with it.
        QWidget* const window = guard.data();
        if (window && !window->parentWidget())
            delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether `window` is still there and shown. Handed a QPointer it reads the guard once:
// a QPointer reads its count afresh at each use, so `guard && guard->isVisible()` reads a
// null pointer for all an optimised g++ knows.
inline bool onScreen(const QWidget* window)
{
    return window && window->isVisible();
}

// The player's click with the mouse in the middle of `widget`.
inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The game window's panel `name` ("frmBank", "frmMagazin", ...); a missing one ends the
// test run, since nothing a player could do would go on from there.
inline Panel* panelNamed(const GameWindow* game, const QString& name)
{
    const auto panels = game->findChildren<Panel*>(Qt::FindDirectChildrenOnly);
    for (Panel* panel : panels) {
        if (panel->objectName() == name)
            return panel;
    }
    qFatal("no panel %s", qPrintable(name));
}

// Shows the panel of one of the game window's navigation buttons as the player's click
// on the button does; returns the game window.
inline GameWindow* showPanel(GameWindow* game, const QString& navigationButton)
{
    click(control<QWidget>(game, navigationButton));
    return game;
}

// A game in an empty temporary folder, with ticks that move on at every read, fixed
// random draws and the windows' own timers off, so tests step them by hand.
struct GameFixture {
    enum Start { NoWindow, WithWindow };

    QTemporaryDir dir;
    PlayerState state;
    SteppingTickSource ticks;
    ScriptedRandom random;
    MissionState mission;
    GameContext context;
    // The game window opened last, on "Tester.kns" with WithWindow.
    QPointer<GameWindow> window;

    explicit GameFixture(Start start = NoWindow)
    {
        context.folder = dir.path();
        context.state = &state;
        context.ticks = &ticks;
        context.random = &random;
        context.mission = &mission;
        context.runTimers = false;
        if (start == WithWindow)
            openGame();
    }
    ~GameFixture() { deleteAllWindows(); }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // False on a file system that takes "a" and "A" for one name, as Windows does.
    bool tellsLetterCaseApart() const
    {
        QFile probe(path(QStringLiteral("letter-case-probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        const bool apart = !QFile::exists(path(QStringLiteral("LETTER-CASE-PROBE")));
        probe.remove();
        return apart;
    }

    // A game window on the save file `fileName` (created empty when missing).
    GameWindow* openGame(const QString& fileName = QStringLiteral("Tester.kns"))
    {
        QFile file(path(fileName));
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
        window = GameFlow::openGame(context, path(fileName));
        return window;
    }
};

// Every visible top-level window whose objectName is `name`.
template <typename T = QWidget>
QList<T*> windowsNamed(const QString& name)
{
    QList<T*> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == name && window->isVisible()) {
            if (auto* typed = qobject_cast<T*>(window))
                found.append(typed);
        }
    }
    return found;
}

// Clicks into `widget` and types `text` key by key, as a keyboard would; unlike
// QTest::keyClicks it also types Cyrillic letters.
inline void typeText(QWidget* widget, const QString& text)
{
    // Keys go where the focus is, so the player first puts it there.
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types `text` at the window system's level: each key goes where Qt itself sends the
// window's keys, wherever that is, as on a real keyboard.
inline void typeAtWindow(QWidget* window, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Ways a player's left mouse button goes down and up over a control: a click; a press
// on it dragged off and released elsewhere; a press elsewhere released on it.
enum class Gesture { Click, DraggedOff, PressedElsewhere };
Q_DECLARE_METATYPE(Gesture)

inline void gesture(QWidget* control, Gesture how)
{
    const QPoint inside = control->rect().center();
    const QPoint outside(control->width() + 20, control->height() / 2);
    if (how == Gesture::PressedElsewhere) {
        QWidget* under = control->parentWidget();
        QTest::mousePress(under, Qt::LeftButton, {}, control->mapToParent(outside));
        QTest::mouseRelease(control, Qt::LeftButton, {}, inside);
        return;
    }
    QTest::mousePress(control, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(control, Qt::LeftButton, {}, how == Gesture::DraggedOff ? outside : inside);
}

// The data rows of a test over the three gestures: each with whether it is a click.
inline void addGestureRows()
{
    QTest::addColumn<Gesture>("how");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("click") << Gesture::Click << true;
    QTest::newRow("pressed, dragged off, released") << Gesture::DraggedOff << false;
    QTest::newRow("pressed elsewhere, released on it") << Gesture::PressedElsewhere << false;
}

// The texts of the message windows that are open, in the order they were found.
inline QStringList openMessages()
{
    QStringList texts;
    const auto windows = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    for (MessageWindow* window : windows)
        texts.append(window->text());
    return texts;
}
