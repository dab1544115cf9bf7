#include "desktop/desktop_panel.h"

#include "controls/button.h"
#include "controls/colours.h"
#include "controls/keyboard_press.h"
#include "controls/painted_picture.h"
#include "controls/placement.h"
#include "desktop/browser_window.h"
#include "shell/game_host.h"
#include "world/awards.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kIconSide = 32;
constexpr int kSlotLeft = 24;
constexpr int kStartWidth = 240;
constexpr int kStartHeight = 26;
constexpr int kIconLeft = kSlotLeft + (kStartWidth - kIconSide) / 2;
constexpr int kAreaMargin = 8;

// The panel's controls in the order they are made, which is their Tab order.
enum Row { Area, Hint, BrowserIcon, BrowserStart, MailIcon, MailStart };
constexpr Placement kLayout[] = {
    {"Frame1",
     nullptr,
     {kAreaMargin, kAreaMargin, Panel::kBoxWidth - 2 * kAreaMargin, Panel::kBoxHeight - 2 * kAreaMargin}},
    {"lblHint",
     QT_TRANSLATE_NOOP("DesktopPanel",
                       "Если рабочий стол пуст, установите программы из магазина и они появяться здесь. "
                       "(Не все программы появляються на рабочем столе.)"),
     {kSlotLeft, 14, Panel::kBoxWidth - 2 * kSlotLeft, 32}},
    {"imgIE", nullptr, {kIconLeft, 58, kIconSide, kIconSide}},
    // The program's own name, the same in every language.
    {"IEStart", nullptr, {kSlotLeft, 92, kStartWidth, kStartHeight}},
    {"imgOutlook", nullptr, {kIconLeft, 134, kIconSide, kIconSide}},
    {"OutlookStart",
     QT_TRANSLATE_NOOP("DesktopPanel", "Проверить почту в Outlook"),
     {kSlotLeft, 168, kStartWidth, kStartHeight}},
};

// The browser's icon: a blue "e" in a golden ring.
QPixmap browserIcon()
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(240, 190, 0), 2));
    painter.drawEllipse(QRectF(1, 11, 30, 11));
    const QRectF letter(7, 5, 18, 22);
    painter.setPen(QPen(QColor(60, 150, 255), 4.5, Qt::SolidLine, Qt::FlatCap));
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock. 320 of the 360
    // degrees are drawn, which leaves a 40 degree gap under the right end of the crossbar and
    // makes the ring an "e".
    painter.drawArc(letter, 0, 320 * 16);
    painter.drawLine(QPointF(letter.left(), letter.center().y()), QPointF(letter.right(), letter.center().y()));
    return pixmap;
}

// The mail program's icon: an envelope.
QPixmap mailIcon()
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(2, 7, 28, 19);
    painter.setPen(QPen(QColor(40, 40, 120), 1.5));
    painter.setBrush(QColor(250, 250, 230));
    painter.drawRect(envelope);
    QPainterPath flap;
    flap.moveTo(envelope.topLeft());
    // The tip of the flap lies at (16, 18): halfway across the envelope and 11 below its top edge
    // at 7.
    flap.lineTo(envelope.center().x(), envelope.top() + 11);
    flap.lineTo(envelope.topRight());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flap);
    return pixmap;
}

}  // namespace

DesktopPanel::DesktopPanel(GameHost& game)
    : Panel(QStringLiteral("frmDesktop"), tr("Рабочий стол: запуск программ"), game)
{
    // The panel's box stays grey like every other; the framed area inside it is the
    // simulated desktop.
    auto* area = new QFrame(box());
    place(*area, kLayout[Area], staticMetaObject.className());
    area->setFrameShape(QFrame::Box);
    area->setAutoFillBackground(true);
    setColour(area, QPalette::Window, QColor(0, 128, 128));

    m_hint = new QLabel(box());
    place(*m_hint, kLayout[Hint], staticMetaObject.className());
    m_hint->setWordWrap(true);
    setColour(m_hint, QPalette::WindowText, Qt::white);
    // Tab stops on it, with the focus mark of every other stop, so that a desktop with
    // no program is not a panel the focus cannot enter, and a screen reader reads it
    // there. Pressing it does nothing.
    new KeyboardPress(m_hint, m_hint, TabChain::Group::Rest, [] {});

    m_imgIE = addIcon(browserIcon, kLayout[BrowserIcon]);
    m_IEStart = addStart(kLayout[BrowserStart]);
    m_IEStart->setCaption(QStringLiteral("Internet Explorer"));
    m_imgOutlook = addIcon(mailIcon, kLayout[MailIcon]);
    m_OutlookStart = addStart(kLayout[MailStart]);
    connect(m_IEStart, &StyledButton::Click, this, &DesktopPanel::openBrowser);
    connect(m_OutlookStart, &StyledButton::Click, this, &DesktopPanel::openMail);
}

QLabel* DesktopPanel::addIcon(QPixmap (*draw)(), const Placement& where)
{
    auto* icon = new PaintedPicture(draw, box());
    place(*icon, where, staticMetaObject.className());
    icon->hide();
    return icon;
}

Button* DesktopPanel::addStart(const Placement& where)
{
    auto* start = new Button(box());
    place(*start, where, staticMetaObject.className());
    start->hide();
    return start;
}

void DesktopPanel::showStartButtons()
{
    const PlayerState& state = game().state();
    // The icon stands for the whole slot, since icon and button are hidden and shown together.
    // Once it has been shown the test fails, so later calls leave the slot alone. The two slots
    // are judged separately, and either may appear first.
    if (m_imgIE->isHidden() && Awards::browserSlotReady(state)) {
        m_imgIE->show();
        m_IEStart->show();
    }
    if (m_imgOutlook->isHidden() && Awards::mailSlotReady(state)) {
        m_imgOutlook->show();
        m_OutlookStart->show();
    }
}

QString DesktopPanel::announcement() const
{
    if (!m_IEStart->isHidden() || !m_OutlookStart->isHidden())
        return Panel::announcement();
    return Panel::announcement() + QStringLiteral(". ") + m_hint->text();
}

void DesktopPanel::openBrowser()
{
    // The browser deletes itself when the modal run ends.
    auto* browser = new BrowserWindow(game().context(), &game().ownerWindow());
    // Blocks until the browser is closed; the pointer must not be used after this line.
    browser->exec();
}

void DesktopPanel::openMail()
{
    game().Msg(tr("Ненайдена библиотека msoshared.dll"));
}
