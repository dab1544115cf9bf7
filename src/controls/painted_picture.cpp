/*
 * Draws a label's pixmap just before its first show is handled, and has Qt report such labels to
 * assistive tools as graphics.
 */
#include "controls/painted_picture.h"

#include <QAccessibleWidget>

#include <utility>

namespace {

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<PaintedPicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

PaintedPicture::PaintedPicture(std::function<QPixmap()> draw, QWidget* parent) : QLabel(parent), m_draw(std::move(draw))
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void PaintedPicture::showEvent(QShowEvent* event)
{
    if (m_draw) {
        setPixmap(m_draw());
        // Dropping the function makes later shows keep the pixmap and releases whatever it
        // captured.
        m_draw = nullptr;
    }
    QLabel::showEvent(event);
}
