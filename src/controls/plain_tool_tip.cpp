#include "controls/plain_tool_tip.h"

#include <QHelpEvent>
#include <QRect>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

PlainToolTip::PlainToolTip(QWidget* widget) : QObject(widget) {}

void PlainToolTip::install(QWidget* widget)
{
    widget->installEventFilter(new PlainToolTip(widget));
}

bool PlainToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->toolTip();
    // An empty tooltip shows nothing, as Qt's own handling has it.
    if (tip.isEmpty())
        return false;
    // The text escaped into markup of its own, so that it is never read as markup.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpacePre),
                       widget, QRect(), widget->toolTipDuration());
    return true;
}
