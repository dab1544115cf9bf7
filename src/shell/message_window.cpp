#include "shell/message_window.h"

#include "controls/button.h"
#include "controls/colours.h"
#include "shell/dialog_tag.h"

#include <QKeyEvent>
#include <QLabel>

MessageWindow::MessageWindow(const QString& text, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_label(new QLabel(this)),
      m_ok(new Button(this))
{
    setObjectName(QStringLiteral("frmMsg"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Внимание"));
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
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSize(10);
    serif.setBold(true);
    m_label->setFont(serif);
    // Messages quote texts of the save file and of the contracts.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(text);
    m_label->setAccessibleName(text);

    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setCaption(QStringLiteral("Закрыть"));
    m_ok->setGeometry((375 - 110) / 2, 78, 110, 30);
    connect(m_ok, &StyledButton::Click, this, &QDialog::close);
    m_ok->setRuning(true);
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
