#include "shell/message_window.h"

#include "controls/button.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "shell/dialog_tag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

// Watches the modal windows of the program close, for the messages that show without
// blocking.
class ModalWatch final : public QObject {
public:
    static void install()
    {
        static ModalWatch watch;
        static const bool installed = [] {
            qApp->installEventFilter(&watch);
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
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* top : windows) {
            auto* message = qobject_cast<MessageWindow*>(top);
            if (!message || !message->m_shownAs || !message->isVisible() || message == window)
                continue;
            message->stayAboveModal();
            if (!newest || message->m_shownAs > newest->m_shownAs)
                newest = message;
        }
        // Once the closed window's own activation of the window behind it is done.
        if (newest)
            QTimer::singleShot(0, newest, &MessageWindow::bringForward);
        return false;
    }
};

MessageWindow::MessageWindow(const QString& text, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_label(new QLabel(this)),
      m_ok(new Button(this))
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
    ModalWatch::install();
    // The window is made now, so that it is placed over its modal window before it shows.
    winId();
    stayAboveModal();
    show();
    if (QApplication::activeModalWidget())
        bringForward();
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
    raise();
    activateWindow();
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
