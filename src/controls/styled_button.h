#pragma once

#include "controls/hover_target.h"

#include <QColor>
#include <QString>
#include <QWidget>

class KeyboardPress;
class QLabel;

// The flat, painted push button every window of the game is made of. A thin green
// border shows while the cursor is over it; hovering is polled (see HoverPoll), not
// taken from enter and leave events, so a window lying over the button counts as
// "not over it". The button raises Click only while it is armed (Runing), so arming
// doubles as enabling.
class StyledButton : public QWidget, public HoverTarget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Runing READ Runing WRITE setRuning)

public:
    struct Look {
        QColor background;
        QColor caption;
    };

    StyledButton(const Look& look, QWidget* parent);
    ~StyledButton() override;

    QString Caption() const;
    // Changes only the text: the caption is placed again at the next resize.
    void setCaption(const QString& text);

    bool Runing() const { return m_armed; }
    void setRuning(bool armed);

    bool borderShown() const { return m_borderShown; }
    void MouseOn() override;
    void Mouseout() override;

    bool isShown() const override { return isVisible(); }
    // Whether `widget` (the one under the cursor) is this button's surface or face.
    bool isOwnSurface(const QWidget* widget) const override;

    // A press through the mouse or an assistive tool: runs pending events, repaints,
    // then raises Click if armed.
    virtual void press() = 0;

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Where a click landed: on the face (frame or caption) or on the outer ring.
    virtual void clicked(bool onFace) = 0;
    void raiseClickIfArmed();

private:
    QWidget* m_face;
    QLabel* m_label;
    KeyboardPress* m_keys;
    bool m_armed = false;
    bool m_borderShown = true;
    bool m_pressed = false;
};
