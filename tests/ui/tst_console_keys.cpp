/*
 * Drives the hack console from the keyboard and mouse, as a player would, and checks the sent-line
 * history, copying with Ctrl+C, completion with Tab, and Escape. Each test starts from a new game
 * fixture holding the mail contract, opens a console on its window and acts on two widgets, the
 * input line and the output text. Windows that a command brings up are handled by a ModalPlayer,
 * whose steps must be queued before the command is sent. Focus matters throughout, so open() waits
 * until the console is the active window.
 */
#include "controls/button.h"
#include "missions/console_window.h"
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "shell/dialog_tag.h"
#include "support/console_history_rows.h"
#include "support/mission_server.h"
#include "ui/game_fixture.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

QLineEdit* inputOf(QWidget* console)
{
    return consoleInput(console);
}

QPlainTextEdit* outputOf(QWidget* console)
{
    return consoleText(console);
}

// Types the line after whatever the input already holds, then presses Return. Callers check the
// result straight away, so a command with modal windows must have its ModalPlayer steps queued
// before this call.
void send(ConsoleWindow* console, const QString& line)
{
    QTest::keyClicks(inputOf(console), line);
    QTest::keyClick(inputOf(console), Qt::Key_Return);
}

// The centre of the caret in front of `column` on the output line that starts with `start`.
QPoint caretAt(QPlainTextEdit* output, const QString& start, int column)
{
    // Walks the text blocks from the top, so the first line with that beginning wins when several
    // match.
    for (QTextBlock block = output->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(start)) {
            QTextCursor cursor(block);
            // A document position is the block's own start plus the column. The column must lie
            // within the line, since a larger one would point into a later line.
            cursor.setPosition(block.position() + column);
            // cursorRect gives viewport coordinates, which is why the mouse events of the callers
            // go to viewport() and not to the text box itself.
            return output->cursorRect(cursor).center();
        }
    }
    // QFAIL cannot be used in a function that returns a value, so a missing line is only warned
    // about. The point returned is then (0, 0), and the caller's own comparison has to report the
    // failure.
    qWarning("no output line starts with %s", qPrintable(start));
    return {};
}

// Selects with the mouse, from `column` to `column` + `length` of the line that starts with `start`.
void dragOver(QPlainTextEdit* output, const QString& start, int column, int length)
{
    // Both ends are worked out before the press, while nothing in the view has moved yet.
    const QPoint from = caretAt(output, start, column);
    const QPoint to = caretAt(output, start, column + length);
    QTest::mousePress(output->viewport(), Qt::LeftButton, {}, from);
    // The move stops halfway first, so the text box gets a movement on the way as well as one at
    // the end.
    QTest::mouseMove(output->viewport(), (from + to) / 2);
    QTest::mouseMove(output->viewport(), to);
    QTest::mouseRelease(output->viewport(), Qt::LeftButton, {}, to);
}

}  // namespace

// Qt Test runs a test once for each row of the function with the same name and the suffix _data.
// init() and cleanup() surround each of those runs, so rows share no game, console or history.
class tst_ConsoleKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void upAndDownWalkTheSentLines_data();
    void upAndDownWalkTheSentLines();
    void aRecalledLineIsSentAsTyped();
    void everyConsoleStartsWithoutHistory();
    void keysDoNothingWhileAConsoleWindowIsUp_data();
    void keysDoNothingWhileAConsoleWindowIsUp();
    void ctrlCCopiesTheSelectedOutput_data();
    void ctrlCCopiesTheSelectedOutput();
    void ctrlCCopiesTheInputLinesOwnSelectionFirst();
    void aPlainClickLeavesTheFocusOnTheOutput();
    void tabCompletesInTheInputLine();
    void escapeDoesNothing_data();
    void escapeDoesNothing();

private:
    ConsoleWindow* open();

    GameFixture* m_game = nullptr;
};

void tst_ConsoleKeys::init()
{
    // The contract is replaced before any console opens, so that each console starts on it.
    m_game = new GameFixture(GameFixture::WithWindow);
    *m_game->context.mission = mailContract();
    // The clipboard outlives a test. Without clearing it, text copied by an earlier row could
    // satisfy a copy check, or break the check that a plain click copies nothing.
    QGuiApplication::clipboard()->clear();
}

void tst_ConsoleKeys::cleanup()
{
    delete m_game;
    m_game = nullptr;
}

ConsoleWindow* tst_ConsoleKeys::open()
{
    // The game window is handed to the console, and the tests do not delete the console
    // themselves.
    auto* console = new ConsoleWindow(*m_game->window);
    console->show();
    // A window over an active one counts as active at once; the focus comes with the
    // activation proper.
    if (!QTest::qWaitFor([console] { return QApplication::activeWindow() == console; }))
        qWarning("console not active");
    // A console that never became active is still returned with only a warning, and the focus
    // checks that follow would then fail.
    return console;
}

void tst_ConsoleKeys::upAndDownWalkTheSentLines_data()
{
    // clang-format off
    addConsoleHistoryRows();
    // clang-format on
}

// Plays a row as a list of steps: "Up", "Down" and "Enter" are key presses, and any other string
// is typed as text. The steps "DIR", "Enter", "Up", for example, send DIR and then ask for it
// back.
void tst_ConsoleKeys::upAndDownWalkTheSentLines()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, line);
    ConsoleWindow* console = open();
    QLineEdit* input = inputOf(console);
    for (const QString& key : keys) {
        if (key == QLatin1String("Up"))
            QTest::keyClick(input, Qt::Key_Up);
        else if (key == QLatin1String("Down"))
            QTest::keyClick(input, Qt::Key_Down);
        else if (key == QLatin1String("Enter"))
            QTest::keyClick(input, Qt::Key_Return);
        else
            typeText(input, key);
    }
    QCOMPARE(input->text(), line);
    // The caret must stand behind the last character, so that a recalled line can be continued at
    // once.
    QCOMPARE(input->cursorPosition(), line.size());
}

void tst_ConsoleKeys::aRecalledLineIsSentAsTyped()
{
    ConsoleWindow* console = open();
    send(console, QStringLiteral("CONNECT Mail.Server"));
    QTest::keyClick(inputOf(console), Qt::Key_Up);
    QTest::keyClick(inputOf(console), Qt::Key_Return);
    // The second CONNECT is answered with "already connected", which proves that the recalled line
    // really ran, and the echo shows that its letter case was kept.
    QVERIFY2(console->output().endsWith(QStringLiteral("\r\nCONNECT Mail.Server\r\nВы уже подключены к серверу")),
             qPrintable(console->output()));
    QVERIFY(inputOf(console)->text().isEmpty());
}

void tst_ConsoleKeys::everyConsoleStartsWithoutHistory()
{
    // The QPointer turns null when the console is destroyed, which is how the test knows that the
    // first one is gone before the second opens.
    QPointer<ConsoleWindow> first = open();
    send(first, QStringLiteral("DIR"));
    DialogTag::closeByProgram(first);
    QTRY_VERIFY(first.isNull());

    // The same game goes on, so an empty line after Up shows that the history belongs to one
    // console and is not handed to the next.
    ConsoleWindow* second = open();
    QTest::keyClick(inputOf(second), Qt::Key_Up);
    QCOMPARE(inputOf(second)->text(), QString());
}

// Each row pairs a command with the object name of the window it brings up.
void tst_ConsoleKeys::keysDoNothingWhileAConsoleWindowIsUp_data()
{
    // clang-format off
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("edit window") << QStringLiteral("EDIT Server.cfg") << QStringLiteral("frmEdit1File");
    QTest::newRow("guessing bar") << QStringLiteral("PASSWORD") << QStringLiteral("frmProgress");
    QTest::newRow("input window") << QStringLiteral("EXIT") << QStringLiteral("frmInput");
    // clang-format on
}

void tst_ConsoleKeys::keysDoNothingWhileAConsoleWindowIsUp()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QPointer<ConsoleWindow> console = open();
    // These two lines also fill the history. Without them an empty input line during the window
    // would prove nothing, as Up would have nothing to recall.
    send(console, QStringLiteral("CONNECT Mail.Server"));
    send(console, QStringLiteral("GETWRITE Write7"));

    QStringList linesSeen;
    ModalPlayer player;
    // Runs while the command's window is up, inside the send() further down. The keys are aimed at
    // the console's input line itself, so it is the console that has to ignore them.
    player.then(window, [&](QWidget* shown) {
        QTest::keyClick(inputOf(console), Qt::Key_Up);
        linesSeen << inputOf(console)->text();
        QTest::keyClick(inputOf(console), Qt::Key_Down);
        linesSeen << inputOf(console)->text();
        // The editor and the input window stay until they are answered, so the step has to end
        // them. The guessing bar needs no answer.
        if (window == QLatin1String("frmEdit1File")) {
            closeBox(shown);
        } else if (window == QLatin1String("frmInput")) {
            auto* answer = answerBox(shown);
            // The mail contract asks a single question, so one answer completes the quiz.
            QTest::keyClicks(answer, QStringLiteral("Read42"));
            QTest::keyClick(answer, Qt::Key_Return);
        }
    });
    // Closing the editor brings up the question about saving. Answering No ends it without
    // changing the file.
    if (window == QLatin1String("frmEdit1File")) {
        player.then(QStringLiteral("questionSaveEdits"), [](QWidget* box) {
            QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::No), Qt::LeftButton);
        });
    }
    send(console, command);

    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    QVERIFY(player.allPlayed());
    // One empty text after Up and one after Down.
    QCOMPARE(linesSeen, QStringList({QString(), QString()}));
    // EXIT takes the console away, so there is no input line left on which to check the history.
    if (window == QLatin1String("frmInput")) {
        QTRY_VERIFY(console.isNull());
        return;
    }
    // Once the window is gone, the history is there again.
    QTest::keyClick(inputOf(console), Qt::Key_Up);
    QCOMPARE(inputOf(console)->text(), command);
}

void tst_ConsoleKeys::ctrlCCopiesTheSelectedOutput_data()
{
    // clang-format off
    QTest::addColumn<bool>("pressedInOutput");
    QTest::newRow("Ctrl+C in the input line") << false;
    QTest::newRow("Ctrl+C in the output") << true;
    // clang-format on
}

void tst_ConsoleKeys::ctrlCCopiesTheSelectedOutput()
{
    QFETCH(bool, pressedInOutput);
    ConsoleWindow* console = open();
    QPlainTextEdit* output = outputOf(console);
    QLineEdit* input = inputOf(console);
    // Text typed beforehand lets the test see that selecting and copying leave the input line
    // alone.
    typeText(input, QStringLiteral("GET"));

    // The word has eight letters, so columns 0 to 8 cover exactly that word.
    dragOver(output, QStringLiteral("Соберите"), 0, 8);
    QCOMPARE(output->textCursor().selectedText(), QStringLiteral("Соберите"));
    // The focus may come back only after further events, so the check retries.
    QTRY_COMPARE(QApplication::focusWidget(), input);

    QWidget* pressed = input;
    // The drag has just handed the focus to the input line, so the output must be given it again
    // for this row.
    if (pressedInOutput) {
        output->setFocus();
        pressed = output;
    }
    QTest::keyClick(pressed, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Соберите"));
    QCOMPARE(QApplication::focusWidget(), input);
    // The typing goes on where it was.
    QCOMPARE(input->text(), QStringLiteral("GET"));
    typeText(input, QStringLiteral("READ"));
    QCOMPARE(input->text(), QStringLiteral("GETREAD"));

    // New output ends the selection and shows the end, as before.
    send(console, QStringLiteral("DIR"));
    // The input line still held GETREAD, so the line sent was GETREADDIR. Whatever the answer, it
    // is new output, which is all that is needed here.
    QVERIFY(!output->textCursor().hasSelection());
    // characterCount() includes the closing paragraph separator, so the last caret position is one
    // less.
    QCOMPARE(output->textCursor().position(), output->document()->characterCount() - 1);
}

void tst_ConsoleKeys::ctrlCCopiesTheInputLinesOwnSelectionFirst()
{
    ConsoleWindow* console = open();
    QLineEdit* input = inputOf(console);
    // Selects the six letters of the first word in the output, so that both widgets have a
    // selection when Ctrl+C is pressed.
    dragOver(outputOf(console), QStringLiteral("Ничего"), 0, 6);
    QTRY_COMPARE(QApplication::focusWidget(), input);
    typeText(input, QStringLiteral("DIR"));
    input->selectAll();
    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("DIR"));
}

// Without a selection there is nothing to copy, and the output keeps the focus a click
// gave it, so that its keys scroll it as before.
void tst_ConsoleKeys::aPlainClickLeavesTheFocusOnTheOutput()
{
    ConsoleWindow* console = open();
    QPlainTextEdit* output = outputOf(console);
    QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, caretAt(output, QStringLiteral("Ничего"), 2));
    // Gives a delayed return of the focus the chance to happen, since otherwise the check could
    // pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), output);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

// A contract played with Tab doing the typing. The output takes the focus by Tab here
// and the window has shortcuts on Tab, as other windows' controls might: the input line
// keeps Tab all the same.
void tst_ConsoleKeys::tabCompletesInTheInputLine()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The server name and the passwords are taken from the loaded mission below, so the test does
    // not depend on their exact text.
    const MissionState m102 = loadMission(102, missionText(102), folder.path(), m_game->random, {}).mission;
    *m_game->context.mission = m102;
    ConsoleWindow* console = open();
    QLineEdit* input = inputOf(console);
    // Makes the output a possible target of Tab, so that the focus checks can catch a Tab that
    // escapes the input line.
    outputOf(console)->setFocusPolicy(Qt::StrongFocus);
    int shortcuts = 0;
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_Backtab)})
        connect(new QShortcut(key, console), &QShortcut::activated, console, [&shortcuts] { ++shortcuts; });
    const auto tab = [input](Qt::Key key = Qt::Key_Tab) { QTest::keyClick(input, key); };

    typeText(input, QStringLiteral("co"));
    tab();
    // The typed letters keep their case and the completion adds "NNECT" and a space: 2 + 5 + 1
    // characters put the caret at 8.
    QCOMPARE(input->text(), QStringLiteral("coNNECT "));
    QCOMPARE(input->cursorPosition(), 8);
    QCOMPARE(QApplication::focusWidget(), input);
    // A server name is the player's to find.
    typeText(input, m102.Server.left(4));
    tab();
    QCOMPARE(input->text(), QStringLiteral("coNNECT ") + m102.Server.left(4));
    typeText(input, m102.Server.mid(4));
    QTest::keyClick(input, Qt::Key_Return);
    // Read access comes first, because the files are viewed below.
    send(console, QStringLiteral("GETREAD ") + m102.PasswordRead);

    typeText(input, QStringLiteral("view it"));
    tab();
    QCOMPARE(input->text(), QStringLiteral("view itIsAConfigurationFileForOurSite.cfg"));
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(
        console->output().contains(QStringLiteral("\r\nСодержимое файла 'itIsAConfigurationFileForOurSite.cfg':\r\n")));

    // Several candidates: the first Tab adds what they share, here nothing; the second
    // lists them on one output line; a key in between starts over.
    typeText(input, QStringLiteral("read c"));
    // Content and CryptData share only the C that is already typed. Tab, End, Tab therefore counts
    // as two first presses, and only the third Tab, directly after another, prints the list.
    const QString before = console->output();
    tab();
    QCOMPARE(console->output(), before);
    QTest::keyClick(input, Qt::Key_End);
    tab();
    QCOMPARE(console->output(), before);
    tab();
    const QString listing = QStringLiteral("\r\nContent  CryptData");
    QCOMPARE(console->output(), before + listing);
    QCOMPARE(input->text(), QStringLiteral("read c"));
    QCOMPARE(input->cursorPosition(), 6);
    QCOMPARE(QApplication::focusWidget(), input);
    // Shift+Tab neither completes nor lists, and it must not move the focus back either.
    tab(Qt::Key_Backtab);
    QCOMPARE(input->text(), QStringLiteral("read c"));
    QCOMPARE(console->output(), before + listing);
    QCOMPARE(QApplication::focusWidget(), input);

    typeText(input, QStringLiteral("r"));
    tab();
    // One more letter leaves a single candidate. A file name is completed without a space behind
    // it, unlike the command word above.
    QCOMPARE(input->text(), QStringLiteral("read cryptData"));
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(console->output().contains(QStringLiteral("\r\nСодержимое файла 'cryptData':\r\n")));
    QCOMPARE(shortcuts, 0);

    // Only the lines sent are in the history, none of the Tabs' lines.
    typeText(input, QStringLiteral("di"));
    tab();
    QStringList walked;
    // Four lines were sent and Up is pressed five times, so the last press stays on the oldest
    // line and the CONNECT line appears twice.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(input, Qt::Key_Up);
        walked << input->text();
    }
    const QString connectLine = QStringLiteral("coNNECT ") + m102.Server;
    QCOMPARE(walked,
             QStringList({QStringLiteral("read cryptData"), QStringLiteral("view itIsAConfigurationFileForOurSite.cfg"),
                          QStringLiteral("GETREAD ") + m102.PasswordRead, connectLine, connectLine}));
}

void tst_ConsoleKeys::escapeDoesNothing_data()
{
    // clang-format off
    QTest::addColumn<bool>("inOutput");
    QTest::newRow("in the input line") << false;
    QTest::newRow("in the output") << true;
    // clang-format on
}

// Escape neither leaves the console nor runs the end check; what was typed stays.
void tst_ConsoleKeys::escapeDoesNothing()
{
    QFETCH(bool, inOutput);
    ConsoleWindow* const console = open();
    const QPointer<ConsoleWindow> kept(console);
    // The check that the output is unchanged starts from a connected console, with an unsent DIR
    // in the input line.
    send(console, QStringLiteral("CONNECT Mail.Server"));
    typeText(inputOf(console), QStringLiteral("DIR"));
    const QString output = console->output();
    // No step is queued, so a window that Escape brought up would be listed as unexpected.
    ModalPlayer player;
    QWidget* target = inOutput ? static_cast<QWidget*>(outputOf(console)) : inputOf(console);
    QTest::keyClick(target, Qt::Key_Escape);
    QTest::qWait(20);
    // Deletes at once any object already waiting for deleteLater(), so a console on its way out
    // would show as a null pointer in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    QVERIFY(console->isVisible());
    QCOMPARE(player.unexpected, QStringList());
    QCOMPARE(console->output(), output);
    QCOMPARE(inputOf(console)->text(), QStringLiteral("DIR"));
    QCOMPARE(m_game->state.lastMission(), 0);
}

QTEST_MAIN(tst_ConsoleKeys)
#include "tst_console_keys.moc"
