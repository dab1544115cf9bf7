#include "shell/guarded_question.h"

#include "shell/tick_source.h"

#include <QApplication>
#include <QKeyEvent>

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
    // The keys go to the button that has the focus, not to the box.
    qApp->installEventFilter(this);
    QMessageBox::showEvent(event);
}

void GuardedQuestion::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QMessageBox::hideEvent(event);
}

bool GuardedQuestion::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && m_ticks.now() - m_shownAt >= kSettleMs)
        return false;
    // An accepted override keeps a button's shortcut letter from answering as well.
    event->accept();
    return true;
}
