/*
 * Sets or clears a dialog's description by its text's word count.
 */
#include "controls/dialog_description.h"

#include <QString>
#include <QWidget>

void describeByText(QWidget* dialog, const QString& text)
{
    // simplified() turns line breaks into spaces, so they part words too.
    const bool labelRead = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3;
    dialog->setAccessibleDescription(labelRead ? QString() : text);
}
