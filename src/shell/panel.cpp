#include "shell/panel.h"

#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/tab_chain.h"
#include "shell/game_host.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace {

// Screen readers announce a panel as a group of controls under its heading; Qt would
// report a plain frame.
QAccessibleInterface* panelInterface(const QString&, QObject* object)
{
    if (auto* panel = qobject_cast<Panel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    return nullptr;
}

// The inner box: a filled rectangle with a 3 px light-green border.
class PanelBox final : public QFrame {
public:
    explicit PanelBox(QWidget* parent) : QFrame(parent) {}
    QColor fill{192, 192, 192};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 255, 128));
        painter.fillRect(rect().adjusted(3, 3, -3, -3), fill);
    }
};

constexpr int kHeadingHeight = 34;
constexpr int kMargin = 8;

}  // namespace

Panel::Panel(const QString& objectName, const QString& heading, GameHost& game)
    : QFrame(&game.ownerWindow()), m_game(game), m_heading(new QLabel(heading, this)), m_box(new PanelBox(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(panelInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(objectName);
    setAccessibleName(heading);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(128, 128, 128));

    m_heading->setFont(sansFont(16, true));
    setColour(m_heading, QPalette::WindowText, Qt::white);
    m_heading->setAlignment(Qt::AlignCenter);

    m_box->setObjectName(QStringLiteral("box"));
    // The amount before the transfer buttons, the contract before its button.
    TabChain::readInOrder(m_box);
    hide();
}

QString Panel::announcement() const
{
    return m_heading->text();
}

void Panel::setBoxColour(const QColor& colour)
{
    static_cast<PanelBox*>(m_box)->fill = colour;
    m_box->update();
}

void Panel::resizeEvent(QResizeEvent*)
{
    m_heading->setGeometry(0, 0, width(), kHeadingHeight);
    m_box->setGeometry(kMargin, kHeadingHeight, width() - 2 * kMargin, height() - kHeadingHeight - kMargin);
}

void Panel::hideEvent(QHideEvent* event)
{
    // Qt moves the focus off a control that is hidden only while its window is active;
    // otherwise the window keeps it in mind and, once active again, sends the keys to
    // the hidden control. A control on a panel not shown must never take keys.
    QWidget* focus = window()->focusWidget();
    if (isHidden() && focus && isAncestorOf(focus))
        focus->clearFocus();
    QFrame::hideEvent(event);
}
