/*
 * Supplies random draws from a generator seeded with the milliseconds since midnight, or from a
 * fixed list for repeatable runs.
 */
#include "shell/random_source.h"

#include <QTime>

TimeOfDayRandom::TimeOfDayRandom() : m_engine(static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()))
{
}

double TimeOfDayRandom::next()
{
    return m_uniform(m_engine);
}

double ScriptedRandom::next()
{
    // Draws from an empty list count too, and setValues() does not reset the count.
    ++m_draws;
    if (m_values.isEmpty())
        return 0.0;
    const double value = m_values.at(m_next);
    m_next = (m_next + 1) % m_values.size();
    return value;
}
