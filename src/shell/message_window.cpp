#include "shell/message_window.h"

#include "controls/announcer.h"
#include "controls/button.h"
#include "controls/colours.h"
#include "controls/dialog_description.h"
#include "controls/fonts.h"
#include "controls/program_key.h"
#include "controls/told_texts.h"
#include "shell/dialog_tag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// Watches the modal windows of the program open and close, for the messages that show
// without blocking, and moves the keys between a modal window and the messages over it
// on F6.
class MessageWatch final : public QObject {
public:
    static void install()
    {
        static MessageWatch watch;
        static const bool installed = [] {
            qApp->installEventFilter(&watch);
            // F6, the usual key for the next pane: no typing uses it.
            new ProgramKey(QKeySequence(Qt::Key_F6), &watch, [] { nextPane(); });
            return true;
        }();
        Q_UNUSED(installed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here.
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal())
            return false;
        // Qt has taken the window off its modal ones by now.
        MessageWindow* newest = nullptr;
        for (MessageWindow* message : shownMessages()) {
            if (message == window)
                continue;
            message->stayAboveModal();
            if (!newest || message->m_shownAs > newest->m_shownAs)
                newest = message;
        }
        // Once the closed window's own activation of the window behind it is done, unless
        // another modal window (the next quiz question) has come up meanwhile.
        if (newest) {
            const QPointer<QWidget> modal = QApplication::activeModalWidget();
            QTimer::singleShot(0, newest, [newest, modal] {
                if (QApplication::activeModalWidget() == modal)
                    newest->bringForward();
            });
        }
        return false;
    }

private:
    static QList<MessageWindow*> shownMessages()
    {
        QList<MessageWindow*> messages;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* top : windows) {
            auto* message = qobject_cast<MessageWindow*>(top);
            if (message && message->m_shownAs && message->isVisible())
                messages << message;
        }
        return messages;
    }

    // The window that takes keys now, then the messages over it, newest first; F6 goes
    // on to the next of them, from the last back to the first.
    static void nextPane()
    {
        QWidget* modal = QApplication::activeModalWidget();
        QList<MessageWindow*> messages = shownMessages();
        QWidget* base = modal;
        if (!base && !messages.isEmpty())
            base = messages.first()->parentWidget();
        if (!base)
            return;
        const QWindow* baseHandle = base->windowHandle();
        messages.erase(std::remove_if(messages.begin(), messages.end(),
                                      [baseHandle](const MessageWindow* message) {
                                          return message->windowHandle()->transientParent() != baseHandle;
                                      }),
                       messages.end());
        std::sort(messages.begin(), messages.end(),
                  [](const MessageWindow* a, const MessageWindow* b) { return a->m_shownAs > b->m_shownAs; });
        QList<QWidget*> panes{base->window()};
        panes.append(QList<QWidget*>(messages.begin(), messages.end()));
        if (panes.size() < 2)
            return;
        const qsizetype current = panes.indexOf(QApplication::activeWindow());
        QWidget* next = panes.at((current + 1) % panes.size());
        if (auto* message = qobject_cast<MessageWindow*>(next))
            message->takeTheKeys();
        else
            next->activateWindow();
    }
};

MessageWindow::MessageWindow(const QString& text, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_label(new QLabel(this)),
      m_ok(new Button(this)),
      m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("frmMsg"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Внимание"));
    setFixedSize(375, 113);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(192, 192, 192));

    m_label->setObjectName(QStringLiteral("lbl"));
    m_label->setGeometry(8, 8, 359, 65);
    m_label->setFrameShape(QFrame::Box);
    // The text starts at the top and wraps; what does not fit is cut off at the bottom,
    // never the first line.
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setWordWrap(true);
    QFont serif = designFont(QStringLiteral("Times New Roman"));
    serif.setPointSize(10);
    serif.setBold(true);
    m_label->setFont(serif);
    // Messages quote texts of the save file and of the contracts.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(text);
    m_label->setAccessibleName(text);
    describeByText(this, text);

    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setCaption(tr("Закрыть"));
    m_ok->setGeometry((375 - 110) / 2, 78, 110, 30);
    connect(m_ok, &StyledButton::Click, this, &QDialog::close);
    m_ok->setRuning(true);
}

void MessageWindow::showNonBlocking()
{
    static quint64 shown = 0;
    m_shownAs = ++shown;
    MessageWatch::install();
    m_aside = QApplication::activeModalWidget() != nullptr;
    // The window system then does not give it the focus on showing; Qt passes this on
    // when it makes the window.
    setAttribute(Qt::WA_ShowWithoutActivating, m_aside);
    // The window is made now, so that it is placed over its modal window before it shows.
    winId();
    stayAboveModal();
    show();
    if (m_aside) {
        m_told = true;
        m_announcer->announce(text());
    }
}

// The owner stays the parent, so that the message lives as long as its owner does; only
// the window system's owner, which decides what blocks and what stacks, is the modal
// window.
void MessageWindow::stayAboveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* above = modal && modal != this ? modal : parentWidget();
    QWindow* handle = windowHandle();
    if (handle && above && above->windowHandle() != handle->transientParent())
        handle->setTransientParent(above->windowHandle());
}

// Only a message that takes keys now comes forward: one over the topmost modal window,
// or any while none is up.
void MessageWindow::bringForward()
{
    QWidget* modal = QApplication::activeModalWidget();
    const QWindow* handle = windowHandle();
    if (!isVisible() || !handle || (modal && handle->transientParent() != modal->windowHandle()))
        return;
    takeTheKeys();
}

void MessageWindow::takeTheKeys()
{
    m_aside = false;
    raise();
    activateWindow();
}

bool MessageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
        // A modal window opened over the message's own (the next quiz question, the
        // editor): the message goes above it, out of the way of its keys.
        if (m_shownAs && isVisible()) {
            stayAboveModal();
            m_aside = true;
            raise();
        }
        break;
    case QEvent::WindowActivate:
        // A window system that gives every new window the focus, or Qt's offscreen one,
        // made the message active: the keys go back to the modal window under it. A
        // click on the message is the player's choice.
        if (m_aside && QGuiApplication::mouseButtons() == Qt::NoButton) {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
                modal->activateWindow();
        } else {
            m_aside = false;
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void MessageWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A message shown aside is announced, which tells the journal too.
    if (!m_told && !m_aside) {
        m_told = true;
        ToldTexts::hub().tell(text());
    }
}

QString MessageWindow::text() const
{
    return m_label->text();
}

void MessageWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
}
