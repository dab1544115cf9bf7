#include "controls/styled_button.h"

#include "controls/fonts.h"
#include "controls/hover_poll.h"
#include "controls/keyboard_press.h"
#include "controls/pump_events.h"
#include "controls/styled_button_accessible.h"
#include "controls/twips.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kDefaultWidthTwips = 1644;
constexpr int kDefaultHeightTwips = 516;
const QColor kBorderColour(0, 192, 0);

}  // namespace

StyledButton::StyledButton(const Look& look, QWidget* parent)
    : QWidget(parent), m_face(new QWidget(this)), m_label(new QLabel(m_face))
{
    StyledButtonAccessible::install();
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, look.background);
    surface.setColor(QPalette::WindowText, look.caption);
    setPalette(surface);
    setCursor(Qt::PointingHandCursor);

    m_face->setObjectName(QStringLiteral("Frame1"));
    m_face->setAutoFillBackground(true);
    m_label->setObjectName(QStringLiteral("lbl"));
    m_label->setFont(sansFont(7.8, true));
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The caption has no window of its own: the cursor over it is over the face.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setText(QStringLiteral("Hello"));
    // Every button starts with this caption in this font, and the caption's height
    // places it on the face for good: measured once, not for each of the game window's
    // forty buttons.
    static const QSize kCaptionSize = [this] {
        m_label->adjustSize();
        return m_label->size();
    }();
    m_label->resize(kCaptionSize);

    resize(twipsToPx(kDefaultWidthTwips), twipsToPx(kDefaultHeightTwips));

    // The face covers the surface, so the focus mark is drawn on it.
    m_keys = new KeyboardPress(this, m_face, TabChain::Group::First, [this] { press(); });
    m_keys->setReachable(false);
}

StyledButton::~StyledButton()
{
    HoverPoll::instance().disarm(this);
}

QString StyledButton::Caption() const
{
    return m_label->text();
}

void StyledButton::setCaption(const QString& text)
{
    m_label->setText(text);
    setAccessibleName(text);
}

void StyledButton::setRuning(bool armed)
{
    const bool changed = armed != m_armed;
    m_armed = armed;
    if (changed) {
        // A disarmed button reads as disabled on the accessibility bus; screen readers keep
        // the states they were told, so they must hear of the change.
        QAccessible::State disabled;
        disabled.disabled = true;
        QAccessibleStateChangeEvent event(this, disabled);
        QAccessible::updateAccessibility(&event);
    }
    // Tab passes over a button that is not armed, as a click would do nothing there.
    m_keys->setReachable(armed);
    if (armed)
        HoverPoll::instance().arm(this);
    else
        HoverPoll::instance().disarm(this);
    PumpEvents();
    if (!armed)
        Mouseout();
}

void StyledButton::MouseOn()
{
    if (m_borderShown)
        return;
    m_borderShown = true;
    update();
}

void StyledButton::Mouseout()
{
    if (!m_borderShown)
        return;
    m_borderShown = false;
    update();
}

bool StyledButton::isOwnSurface(const QWidget* widget) const
{
    return widget && (widget == this || widget == m_face || widget == m_label);
}

QSize StyledButton::sizeHint() const
{
    return {twipsToPx(kDefaultWidthTwips), twipsToPx(kDefaultHeightTwips)};
}

void StyledButton::paintEvent(QPaintEvent*)
{
    if (!m_borderShown)
        return;
    QPainter painter(this);
    painter.setPen(kBorderColour);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void StyledButton::resizeEvent(QResizeEvent*)
{
    // The face leaves a ring of about one pixel on every side, where the border shows.
    const int w = width();
    const int h = height();
    m_face->setGeometry(1, 1, qMax(0, w - 2), qMax(0, h - 2));
    const int labelHeight = m_label->height();
    const int top = twipsToPx(h * kTwipsPerPixel / 2.0 - labelHeight * kTwipsPerPixel / 2.0 + 30);
    m_label->setGeometry(0, top, w - 2, labelHeight);
}

void StyledButton::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void StyledButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPoint onFace = m_face->mapFrom(this, event->position().toPoint());
    clicked(m_face->rect().contains(onFace));
}

void StyledButton::raiseClickIfArmed()
{
    // A disabled button (its panel is busy) ignores presses from assistive tools too.
    if (m_armed && isEnabled())
        emit Click();
}
