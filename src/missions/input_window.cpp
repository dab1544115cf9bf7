#include "missions/input_window.h"

#include "controls/button.h"
#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "shell/dialog_tag.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 124;

QFont promptFont(bool bold)
{
    QFont font = designFont(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10.2);
    font.setBold(bold);
    return font;
}

}  // namespace

InputWindow::InputWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_lbl(new QLabel(this)),
      m_txtEnter(new QLineEdit(this)),
      m_cmdOK(new Button(this))
{
    setObjectName(QStringLiteral("frmInput"));
    DialogTag::mark(this);
    setWindowTitle(tr("Ввод"));
    setFixedSize(kWidth, kHeight);
    centreOnScreen(this);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(128, 128, 128));

    m_lbl->setObjectName(QStringLiteral("lbl"));
    // The questions are texts of the contracts.
    m_lbl->setTextFormat(Qt::PlainText);
    m_lbl->setGeometry(8, 8, kWidth - 16, 72);
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setWordWrap(true);
    m_lbl->setFont(promptFont(true));
    setColour(m_lbl, QPalette::WindowText, Qt::white);

    m_txtEnter->setObjectName(QStringLiteral("txtEnter"));
    m_txtEnter->setGeometry(8, 90, kWidth - 16 - 72 - 8, 24);
    m_txtEnter->setFont(promptFont(false));
    m_txtEnter->setAccessibleName(tr("Ответ"));

    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setCaption(QStringLiteral("OK"));
    m_cmdOK->setGeometry(kWidth - 8 - 72, 89, 72, 26);
    connect(m_cmdOK, &StyledButton::Click, this, &QWidget::hide);
    m_cmdOK->setRuning(true);

    m_txtEnter->setFocus();
}

void InputWindow::setPrompt(const QString& text)
{
    m_lbl->setText(text);
    m_lbl->setAccessibleName(text);
}

QString InputWindow::answer() const
{
    return m_txtEnter->text();
}

void InputWindow::clearAnswer()
{
    m_txtEnter->clear();
}

void InputWindow::reject()
{
    hide();
}

void InputWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Whatever the field holds is the answer, Escape included.
        hide();
        break;
    default:
        QDialog::keyPressEvent(event);
        break;
    }
}

// Each question takes the keys as it shows: Openbox does not always give the focus to a
// window shown again right after another one closed.
void InputWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
}

void InputWindow::closeEvent(QCloseEvent* event)
{
    if (DialogTag::closingByProgram(this)) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
}
