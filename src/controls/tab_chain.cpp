#include "controls/tab_chain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The group a control joined, kept on the control so that it goes with it.
constexpr char kGroupProperty[] = "tabChainGroup";
constexpr char kReadInOrder[] = "tabInReadingOrder";

// Whether `widget` sits in a container that is walked in reading order alone.
bool inReadingOrderContainer(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (w->property(kReadInOrder).toBool())
            return true;
    }
    return false;
}

// The places of the widget and its containers, from the window down.
QList<QPoint> placePath(const QWidget* widget, const QWidget* window)
{
    QList<QPoint> path;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        path.prepend(w->pos());
    return path;
}

// Top to bottom, then left to right, among the children of the first container the two
// do not share; a container comes before what it holds.
bool readsBefore(const QList<QPoint>& a, const QList<QPoint>& b)
{
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a[i].y() != b[i].y())
            return a[i].y() < b[i].y();
        if (a[i].x() != b[i].x())
            return a[i].x() < b[i].x();
    }
    return a.size() < b.size();
}

}  // namespace

void TabChain::join(QWidget* control, Group group)
{
    static TabChain chain;
    static const bool installed = [] {
        qApp->installEventFilter(&chain);
        return true;
    }();
    Q_UNUSED(installed);
    control->setProperty(kGroupProperty, static_cast<int>(group));
}

void TabChain::arrange(QWidget* window)
{
    struct Entry {
        QWidget* widget;
        bool first;
        QList<QPoint> path;
    };
    QList<Entry> entries;
    bool anyJoined = false;
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* widget : children) {
        if (widget->window() != window || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        const QVariant group = widget->property(kGroupProperty);
        anyJoined = anyJoined || group.isValid();
        const bool first = (group.isValid() && group.toInt() == static_cast<int>(Group::First))
                           || inReadingOrderContainer(widget, window);
        entries.append({widget, first, placePath(widget, window)});
    }
    if (!anyJoined)
        return;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.first != b.first)
            return a.first;
        return readsBefore(a.path, b.path);
    });
    for (qsizetype i = 1; i < entries.size(); ++i)
        QWidget::setTabOrder(entries[i - 1].widget, entries[i].widget);
}

void TabChain::readInOrder(QWidget* container)
{
    container->setProperty(kReadInOrder, true);
}

bool TabChain::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here, the hover poll's ticks among them.
    if ((event->type() != QEvent::Show && event->type() != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget->isWindow()) {
        arrange(widget);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Once per key: where it arrives, not again at each parent it travels on to.
        QWidget* focus = QApplication::focusWidget();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && widget == (focus ? focus : widget->window()))
            arrange(widget->window());
    }
    return false;
}
