#pragma once

#include <QAccessibleWidget>

class QFrame;

// Qt reports a plain QFrame (a panel's inner box, a framed area, a page, a line) with
// the role that its Linux bridge puts on the bus as a frame, which screen readers take
// for a window of its own: Orca then finds that "window" never active and drops every
// focus change inside it. This reports such a frame as what it is, a panel of the
// window that holds it.
class PlainFrameAccessible final : public QAccessibleWidget {
public:
    explicit PlainFrameAccessible(QFrame* frame);

    // Registers the interface with Qt once; frames made before keep their first one.
    static void install();
};
