/*
 * A face click runs pending events around a repaint and checks arming last, so those events can
 * still disarm it.
 */
#include "controls/light_button.h"

#include "controls/pump_events.h"

LightButton::LightButton(QWidget* parent) : StyledButton({QColor(224, 224, 224), QColor(128, 64, 0)}, parent) {}

void LightButton::press()
{
    PumpEvents();
    repaint();
    PumpEvents();
    raiseClickIfArmed();
}

void LightButton::clicked(bool onFace)
{
    if (onFace)
        press();
    else
        PumpEvents();
}
