/*
 * Turns texts told through the ToldTexts hub into dated lines.
 */
#include "shell/journal.h"

#include "controls/told_texts.h"
#include "shell/player_state.h"

Journal::Journal(const PlayerState& state, QObject* parent) : QObject(parent), m_state(state)
{
    connect(&ToldTexts::hub(), &ToldTexts::told, this, &Journal::add);
}

void Journal::add(const QString& text)
{
    const QString line = m_state.dateShown() + QLatin1Char(' ') + text;
    // Stored before the signal, so a slot calling lines() finds it.
    m_lines << line;
    emit added(line);
}
