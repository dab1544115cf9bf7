#pragma once

#include <QList>

#include <random>

// Every random decision of the game draws a uniform r with 0 <= r < 1 from here.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Seeded from the time of day, as the game has always done; draws continue the stream
// so that two draws in the same millisecond still differ.
class TimeOfDayRandom final : public RandomSource {
public:
    TimeOfDayRandom();
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// Hands out the given values in turn, then starts over; for tests.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {0.0}) : m_values(std::move(values)) {}
    void setValues(QList<double> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }
    double next() override;
    int draws() const { return m_draws; }

private:
    QList<double> m_values;
    qsizetype m_next = 0;
    int m_draws = 0;
};
