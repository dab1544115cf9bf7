#include "controls/button.h"

#include "controls/pump_events.h"

Button::Button(QWidget* parent) : StyledButton({QColor(64, 64, 64), QColor(255, 128, 0)}, parent) {}

void Button::press()
{
    // Waiting ticks and repaints run before the click's handler does.
    PumpEvents();
    repaint();
    PumpEvents();
    repaint();
    raiseClickIfArmed();
}

void Button::clicked(bool)
{
    press();
}
