#pragma once

#include "controls/button.h"
#include "controls/light_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

// The controls the tests work with, found by the object names their windows give them:
// a test asks for "the money label", and only here is it "lblMoney". tst_accessibility
// checks every object name the windows give.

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

// The start window's list of this computer's saved games, the list of every game made
// on it, and the box for a new game's name.
inline QListWidget* savedGamesList(const QWidget* start)
{
    return control<QListWidget>(start, QStringLiteral("List1"));
}
inline QListWidget* existingGamesList(const QWidget* start)
{
    return control<QListWidget>(start, QStringLiteral("List2"));
}
inline QLineEdit* newNameBox(const QWidget* start)
{
    return control<QLineEdit>(start, QStringLiteral("Text1"));
}
inline Button* loadButton(const QWidget* start)
{
    return control<Button>(start, QStringLiteral("cmdLoad"));
}
inline Button* newGameButton(const QWidget* start)
{
    return control<Button>(start, QStringLiteral("cmdNew"));
}

// The game window's money label.
inline QLabel* moneyLabel(const QWidget* game)
{
    return control<QLabel>(game, QStringLiteral("lblMoney"));
}

// The text of a message window or of an input window's question, and the input
// window's answer box and its OK button (a message window's too).
inline QLabel* windowText(const QWidget* window)
{
    return control<QLabel>(window, QStringLiteral("lbl"));
}
inline QLineEdit* answerBox(const QWidget* input)
{
    return control<QLineEdit>(input, QStringLiteral("txtEnter"));
}
inline Button* okButton(const QWidget* window)
{
    return control<Button>(window, QStringLiteral("cmdOK"));
}

// The console's line the player types into and the text above it.
inline QLineEdit* consoleInput(const QWidget* console)
{
    return control<QLineEdit>(console, QStringLiteral("txtSend"));
}
inline QPlainTextEdit* consoleText(const QWidget* console)
{
    return control<QPlainTextEdit>(console, QStringLiteral("txtConsole"));
}

// The browser's address box and the button that opens the address.
inline QComboBox* addressBox(const QWidget* browser)
{
    return control<QComboBox>(browser, QStringLiteral("cboAddress"));
}
inline LightButton* openButton(const QWidget* browser)
{
    return control<LightButton>(browser, QStringLiteral("cmdOpen"));
}
