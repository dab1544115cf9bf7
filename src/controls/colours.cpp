/*
 * Changes a copy of the palette, so the widget's other roles keep their colours.
 */
#include "controls/colours.h"

#include <QColor>
#include <QWidget>

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
