#pragma once

#include "missions/console_history.h"
#include "missions/console_interpreter.h"

#include <QDialog>
#include <QPointer>

class Announcer;
class EndCheck;
class GameHost;
class InputWindow;
class ProgressWindow;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

// frmConsole: the hacking terminal over the loaded contract. Lines typed into txtSend
// go to ConsoleInterpreter; the window writes the replies and opens the editor, the
// password guess and the end check the replies ask for. Every visit ends with the end
// check (EXIT or the close box), which closes the window; a close by the program runs
// nothing. The window deletes itself when closed.
// Up and Down in the input line walk through the lines sent in this window. Tab there
// completes command words and file names (ConsoleCompletion); a second Tab lists the
// candidates on one output line, two spaces apart. Shift+Tab does nothing there, and
// neither ever moves the focus out of the input line. The output can be selected with
// the mouse and copied with Ctrl+C, after which the input line has the focus again.
class ConsoleWindow final : public QDialog {
    Q_OBJECT

public:
    // Opens on the mission of game.context(), which must stay loaded while the window lives.
    explicit ConsoleWindow(GameHost& game);

    // Appends one line to the output, keeping its last 25,000 characters, and shows
    // the end; also empties the input line.
    void Log(const QString& text);
    // Shows the wait window modally until the guess has printed both passwords.
    void FindPass();
    // The end check, then visitEnded, then the close.
    void ShowEndMsg();

    // The whole output as the console keeps it, line breaks as CR LF.
    QString output() const { return m_output; }

    // Escape does not leave the console.
    void reject() override;

signals:
    // A visit ended with a verdict, passed or not: the next contract is due. Raised
    // before the console closes, never when the program closes it.
    void visitEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MissionState& mission() const;
    // Log without emptying the input line.
    void addLine(const QString& text);
    void sendLine();
    void completeLine();
    void carryOut(const ConsoleOutcome& outcome);
    void showOutputFromStart();
    void speak(const QStringList& lines);
    void openEditor(const ConsoleOutcome& outcome);
    void timPassTick();
    bool askQuestions(EndCheck& check);
    bool showFailure();
    bool sendKeyPressed(const QKeyEvent& key);
    bool ownDialogShown() const;
    void copyOutput();
    void focusSendAfterSelection();

    GameHost& m_game;
    ConsoleState m_state;
    ConsoleHistory m_history;
    QString m_output;
    QPlainTextEdit* m_txtConsole;
    QLineEdit* m_txtSend;
    QTimer* m_timPass;
    QPointer<ProgressWindow> m_wait;
    Announcer* m_announcer;
    bool m_ending = false;
    // The input line as the last Tab left it with several candidates; a caret of -1
    // when the last key was not such a Tab.
    QString m_tabbedLine;
    int m_tabbedCaret = -1;
};
