#include "missions/edit_window.h"

#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "missions/console_interpreter.h"
#include "missions/mission_state.h"
#include "shell/dialog_tag.h"
#include "shell/guarded_question.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;

}  // namespace

EditWindow::EditWindow(MissionState& mission, TickSource& ticks, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mission(mission),
      m_ticks(ticks),
      m_txtEdit(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmEdit1File"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Редактирование файла"));
    // The text takes Tab and Enter and the window ignores Escape; screen readers read the
    // way out with the window.
    setAccessibleDescription(tr("Tab и Enter пишутся в текст. Закрыть файл: Alt+F4."));
    setFixedSize(kWidth, kHeight);
    centreOnScreen(this);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(128, 128, 128));

    m_txtEdit->setObjectName(QStringLiteral("txtEdit"));
    // The caption becomes the file's name; the text box keeps the window's own.
    m_txtEdit->setAccessibleName(tr("Редактирование файла"));
    m_txtEdit->setGeometry(0, 0, kWidth, kHeight);
    m_txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette light = m_txtEdit->palette();
    light.setColor(QPalette::Base, QColor(224, 224, 224));
    light.setColor(QPalette::Text, Qt::black);
    m_txtEdit->setPalette(light);
    QFont serif = designFont(QStringLiteral("Times New Roman"));
    serif.setPointSizeF(10.2);
    m_txtEdit->setFont(serif);
}

void EditWindow::setFile(const QString& editorText, qsizetype fileIndex)
{
    m_txtEdit->setPlainText(editorText);
    m_fileIndex = fileIndex;
}

// QDialog routes Escape here, and its default would end the dialog without the question about
// saving.
void EditWindow::reject() {}

bool EditWindow::askToSave()
{
    // "Нет" throws the edits away: the Alt+F4 that closed the editor, held or pressed
    // twice, must not answer it, and the default keeps them, as it always did.
    GuardedQuestion question(QStringLiteral("KERNOVA"), tr("Сохранить изменения?"), QMessageBox::Yes, m_ticks, this);
    question.setObjectName(QStringLiteral("questionSaveEdits"));
    question.setAccessibleDescription(tr("Да: файл получит новый текст. Нет: изменения пропадут."));
    return question.askYes();
}

// The order of the tests matters: a close by the program never reaches the question, and the index
// is checked against the list as it stands after the answer. With 3 files, only indices 0 to 2 are
// written.
void EditWindow::closeEvent(QCloseEvent* event)
{
    if (!DialogTag::closingByProgram(this) && askToSave() && m_fileIndex >= 0
        && m_fileIndex < m_mission.ServerFiles.size())
        ConsoleInterpreter::saveEdit(m_mission.ServerFiles[m_fileIndex], m_txtEdit->toPlainText());
    // reject() is kept from closing the editor, so the modal display ends here.
    done(QDialog::Rejected);
    event->accept();
}
