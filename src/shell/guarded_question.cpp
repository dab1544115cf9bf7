#include "shell/guarded_question.h"

#include "shell/tick_source.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

GuardedQuestion::GuardedQuestion(const QString& title, const QString& text, StandardButton safeAnswer,
                                 TickSource& ticks, QWidget* owner)
    : QMessageBox(NoIcon, title, text, Yes | No, owner), m_ticks(ticks)
{
    setDefaultButton(safeAnswer);
    setEscapeButton(No);
}

bool GuardedQuestion::askYes()
{
    return exec() == Yes;
}

void GuardedQuestion::showEvent(QShowEvent* event)
{
    m_shownAt = m_ticks.now();
    m_held.clear();
    m_releasedAt.clear();
    // The keys go to the button that has the focus, not to the box.
    qApp->installEventFilter(this);
    QMessageBox::showEvent(event);
}

void GuardedQuestion::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QMessageBox::hideEvent(event);
}

bool GuardedQuestion::isStalePress(const QKeyEvent& press)
{
    if (press.isAutoRepeat() || m_ticks.now() - m_shownAt < kSettleMs)
        return true;
    // On X the toolkit calls a press auto-repeated only when the next press is already
    // queued as it reads the release; on a busy machine it often is not, and a held key's
    // repeat comes as a release and a press of the same moment. A time of 0 is unknown.
    const auto released = m_releasedAt.constFind(press.key());
    const bool releasedJustNow = released != m_releasedAt.cend() && press.timestamp() != 0
                                 && released.value() == press.timestamp();
    const bool letGo = released != m_releasedAt.cend() && !releasedJustNow;
    return releasedJustNow || (m_held.contains(press.key()) && !letGo);
}

bool GuardedQuestion::takesKey(const QKeyEvent& key)
{
    const int code = key.key();
    // A release answers nothing: a button clicks on one only after taking its press.
    if (key.type() == QEvent::KeyRelease) {
        m_releasedAt.insert(code, key.timestamp());
        return true;
    }
    const bool stale = isStalePress(key);
    m_releasedAt.remove(code);
    if (stale)
        m_held.insert(code);
    else
        m_held.remove(code);
    return !stale;
}

bool GuardedQuestion::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool noted = type != QEvent::ShortcutOverride && key.timestamp() != 0;
    bool takes = true;
    if (watched == windowHandle() && noted) {
        // Each key is noted once, as the window system brings it to the question's window
        // with its time.
        takes = takesKey(key);
    } else if (watched == windowHandle()
               || (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)) {
        // From there the key goes on to the widgets, or, while the accessibility bridge
        // listens, a copy of it without its time that the bridge hands back later: either
        // is judged as the original was. A button's shortcut letter answers before the key
        // reaches the window: an accepted override keeps it from answering with a key the
        // window would not take.
        takes = type == QEvent::KeyRelease || !isStalePress(key);
    }
    if (takes)
        return false;
    event->accept();
    return true;
}
