#pragma once

#include <QPalette>

class QColor;
class QWidget;

// Gives one colour role of a widget's palette a colour, the way every window of the
// game colours its backgrounds and texts.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
