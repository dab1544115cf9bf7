#pragma once

#include "controls/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// What the game has a screen reader say at once in one window: the text of every notice
// (an object of the notification role, which Orca reads as it shows) that appears there,
// in order. Qt tells the bus of a notice when it is shown, which is when this hears it.
class HeardAnnouncements final : public QObject {
public:
    explicit HeardAnnouncements(QWidget* window)
    {
        const auto announcers = window->findChildren<Announcer*>();
        for (Announcer* announcer : announcers) {
            const auto notices = announcer->findChildren<QWidget*>();
            for (QWidget* notice : notices)
                notice->installEventFilter(this);
        }
    }

    QStringList said;

    // What was said once the game window has said what it keeps for the end of the
    // moment's events.
    const QStringList& settled()
    {
        QCoreApplication::sendPostedEvents();
        return said;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                said << iface->text(QAccessible::Name);
        }
        return false;
    }
};
