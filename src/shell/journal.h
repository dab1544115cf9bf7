#pragma once

#include <QObject>
#include <QStringList>

class PlayerState;

// What the game told the player in this session, oldest first: every message and every
// announcement, each after the game date it came on. A player who closed a message too
// fast, or whose screen reader was cut short, finds it here. It changes nothing of the
// game and is never saved.
class Journal final : public QObject {
    Q_OBJECT

public:
    // `state` must outlive the journal.
    Journal(const PlayerState& state, QObject* parent);

    QStringList lines() const { return m_lines; }

signals:
    void added(const QString& line);

private:
    void add(const QString& text);

    const PlayerState& m_state;
    QStringList m_lines;
};
