#pragma once

#include "game_fixture.h"
#include "window_controls.h"

#include "app/start_window.h"
#include "controls/button.h"
#include "missions/console_window.h"
#include "shell/message_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

// What a player does with the windows: clicks on buttons found by name, typing, the
// start window's two ways into a game, and the message windows read and closed.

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
    retype(newNameBox(start), name);
    click(start, QStringLiteral("cmdNew"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openGameWindow();
}

inline QStringList listedGames(const StartWindow* start)
{
    QStringList names;
    const auto* list = savedGamesList(start);
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Clicks the game's entry in the left list, then "Загрузить"; null when no game opened.
inline GameWindow* loadFromStart(StartWindow* start, const QString& name)
{
    auto* list = savedGamesList(start);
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
    return moneyLabel(game)->text().chopped(1).toLongLong();
}

// Types a line into the console's command line and sends it with Return.
inline void typeLine(ConsoleWindow* console, const QString& line)
{
    auto* input = consoleInput(console);
    typeText(input, line);
    QTest::keyClick(input, Qt::Key_Return);
}

// Types a line into the console and returns the reply lines that came after its echo.
inline QStringList send(ConsoleWindow* console, const QString& line)
{
    const qsizetype before = console->output().size();
    typeLine(console, line);
    return console->output().mid(before).split(QStringLiteral("\r\n")).mid(2);
}

// The end check closes the console; nothing may touch it after EXIT.
inline void leave(ConsoleWindow* console)
{
    typeLine(console, QStringLiteral("EXIT"));
}

// The two passwords PASSWORD prints, as the player copies them off the screen; both
// empty when the reply is not the two password lines.
struct CrackedPasswords {
    QString read;
    QString write;
    QStringList reply;
    bool shown() const { return !read.isEmpty() && !write.isEmpty(); }
};

inline CrackedPasswords crackPasswords(ConsoleWindow* console)
{
    const QString readPrefix = QStringLiteral("Пароль для чтения: ");
    const QString writePrefix = QStringLiteral("Пароль для записи: ");
    CrackedPasswords cracked;
    cracked.reply = send(console, QStringLiteral("PASSWORD"));
    if (cracked.reply.size() == 2 && cracked.reply.at(0).startsWith(readPrefix)
        && cracked.reply.at(1).startsWith(writePrefix)) {
        cracked.read = cracked.reply.at(0).mid(readPrefix.size());
        cracked.write = cracked.reply.at(1).mid(writePrefix.size());
    }
    return cracked;
}

// Replaces the whole text of an editor by typing it, Return between the lines.
inline void retypeLines(QPlainTextEdit* editor, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor, Qt::Key_Return);
        typeText(editor, lines.at(i));
    }
}
