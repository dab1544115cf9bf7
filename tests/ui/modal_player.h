#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <utility>

// Answers a test's modal windows the way a player would. Each step runs once, on the
// next modal window to come up, and must name it (its objectName, or its class for a
// Qt box). A standing answer (whenever) serves every window of its name that no step is
// waiting for. A window neither expects is hidden, which ends its modal display, and
// noted in `unexpected`, so that a wrong window fails the test instead of hanging it.
//
// A step runs inside a timer's tick and that timer cannot fire again until the step
// returns, so a step that makes its window open another modal one must do it through
// a queued call (see closeBox).
class ModalPlayer final : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalPlayer()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

    void then(const QString& name, Step step) { m_steps.emplace_back(name, std::move(step)); }
    // A standing answer: runs every time a window of this name comes up and no step
    // is waiting for it, e.g. a console that is on top again between its own dialogs.
    void whenever(const QString& name, Step step) { m_standing.insert(name, std::move(step)); }
    bool allPlayed() const { return m_steps.empty(); }

    QStringList seen;
    QStringList unexpected;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_current && event->type() == QEvent::Hide)
            m_current = nullptr;
        return false;
    }

private:
    static QString nameOf(const QWidget* window)
    {
        return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                              : window->objectName();
    }

    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_current)
            return;
        m_current = modal;
        modal->installEventFilter(this);
        const QString name = nameOf(modal);
        if ((m_steps.empty() || m_steps.front().first != name) && m_standing.contains(name)) {
            m_standing.value(name)(modal);
            return;
        }
        if (m_steps.empty() || m_steps.front().first != name) {
            unexpected << name;
            modal->hide();
            return;
        }
        const Step step = std::move(m_steps.front().second);
        m_steps.pop_front();
        seen << name;
        step(modal);
    }

    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::deque<std::pair<QString, Step>> m_steps;
    QHash<QString, Step> m_standing;
};

// The player's click on the close box: a close request from the window system.
inline void closeBox(QWidget* window)
{
    QMetaObject::invokeMethod(
        window, [window] { window->windowHandle()->close(); }, Qt::QueuedConnection);
}

// The captions of a question box's Yes and No buttons as the player reads them, without
// the marks of their shortcut letters.
inline QStringList yesNoCaptions(const QMessageBox* box)
{
    QStringList captions;
    for (const QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
        const QAbstractButton* button = box->button(which);
        captions << (button ? button->text().remove(QLatin1Char('&')) : QString());
    }
    return captions;
}
