/*
 * Plays the part of the player at an InputWindow and checks the answer and the window left behind.
 * Tests that call exec() queue their step with a ModalPlayer first, because exec() blocks while
 * the question is up and the step has to type and dismiss from inside that call. The focus tests
 * use show() instead, so they can move the activation between windows themselves.
 */
#include "controls/button.h"
#include "missions/input_window.h"
#include "shell/dialog_tag.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QLineEdit>
#include <QTest>

namespace {

enum class Dismiss { Enter, Escape, ClickOK, CloseRequest };

void dismiss(QWidget* window, Dismiss how)
{
    auto* field = answerBox(window);
    switch (how) {
    case Dismiss::Enter:
        QTest::keyClick(field, Qt::Key_Return);
        break;
    case Dismiss::Escape:
        QTest::keyClick(field, Qt::Key_Escape);
        break;
    case Dismiss::ClickOK:
        QTest::mouseClick(okButton(window), Qt::LeftButton);
        break;
    case Dismiss::CloseRequest:
        closeBox(window);
        break;
    }
}

}  // namespace

// Lets the enum travel through the test data table; the macro specialises a Qt template, so it
// stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Dismiss)

class tst_InputWindow : public QObject {
    Q_OBJECT

private slots:
    void everyWayOutHidesAndKeepsTheAnswer_data();
    void everyWayOutHidesAndKeepsTheAnswer();
    void reusedForTheNextQuestion();
    void closedByTheProgram();
    void asksAgainForTheKeysItDidNotGet();
    void leavesTheKeysToAnotherWindow();
};

void tst_InputWindow::everyWayOutHidesAndKeepsTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Dismiss>("how");
    QTest::newRow("Enter") << QStringLiteral("Read42") << Dismiss::Enter;
    // Escape is no cancel here: the half-typed text is still expected as the answer.
    QTest::newRow("Escape keeps the text") << QStringLiteral("half typ") << Dismiss::Escape;
    QTest::newRow("Escape on an empty field") << QString() << Dismiss::Escape;
    // The trailing space counts, since the comparison is exact and a trimmed answer would fail.
    QTest::newRow("OK click") << QStringLiteral("answer ") << Dismiss::ClickOK;
    QTest::newRow("Alt+F4 is refused") << QStringLiteral("x") << Dismiss::CloseRequest;
    // clang-format on
}

void tst_InputWindow::everyWayOutHidesAndKeepsTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(Dismiss, how);
    QWidget owner;
    // A QPointer turns null if the window is deleted, which lets the checks below tell hidden from
    // destroyed.
    QPointer<InputWindow> input = new InputWindow(&owner);
    input->setPrompt(QStringLiteral("Какой пароль?"));
    ModalPlayer player;
    player.then(QStringLiteral("frmInput"), [&](QWidget* window) {
        QTest::keyClicks(answerBox(window), typed);
        dismiss(window, how);
    });

    input->exec();

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    // Runs pending events, deferred deletions included, so a window that had scheduled its own
    // deletion would be gone before the next check.
    QTest::qWait(0);
    QVERIFY(input);
    QVERIFY(!input->isVisible());
    QCOMPARE(input->answer(), typed);
    QCOMPARE(okButton(input)->Caption(), QStringLiteral("OK"));
}

void tst_InputWindow::reusedForTheNextQuestion()
{
    QWidget owner;
    InputWindow input(&owner);
    ModalPlayer player;
    for (const char* answer : {"first", "second"}) {
        // The answer is captured by value because the step runs in a later exec(), after this loop
        // variable has gone.
        player.then(QStringLiteral("frmInput"), [answer](QWidget* window) {
            auto* field = answerBox(window);
            QTest::keyClicks(field, QLatin1String(answer));
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    QStringList answers;
    for (int question = 0; question < 2; ++question) {
        // The window keeps its answer after exec() returns, so the first round's text is cleared
        // before the second is typed.
        input.clearAnswer();
        input.exec();
        answers << input.answer();
    }
    QCOMPARE(answers, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    QVERIFY(player.unexpected.isEmpty());
}

// The program's close closes the window for good, where the player's close request
// only hides it.
void tst_InputWindow::closedByTheProgram()
{
    QWidget owner;
    InputWindow input(&owner);
    bool closed = false;
    ModalPlayer player;
    player.then(QStringLiteral("frmInput"), [&closed](QWidget* window) { closed = DialogTag::closeByProgram(window); });
    input.exec();
    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(closed);
    QVERIFY(!input.isVisible());
}

// The window system may drop the request for the keys that a question makes as it
// shows; the question has to ask again rather than leave the keys where they were.
void tst_InputWindow::asksAgainForTheKeysItDidNotGet()
{
    QWidget owner;
    owner.show();
    InputWindow input(&owner);
    input.show();
    QVERIFY(QTest::qWaitForWindowActive(&input));
    // The window system gave the keys to the window under the question instead.
    owner.activateWindow();
    // The owner must really become active first; otherwise the last check could pass on the
    // activation the question already had.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QTRY_VERIFY_WITH_TIMEOUT(input.isActiveWindow(), 1500);
}

// A window the player went to (a message over the question, the journal) keeps the keys.
void tst_InputWindow::leavesTheKeysToAnotherWindow()
{
    QWidget owner;
    owner.show();
    InputWindow input(&owner);
    input.show();
    QVERIFY(QTest::qWaitForWindowActive(&input));
    // Qt::Window makes this a window of its own despite its parent; an embedded child could not
    // become the active window.
    QWidget message(&owner, Qt::Window);
    message.show();
    message.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&message));
    // Leaves the question time to ask for the keys again; an immediate check would miss a late
    // grab.
    QTest::qWait(1000);
    QVERIFY(message.isActiveWindow());
}

QTEST_MAIN(tst_InputWindow)
#include "tst_input_window.moc"
