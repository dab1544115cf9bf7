#pragma once

class QWidget;

// A control that shows whether the cursor is over it, as the hover poll tells it.
class HoverTarget {
public:
    // A control not shown cannot be under the cursor.
    virtual bool isShown() const = 0;
    // Whether `widget` (the one under the cursor) is the control's surface.
    virtual bool isOwnSurface(const QWidget* widget) const = 0;
    virtual void MouseOn() = 0;
    virtual void Mouseout() = 0;

protected:
    ~HoverTarget() = default;
};
