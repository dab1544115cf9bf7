#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines sent from one console, for Up and Down in its input line. It lives as long
// as its console and is never saved. Walking starts past the newest line; every line
// sent goes back there.
class ConsoleHistory {
public:
    // Notes a line sent from the console. An empty line is never sent, and a repeat of
    // the newest line is kept once.
    void add(const QString& line);

    // Up: the line before the one shown. Nothing (leave the input line as it is) when
    // there is no older line.
    std::optional<QString> older();
    // Down: the line after the one shown, or an empty line after the newest. Nothing
    // when the walk is already past the newest line.
    std::optional<QString> newer();

private:
    QStringList m_lines;
    // An index into m_lines; m_lines.size() stands for past the newest.
    qsizetype m_shown = 0;
};
