/*
 * Keeps the sent lines in order and moves one index through them for Up and Down.
 */
#include "missions/console_history.h"

void ConsoleHistory::add(const QString& line)
{
    if (!line.isEmpty() && (m_lines.isEmpty() || m_lines.constLast() != line))
        m_lines.append(line);
    // Reset even when the line was not stored, so sending a repeat also ends the walk.
    m_shown = m_lines.size();
}

std::optional<QString> ConsoleHistory::older()
{
    if (m_shown == 0)
        return std::nullopt;
    --m_shown;
    return m_lines.at(m_shown);
}

std::optional<QString> ConsoleHistory::newer()
{
    if (m_shown >= m_lines.size())
        return std::nullopt;
    ++m_shown;
    return m_shown == m_lines.size() ? QString() : m_lines.at(m_shown);
}
