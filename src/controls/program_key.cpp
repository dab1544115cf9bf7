#include "controls/program_key.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

ProgramKey::ProgramKey(const QKeySequence& key, QObject* parent, std::function<void()> pressed)
    : QObject(parent), m_key(key), m_pressed(std::move(pressed))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ProgramKey::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window first and then its focused control; taken at the window it
    // is seen once. A window that a modal one blocks gets no keys at all.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) != m_key)
        return false;
    m_pressed();
    return true;
}
