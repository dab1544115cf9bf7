#include "controls/light_button.h"

#include "controls/pump_events.h"

#include <QPointer>

LightButton::LightButton(QWidget* parent) : StyledButton({QColor(224, 224, 224), QColor(128, 64, 0)}, parent) {}

void LightButton::press()
{
    // The pending events may close the button's window and delete the button with it.
    const QPointer<LightButton> alive(this);
    PumpEvents();
    if (!alive)
        return;
    repaint();
    PumpEvents();
    if (alive)
        raiseClickIfArmed();
}

void LightButton::clicked(bool onFace)
{
    if (onFace)
        press();
    else
        PumpEvents();
}
