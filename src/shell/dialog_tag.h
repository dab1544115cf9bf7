#pragma once

#include <QVariant>
#include <QWidget>

// Dialog windows carry the tag "MSG"; the game window closes every such window when
// it unloads. A window closed that way runs none of the checks that belong to a close
// by the player.
namespace DialogTag {

inline constexpr char kProperty[] = "Tag";
inline constexpr char kClosingByProgram[] = "closingByProgram";

inline void mark(QWidget* window)
{
    window->setProperty(kProperty, QStringLiteral("MSG"));
}

inline bool isMarked(const QWidget* window)
{
    return window->property(kProperty).toString() == QLatin1String("MSG");
}

inline bool closingByProgram(const QWidget* window)
{
    return window->property(kClosingByProgram).toBool();
}

// Closes the window as the program does, without the player's end-of-work checks;
// true when it closed.
inline bool closeByProgram(QWidget* window)
{
    window->setProperty(kClosingByProgram, true);
    return window->close();
}

}  // namespace DialogTag
