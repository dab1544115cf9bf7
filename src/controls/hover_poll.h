#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class StyledButton;

// One 10 ms poll shared by every armed button: it looks up the widget under the
// cursor once and tells each visible armed button whether that is its own surface.
// The timer runs only while some button is armed.
class HoverPoll final : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 10;

    static HoverPoll& instance();

    void arm(StyledButton* button);
    void disarm(StyledButton* button);
    bool isActive() const { return m_timer.isActive(); }

    // Tests may replace how the widget under the cursor is found.
    using Probe = std::function<QWidget*()>;
    void setProbe(Probe probe);

    // One poll, as the timer runs it.
    void poll();

private:
    HoverPoll();

    QTimer m_timer;
    QList<StyledButton*> m_armed;
    Probe m_probe;
};
