#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QTimer>

#include <functional>

class HoverTarget;
class QWidget;

// One 10 ms poll shared by every armed button (every HoverTarget armed): it looks up
// the widget under the cursor once and tells each armed button whether that is its own
// surface (a hidden button never is).
//
// Reading the cursor position is a round trip to the display server, so the poll runs
// only while something may have changed what lies under the cursor: the pointer moved,
// entered or left a window, or a widget or window was shown, hidden, moved, resized,
// restacked or removed. Every such change reaches the application as an event (raw
// display events too, which still arrive for a window blocked by a modal dialog), so a
// change is seen at the next 10 ms poll, as with polling without pause, and an idle
// game does not wake up at all. While the cursor stands still, a widget that moves,
// grows, shows or hides away from it (a wait window's growing bar) changes nothing.
class HoverPoll final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 10;

    static HoverPoll& instance();

    void arm(HoverTarget* button);
    void disarm(HoverTarget* button);
    // Whether a poll is due: some button is armed and something may have changed.
    bool isActive() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    // Tests may replace how the widget under the cursor is found; without a probe the
    // poll reads the cursor and asks which widget is there.
    using Probe = std::function<QWidget*()>;
    void setProbe(Probe probe);

    // One look-up, whether or not anything changed.
    void poll();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverPoll();
    void somethingMoved();
    QWidget* lookUp();
    void tick();

    QTimer m_timer;
    QList<HoverTarget*> m_armed;  // in the order they were armed
    QSet<HoverTarget*> m_armedSet;
    Probe m_probe;
    bool m_changed = true;
    // Where the last look-up found the cursor, while no pointer event came since.
    QPoint m_lastCursor;
    bool m_cursorKnown = false;
};
