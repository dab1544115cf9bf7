#include "controls/hover_poll.h"

#include "controls/styled_button.h"

#include <QApplication>
#include <QCursor>

HoverPoll& HoverPoll::instance()
{
    static HoverPoll poll;
    return poll;
}

HoverPoll::HoverPoll()
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HoverPoll::poll);
    m_probe = [] { return QApplication::widgetAt(QCursor::pos()); };
}

void HoverPoll::arm(StyledButton* button)
{
    if (!m_armed.contains(button))
        m_armed.append(button);
    if (!m_timer.isActive())
        m_timer.start();
}

void HoverPoll::disarm(StyledButton* button)
{
    m_armed.removeAll(button);
    if (m_armed.isEmpty())
        m_timer.stop();
}

void HoverPoll::setProbe(Probe probe)
{
    m_probe = std::move(probe);
}

void HoverPoll::poll()
{
    const QWidget* under = nullptr;
    bool probed = false;
    const QList<StyledButton*> buttons = m_armed;  // a border change may run events
    for (StyledButton* button : buttons) {
        if (!m_armed.contains(button) || !button->isVisible())
            continue;
        if (!probed) {
            under = m_probe();
            probed = true;
        }
        if (button->isOwnSurface(under))
            button->MouseOn();
        else
            button->Mouseout();
    }
}
