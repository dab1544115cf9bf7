#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

// A key that works in every window of the program that takes keys, a dialog over the
// game window included. Qt's shortcuts belong to one window and stop while a modal window
// blocks it, and the keys meant here must reach past the console and its dialogs. The key
// goes no further than `pressed`, so no control of the window sees it.
class ProgramKey final : public QObject {
public:
    ProgramKey(const QKeySequence& key, QObject* parent, std::function<void()> pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeySequence m_key;
    std::function<void()> m_pressed;
};
