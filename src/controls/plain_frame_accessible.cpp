#include "controls/plain_frame_accessible.h"

#include <QFrame>

namespace {

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    // Only QFrame itself (or a subclass without a class of its own for Qt): labels,
    // text boxes and the game's own frames have interfaces of their own.
    if (object->metaObject() != &QFrame::staticMetaObject)
        return nullptr;
    auto* frame = static_cast<QFrame*>(object);
    return frame->isWindow() ? nullptr : new PlainFrameAccessible(frame);
}

}  // namespace

PlainFrameAccessible::PlainFrameAccessible(QFrame* frame) : QAccessibleWidget(frame, QAccessible::Pane) {}

void PlainFrameAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
