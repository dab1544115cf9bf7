#pragma once

#include <QHash>
#include <QMessageBox>
#include <QSet>

class QKeyEvent;
class TickSource;

// A question with the buttons Yes and No ("Да", "Нет") whose answer destroys or replaces
// something. Its default button is the safe answer the caller names. No key answers it
// that was meant for the window before it: keys are not taken while the question has
// been up for less than kSettleMs (a second Enter of a double press, keys still queued
// from before it appeared), nor ever a key's auto-repeat (a key held since before), until
// that key has been let go. Clicks answer at once.
class GuardedQuestion final : public QMessageBox {
    Q_OBJECT

public:
    static constexpr quint32 kSettleMs = 500;

    GuardedQuestion(const QString& title, const QString& text, StandardButton safeAnswer, TickSource& ticks,
                    QWidget* owner);

    // Shows the question modally; true when the player answered Yes.
    bool askYes();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isStalePress(const QKeyEvent& press);
    // Notes a key as the window system brings it; true when the question takes it.
    bool takesKey(const QKeyEvent& key);

    TickSource& m_ticks;
    quint32 m_shownAt = 0;
    // Keys held since before the question or pressed too early, not let go since.
    QSet<int> m_held;
    // When each key was last let go, in the window system's time.
    QHash<int, quint64> m_releasedAt;
};
