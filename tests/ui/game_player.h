#pragma once

#include "game_fixture.h"

#include "controls/button.h"
#include "shell/message_window.h"
#include "shell/start_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// What a player does with the windows: clicks on buttons found by name, typing, the
// start window's two ways into a game, and the message windows read and closed.

// The child `name` of `parent`; a missing control ends the test run, since nothing a
// player could do would go on from there.
template <typename T = QWidget>
T* control(const QWidget* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline void click(const QWidget* parent, const QString& button)
{
    control<Button>(parent, button)->press();
}

// The game window open now, if any.
inline GameWindow* openGameWindow()
{
    const auto games = windowsNamed<GameWindow>(QStringLiteral("frmGame"));
    return games.isEmpty() ? nullptr : games.first();
}

inline StartWindow* openStartWindow()
{
    const auto starts = windowsNamed<StartWindow>(QStringLiteral("frmStart"));
    return starts.isEmpty() ? nullptr : starts.first();
}

// Replaces the text of a line edit as a player does: select all, then type.
inline void retype(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, text);
}

// Types the name into the start window and clicks "Создать"; the game window that
// opens, or null when none did.
inline GameWindow* createFromStart(StartWindow* start, const QString& name)
{
    retype(control<QLineEdit>(start, QStringLiteral("Text1")), name);
    click(start, QStringLiteral("cmdNew"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openGameWindow();
}

inline QStringList listedGames(const StartWindow* start)
{
    QStringList names;
    const auto* list = control<QListWidget>(start, QStringLiteral("List1"));
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Clicks the game's entry in the left list, then "Загрузить"; null when no game opened.
inline GameWindow* loadFromStart(StartWindow* start, const QString& name)
{
    auto* list = control<QListWidget>(start, QStringLiteral("List1"));
    const auto items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        return nullptr;
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    click(start, QStringLiteral("cmdLoad"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openGameWindow();
}

// "Выйти из игры" from the main menu; the start window that comes up.
inline StartWindow* leaveToStart(GameWindow* game)
{
    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdExit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openStartWindow();
}

// Reads every open message window and closes it with its button; sorted texts, since
// the windows stand side by side.
inline QStringList closeMessages()
{
    QStringList texts;
    QList<QPointer<MessageWindow>> messages;
    for (MessageWindow* message : windowsNamed<MessageWindow>(QStringLiteral("frmMsg")))
        messages << message;
    for (const QPointer<MessageWindow>& message : messages) {
        if (!message)
            continue;
        texts << message->text();
        click(message, QStringLiteral("cmdOK"));
    }
    texts.sort();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

// The pocket money as the status area shows it, without its "$".
inline qint64 shownMoney(const GameWindow* game)
{
    return control<QLabel>(game, QStringLiteral("lblMoney"))->text().chopped(1).toLongLong();
}
