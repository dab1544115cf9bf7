#include "missions/console_window.h"

#include "controls/announcer.h"
#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "missions/console_completion.h"
#include "missions/edit_window.h"
#include "missions/end_check.h"
#include "missions/input_window.h"
#include "shell/dialog_tag.h"
#include "shell/game_host.h"
#include "shell/message_window.h"
#include "shell/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kWidth = 522;
constexpr int kHeight = 304;
constexpr int kSendHeight = 20;
constexpr int kLineHeight = 2;
// The bar of the password guess grows by this many twips a tick.
constexpr int kGuessStepTwips = 10;

QFont consoleFont()
{
    QFont font = designFont(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    return font;
}

void whiteOnBlack(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    widget->setPalette(palette);
    widget->setFont(consoleFont());
}

// The scroll bar keeps the system's colours: the window's black and the box's white on
// black would otherwise reach it, and a black bar is lost against the output.
void keepOwnColours(QWidget* widget)
{
    QPalette own = QApplication::palette(widget);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            own.setBrush(g, r, own.brush(g, r));
        }
    }
    widget->setPalette(own);
}

// The box shows the output with plain line feeds.
QString shown(const QString& output)
{
    QString text = output;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

ConsoleWindow::ConsoleWindow(GameHost& game)
    : QDialog(&game.ownerWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_txtConsole(new QPlainTextEdit(this)),
      m_txtSend(new QLineEdit(this)),
      m_timPass(new QTimer(this)),
      m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("frmConsole"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("HACK CONSOLE"));
    setFixedSize(kWidth, kHeight);
    centreOnScreen(this);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::black);

    const int sendTop = kHeight - kSendHeight;
    m_txtConsole->setObjectName(QStringLiteral("txtConsole"));
    m_txtConsole->setGeometry(0, 0, kWidth, sendTop - kLineHeight);
    m_txtConsole->setReadOnly(true);
    // Lines go in one by one; an undo history would keep every line ever logged.
    m_txtConsole->setUndoRedoEnabled(false);
    m_txtConsole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtConsole->setFocusPolicy(Qt::ClickFocus);
    m_txtConsole->setAccessibleName(tr("Консоль"));
    m_txtConsole->installEventFilter(this);
    m_txtConsole->viewport()->installEventFilter(this);
    whiteOnBlack(m_txtConsole);
    keepOwnColours(m_txtConsole->verticalScrollBar());

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, sendTop - kLineHeight, kWidth, kLineHeight);
    line->setAutoFillBackground(true);
    setColour(line, QPalette::Window, QColor(128, 0, 0));

    m_txtSend->setObjectName(QStringLiteral("txtSend"));
    m_txtSend->setGeometry(0, sendTop, kWidth, kSendHeight);
    m_txtSend->setMaxLength(1000);
    m_txtSend->setAccessibleName(tr("Команда"));
    whiteOnBlack(m_txtSend);
    m_txtSend->installEventFilter(this);
    connect(m_txtSend, &QLineEdit::returnPressed, this, &ConsoleWindow::sendLine);
    m_txtSend->setFocus();

    m_timPass->setObjectName(QStringLiteral("timPass"));
    m_timPass->setInterval(1);
    connect(m_timPass, &QTimer::timeout, this, &ConsoleWindow::timPassTick);

    // Every visit starts disconnected (m_state is fresh), on the briefing.
    m_output = ConsoleInterpreter::openingText(mission());
    showOutputFromStart();
    setWindowTitle(ConsoleInterpreter::caption(mission()));
    // Screen readers read the briefing with the window as it opens: it has no labels, so
    // Orca reads its description. The first key typed takes it away again, so that the
    // briefing is not read each time the console is the active window again.
    setAccessibleDescription(shown(m_output).trimmed());
}

MissionState& ConsoleWindow::mission() const
{
    return *m_game.context().mission;
}

void ConsoleWindow::Log(const QString& text)
{
    m_txtSend->clear();
    addLine(text);
}

void ConsoleWindow::addLine(const QString& text)
{
    const QString line = QStringLiteral("\r\n") + text;
    m_output = ConsoleInterpreter::appendLog(m_output, text);
    // Only the new line is laid out, and what the limit cut is taken off the front: at
    // the limit, rebuilding the whole box for every line would cost milliseconds.
    const QString added = shown(line);
    const qsizetype kept = shown(m_output).size();
    QTextCursor cursor(m_txtConsole->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    const qsizetype surplus = m_txtConsole->document()->characterCount() - 1 - kept;
    if (surplus > 0) {
        cursor.setPosition(0);
        cursor.setPosition(int(surplus), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_txtConsole->moveCursor(QTextCursor::End);
    m_txtConsole->ensureCursorVisible();
}

// HELP and CLEAR set the whole output, which puts the view back at its beginning.
void ConsoleWindow::showOutputFromStart()
{
    m_txtConsole->setPlainText(shown(m_output));
}

void ConsoleWindow::sendLine()
{
    const QString line = m_txtSend->text();
    if (line.isEmpty())
        return;
    m_history.add(line);
    Log(line);
    carryOut(ConsoleInterpreter::runLine(line, m_state, mission()));
}

// Nothing may touch the window after the request: the end check closes it.
void ConsoleWindow::carryOut(const ConsoleOutcome& outcome)
{
    for (const QString& line : outcome.lines)
        Log(line);
    speak(outcome.lines);
    using Request = ConsoleOutcome::Request;
    switch (outcome.request) {
    case Request::None:
        break;
    case Request::Edit:
        openEditor(outcome);
        break;
    case Request::FindPass:
        FindPass();
        break;
    case Request::Exit:
        ShowEndMsg();
        break;
    case Request::Clear:
        m_output = ConsoleInterpreter::openingText(mission());
        showOutputFromStart();
        break;
    case Request::Help: {
        const QString help = ConsoleInterpreter::helpText(mission());
        m_output += help;
        showOutputFromStart();
        speak(help.split(QLatin1String("\r\n"), Qt::SkipEmptyParts));
        break;
    }
    }
}

void ConsoleWindow::openEditor(const ConsoleOutcome& outcome)
{
    auto* editor = new EditWindow(mission(), *m_game.context().ticks, this);
    editor->setWindowTitle(outcome.caption);
    editor->setFile(outcome.editorText, outcome.fileIndex);
    editor->exec();
}

void ConsoleWindow::FindPass()
{
    auto* wait = new ProgressWindow(this);
    m_wait = wait;
    wait->showOwnText(tr("Подбор пароля... Подождите..."));
    m_timPass->start();
    wait->exec();
}

void ConsoleWindow::timPassTick()
{
    if (!m_timPass->isActive())
        return;
    m_timPass->stop();
    if (!m_wait)
        return;
    // The bar's steps let the game's timers run; the game window may close the console
    // and the wait window meanwhile.
    const QPointer<ConsoleWindow> alive(this);
    if (!m_wait->growBar(*m_game.context().ticks, kGuessStepTwips) || !alive)
        return;
    m_wait->close();
    if (DialogTag::closingByProgram(this))
        return;
    const QStringList lines = ConsoleInterpreter::passwordLines(mission());
    for (const QString& line : lines)
        Log(line);
    speak(lines);
}

// The focus stays in the input line, where a screen reader hears the keys typed and not
// the output; the lines of one answer are spoken together, so none cuts another short.
void ConsoleWindow::speak(const QStringList& lines)
{
    if (!lines.isEmpty())
        m_announcer->announce(shown(lines.join(QLatin1String("\r\n"))));
}

void ConsoleWindow::ShowEndMsg()
{
    if (m_ending)
        return;
    m_ending = true;
    EndCheck check(mission());
    if (!askQuestions(check))
        return;
    if (check.passed())
        EndCheck::applyPass(m_game.state(), mission());
    else if (!showFailure())
        return;
    emit visitEnded();
    m_state.Connected = false;
    DialogTag::closeByProgram(this);
}

// Returns false when the program closed the console while a question was open; the
// visit is then abandoned without a verdict.
bool ConsoleWindow::askQuestions(EndCheck& check)
{
    const QPointer<ConsoleWindow> alive(this);
    while (check.hasQuestion()) {
        // One input window serves every quiz until the game window closes it; each
        // question shows it with this console as its owner.
        QWidget& owner = m_game.ownerWindow();
        QPointer<InputWindow> input = owner.findChild<InputWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!input)
            input = new InputWindow(&owner);
        input->setParent(this, input->windowFlags());
        input->setPrompt(check.question());
        input->clearAnswer();
        input->exec();
        if (!alive || !input || DialogTag::closingByProgram(this))
            return false;
        input->setParent(&owner, input->windowFlags());
        check.answer(input->answer());
    }
    return true;
}

// Same return as askQuestions.
bool ConsoleWindow::showFailure()
{
    const QPointer<ConsoleWindow> alive(this);
    const QPointer<MessageWindow> message = new MessageWindow(EndCheck::failureMessage(), this);
    message->exec();
    if (message)
        message->close();
    return alive && !DialogTag::closingByProgram(this);
}

namespace {

bool isTab(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

// Shift, Ctrl, Alt and their kind, pressed on their own: they are not a key between two
// Tabs.
bool isModifierOnly(const QKeyEvent& key)
{
    return (key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock) || key.key() == Qt::Key_AltGr;
}

}  // namespace

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Tab belongs to the input line: no shortcut takes it, and it reaches the line's
    // own handling here, before the focus chain could move the focus on.
    if (watched == m_txtSend && event->type() == QEvent::ShortcutOverride && isTab(event)) {
        event->accept();
        return true;
    }
    if (watched == m_txtSend && event->type() == QEvent::KeyPress) {
        if (!accessibleDescription().isEmpty())
            setAccessibleDescription(QString());
        return sendKeyPressed(*static_cast<QKeyEvent*>(event));
    }
    if (watched == m_txtConsole && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyOutput();
        return true;
    }
    // The text control ends the selection on this release; the focus moves after it.
    if (watched == m_txtConsole->viewport() && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &ConsoleWindow::focusSendAfterSelection, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

// Returns whether the key is used up here; every other key is typed as usual.
bool ConsoleWindow::sendKeyPressed(const QKeyEvent& key)
{
    if (isTab(&key)) {
        const bool backwards = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        if (!backwards)
            completeLine();
        return true;
    }
    if (!isModifierOnly(key))
        m_tabbedCaret = -1;
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        if (ownDialogShown())
            return true;
        const std::optional<QString> line = key.key() == Qt::Key_Up ? m_history.older() : m_history.newer();
        if (line)
            m_txtSend->setText(*line);
        return true;
    }
    // Ctrl+C copies the input line's own selection first, the output's otherwise.
    if (key.matches(QKeySequence::Copy) && !m_txtSend->hasSelectedText() && m_txtConsole->textCursor().hasSelection()) {
        copyOutput();
        return true;
    }
    return false;
}

// Tab completes the word before the caret. When it leaves several candidates, a
// second Tab straight after lists them on one output line and the input line stays.
void ConsoleWindow::completeLine()
{
    const QString line = m_txtSend->text();
    const int caret = m_txtSend->cursorPosition();
    const Completion completion = ConsoleCompletion::complete(line, caret, m_state, mission());
    const bool several = completion.candidates.size() > 1;
    if (several && m_tabbedCaret == caret && m_tabbedLine == line) {
        addLine(completion.candidates.join(QLatin1String("  ")));
        speak({completion.candidates.join(QLatin1String("  "))});
        return;
    }
    if (completion.line != line)
        m_txtSend->setText(completion.line);
    m_txtSend->setCursorPosition(int(completion.caret));
    m_tabbedLine = m_txtSend->text();
    m_tabbedCaret = several ? m_txtSend->cursorPosition() : -1;
}

// The editor, the password guess and the end check's windows belong to the console;
// while one of them is up the input line is not the player's.
bool ConsoleWindow::ownDialogShown() const
{
    const auto dialogs = findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    return std::any_of(dialogs.begin(), dialogs.end(), [](const QDialog* dialog) { return dialog->isVisible(); });
}

void ConsoleWindow::copyOutput()
{
    m_txtConsole->copy();
    m_txtSend->setFocus();
}

void ConsoleWindow::focusSendAfterSelection()
{
    if (m_txtConsole->textCursor().hasSelection())
        m_txtSend->setFocus();
}

void ConsoleWindow::reject() {}

void ConsoleWindow::closeEvent(QCloseEvent* event)
{
    if (DialogTag::closingByProgram(this)) {
        m_timPass->stop();
        // reject() is kept from closing the console, so the modal display ends here.
        done(QDialog::Rejected);
        event->accept();
        return;
    }
    // The player's close runs the end check, which closes the window itself. It runs
    // once this close has been refused: a close cannot be started from inside another.
    event->ignore();
    QMetaObject::invokeMethod(this, &ConsoleWindow::ShowEndMsg, Qt::QueuedConnection);
}
