/*
 * Applies one layout row to a control, choosing by its type where the caption goes.
 */
#include "controls/placement.h"

#include "controls/styled_button.h"

#include <QCoreApplication>
#include <QLabel>

void place(QWidget& control, const Placement& where, const char* context)
{
    control.setObjectName(QLatin1String(where.objectName));
    if (where.caption != nullptr) {
        // The context must be the one the caption was marked under, or the lookup returns the
        // source text untranslated.
        const QString caption = QCoreApplication::translate(context, where.caption);
        if (auto* button = qobject_cast<StyledButton*>(&control))
            button->setCaption(caption);
        else if (auto* label = qobject_cast<QLabel*>(&control))
            label->setText(caption);
        else
            control.setAccessibleName(caption);
    }
    control.setGeometry(where.geometry);
}
