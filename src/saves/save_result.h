#pragma once

#include <QString>

#include <utility>

// How writing a save ended: written, or failed with the text the player reads about why.
class [[nodiscard]] SaveResult {
public:
    static SaveResult written() { return SaveResult(true, QString()); }
    static SaveResult failed(QString failure) { return SaveResult(false, std::move(failure)); }

    bool isWritten() const { return m_written; }
    // The system's description of the failure; empty when written.
    const QString& failure() const { return m_failure; }

private:
    SaveResult(bool written, QString failure) : m_written(written), m_failure(std::move(failure)) {}

    bool m_written;
    QString m_failure;
};
