/*
 * Paints a small medal, gold on a red ribbon or silver on a blue one, as a picture for the status
 * area. The constructor gives PaintedPicture a function that draws it and leaves the widget
 * hidden, so its owner has to show it.
 */
#include "app/award_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap medal(const QColor& metal, const QColor& ribbon)
{
    QPixmap pixmap(AwardPicture::kSide, AwardPicture::kSide);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ribbon);
    painter.drawPolygon(QPolygon({{7, 0}, {12, 0}, {14, 10}, {9, 10}}));
    painter.drawPolygon(QPolygon({{14, 0}, {19, 0}, {17, 10}, {12, 10}}));
    painter.setBrush(metal);
    painter.setPen(QPen(metal.darker(160), 1));
    // Drawn after the ribbons, whose ends at y 10 it overlaps from y 9. It reaches y 25, leaving
    // room for half the outline within the 26 pixels.
    painter.drawEllipse(QRectF(5, 9, 16, 16));
    painter.setPen(QPen(metal.darker(200), 1.5));
    painter.drawEllipse(QRectF(9, 13, 8, 8));
    return pixmap;
}

}  // namespace

AwardPicture::AwardPicture(Kind kind, QWidget* parent)
    : PaintedPicture(
        [kind] {
            return kind == Kind::Computer ? medal(QColor(255, 200, 40), QColor(200, 0, 0))
                                          : medal(QColor(210, 210, 220), QColor(0, 90, 200));
        },
        parent)
{
    setFixedSize(kSide, kSide);
    setAccessibleName(kind == Kind::Computer ? tr("Лучший комп") : tr("Лучшие проги"));
    hide();
}
