#include "shell/journal_window.h"

#include "controls/colours.h"
#include "controls/fonts.h"
#include "shell/dialog_tag.h"
#include "shell/journal.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;

}  // namespace

JournalWindow::JournalWindow(const Journal& journal, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmJournal"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Журнал"));
    setAccessibleDescription(tr("Закрыть: Escape."));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(192, 192, 192));

    m_list->setObjectName(QStringLiteral("lstJournal"));
    m_list->setAccessibleName(windowTitle());
    m_list->setGeometry(8, 8, kWidth - 16, kHeight - 16);
    m_list->setFont(windowFont());
    m_list->setWordWrap(true);
    m_list->addItems(journal.lines());
    connect(&journal, &Journal::added, m_list, [this](const QString& line) { m_list->addItem(line); });
    m_list->setCurrentRow(m_list->count() - 1);
    m_list->installEventFilter(this);
    m_list->setFocus();
    // The list keeps Escape to itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void JournalWindow::showOverModal()
{
    // Like a message, it stays above the topmost modal window, which would otherwise
    // block it.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* above = modal && modal != this ? modal : parentWidget();
    if (above && windowHandle())
        windowHandle()->setTransientParent(above->windowHandle());
    if (!isVisible()) {
        const QRect owner = above ? above->frameGeometry() : QRect();
        move(owner.center() - rect().center());
        show();
    }
    raise();
    activateWindow();
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt tells screen readers of the list as it takes the focus and of a line only as it
    // becomes current, so the newest line would not be read until the player moves: the
    // line's focus follows the list's, once that has been sent.
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, m_list, [this] {
            if (!m_list->hasFocus() || m_list->currentRow() < 0)
                return;
            QAccessibleEvent focus(m_list, QAccessible::Focus);
            focus.setChild(m_list->currentRow());
            QAccessible::updateAccessibility(&focus);
        });
    }
    return QDialog::eventFilter(watched, event);
}
