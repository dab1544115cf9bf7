#include "missions/input_window.h"

#include "controls/button.h"
#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "shell/dialog_tag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 124;
// How often and how long a shown question asks again for the keys.
constexpr int kActivationIntervalMs = 250;
constexpr int kActivations = 8;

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
      m_cmdOK(new Button(this)),
      m_activation(new QTimer(this))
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

    m_activation->setInterval(kActivationIntervalMs);
    connect(m_activation, &QTimer::timeout, this, &InputWindow::activateAgain);
}

void InputWindow::setPrompt(const QString& text)
{
    // The accessible name changes with the text, or a reused window would still carry the previous
    // question's name.
    m_lbl->setText(text);
    m_lbl->setAccessibleName(text);
}

QString InputWindow::answer() const
{
    return m_txtEnter->text();
}

// Hiding does not empty the field, so without this call the last answer would stand under the next
// question.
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
// window shown again right after another one closed. Under load even the request made
// here can be lost (Qt sends it while the window server still has the window unmapped
// from the question before), and then no window of the game has the keys and a screen
// reader says nothing of the question; so the request is made again until it holds.
void InputWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    m_activations = 0;
    m_activation->start();
}

void InputWindow::activateAgain()
{
    // Another window of the game that has the keys (a message the player went to with F6,
    // the journal) keeps them; the console under the question does not.
    const QWidget* active = QApplication::activeWindow();
    const bool elsewhere = active && (!parentWidget() || active != parentWidget()->window());
    if (!isVisible() || isActiveWindow() || elsewhere || ++m_activations > kActivations) {
        m_activation->stop();
        return;
    }
    activateWindow();
}

void InputWindow::closeEvent(QCloseEvent* event)
{
    // The base handler calls reject(), which hides the window here, and then lets the close go
    // through because the window is no longer visible.
    if (DialogTag::closingByProgram(this)) {
        QDialog::closeEvent(event);
        return;
    }
    // The player's close is refused and turned into a hide, so it gives the field's text as the
    // answer just as OK does.
    event->ignore();
    hide();
}
