#include "controls/announcer.h"

#include "controls/told_texts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

#include <utility>

namespace {

// The bar is only there to hold the notice: kept from the screen readers' reviews of the
// window, which would read it as an empty status bar.
class BarAccessible final : public QAccessibleWidget {
public:
    explicit BarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    // Orca speaks an announcement with the context of its window when that window is a
    // dialog: the dialog's title and description before every console reply, and a
    // message's text twice. The bar therefore stands directly under the application, as
    // a window of its own would, and its notice is read alone.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<Announcer*>(widget))
        return new BarAccessible(widget);
    if (widget->parentWidget() && dynamic_cast<Announcer*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

constexpr int kLongestWaitMs = 1000;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), m_notice(new QWidget(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    m_notice->setGeometry(0, 0, 0, 0);
    m_notice->hide();
}

void Announcer::announce(const QString& text)
{
    // Qt tells the bus that the notice is showing each time it is shown, and Orca reads
    // it then, with the name it has at that moment.
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
    ToldTexts::hub().tell(text);
}

void Announcer::announceWhenActive(const QString& text)
{
    if (window()->isActiveWindow()) {
        announceLater(text);
        return;
    }
    if (m_pending.isEmpty())
        window()->installEventFilter(this);
    m_pending = text;
    // A window system that gives the window no activation does not keep the text back
    // for long.
    QTimer::singleShot(kLongestWaitMs, this, [this] {
        if (m_pending.isEmpty())
            return;
        window()->removeEventFilter(this);
        announce(std::exchange(m_pending, QString()));
    });
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate && !m_pending.isEmpty()) {
        window()->removeEventFilter(this);
        announceLater(std::exchange(m_pending, QString()));
    }
    return false;
}

// After what the activation sends the screen reader, which goes out as it is handled.
void Announcer::announceLater(const QString& text)
{
    QTimer::singleShot(0, this, [this, text] { announce(text); });
}
