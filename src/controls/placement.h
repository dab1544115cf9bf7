#pragma once

#include <QRect>

class QWidget;

// One row of a window's layout table: the control's object name, its caption and where it
// sits. The caption is marked with QT_TRANSLATE_NOOP in the window's own context and goes
// through the translation when it is placed, so the table holds no shown text; null where
// the control has none.
struct Placement {
    const char* objectName;
    const char* caption;
    QRect geometry;
};

// Names and places the control; the translated caption becomes what a button or a label
// shows, and the accessible name of any other control.
void place(QWidget& control, const Placement& where, const char* context);
