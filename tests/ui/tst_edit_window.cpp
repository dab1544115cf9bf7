/*
 * Checks how the mission file editor ends: what it asks when the player closes it, and what it
 * writes back into MissionState. The editor runs modally, so a test queues its answers in a
 * ModalPlayer first and only then calls exec(), which returns once those answers have closed the
 * window. Text takes two forms here: the editor works with real line breaks, while
 * MissionFile::Content keeps a break as the two characters backslash and n. The results are read
 * from the mission after the editor has gone.
 */
#include "app/toolkit_translation.h"
#include "missions/console_interpreter.h"
#include "missions/edit_window.h"
#include "missions/mission_state.h"
#include "shell/dialog_tag.h"
#include "shell/tick_source.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Puts an empty file at index 0 and report.txt at index 1. The tests edit index 1, and the empty
// neighbour shows whether a save reached the wrong entry. The doubled backslash in the literal
// gives a backslash and an n in the content, not a line break.
MissionState oneFile()
{
    MissionFile report;
    report.Name = QStringLiteral("report.txt");
    report.Content = QStringLiteral("Ivanov: 3\\nPetrov: 4");
    MissionState mission;
    mission.ServerFiles = {MissionFile{}, report};
    mission.FileCount = 2;
    return mission;
}

QPlainTextEdit* editorOf(QWidget* window)
{
    return control<QPlainTextEdit>(window, QStringLiteral("txtEdit"));
}

// Types at the end of the text, as the player would.
void typeAtEnd(QWidget* window, const QString& text)
{
    QPlainTextEdit* editor = editorOf(window);
    // Ctrl+End moves the cursor behind the last character and Return opens a new line, so typing
    // "Sidorov: 5" after two lines makes it the third line.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, text);
}

// Opens the editor modally on file 2, for the test's player to answer.
void edit(MissionState& mission)
{
    // The order of these locals matters: owner is destroyed before ticks, so a window that is
    // still its child goes while the tick source exists.
    SteppingTickSource ticks;
    QWidget owner;
    auto* window = new EditWindow(mission, ticks, &owner);
    window->setFile(QStringLiteral("Ivanov: 3\r\nPetrov: 4"), 1);
    window->exec();
    // Lets the event loop run once more, so that work posted while the window was closing is done
    // before owner and ticks go out of scope.
    QTest::qWait(0);
}

}  // namespace

class tst_EditWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closeAsksToSave_data();
    void closeAsksToSave();
    void escapeDoesNotClose();
    void savedTwiceKeepsTheLastText();
    void closedByTheProgramAsksNothing();
};

void tst_EditWindow::initTestCase()
{
    QVERIFY(installToolkitTranslation());
}

void tst_EditWindow::closeAsksToSave_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("edited");
    // setFile() is given this same text with real line breaks, so an unchanged save has to come
    // back to exactly this form.
    const QString untouched = oneFile().ServerFiles.at(1).Content;
    QTest::newRow("Yes saves the text") << QStringLiteral("Sidorov: 5") << QMessageBox::Yes << QStringLiteral("Ivanov: 3\\nPetrov: 4\\nSidorov: 5") << true;
    // An empty typed value skips typeAtEnd() altogether. Calling it with an empty string would
    // still press Return and add a line.
    QTest::newRow("Yes unchanged still counts as edited") << QString() << QMessageBox::Yes << untouched << true;
    QTest::newRow("No writes nothing") << QStringLiteral("Sidorov: 5") << QMessageBox::No << untouched << false;
    // clang-format on
}

void tst_EditWindow::closeAsksToSave()
{
    QFETCH(QString, typed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, content);
    QFETCH(bool, edited);
    MissionState mission = oneFile();
    QString question;
    QString title;
    QStringList buttons;
    QString safe;
    QString description;
    ModalPlayer player;
    // The steps follow the order of the windows: closing the editor brings up the question, and
    // the button pressed there lets edit() return.
    player.then(QStringLiteral("frmEdit1File"), [&](QWidget* window) {
        if (!typed.isEmpty())
            typeAtEnd(window, typed);
        closeBox(window);
    });
    player.then(QStringLiteral("questionSaveEdits"), [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        question = box->text();
        title = box->windowTitle();
        buttons = yesNoCaptions(box);
        // The ampersand only marks the keyboard shortcut in a button's text, so it is removed
        // before comparing. A box without a default button gives an empty string, which fails the
        // comparison instead of crashing.
        safe = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(box);
        description = heard ? heard->text(QAccessible::Description) : QString();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });

    edit(mission);

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    QCOMPARE(question, QStringLiteral("Сохранить изменения?"));
    QCOMPARE(title, QStringLiteral("KERNOVA"));
    QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    // Enter keeps the edits; a screen reader reads what each answer does with the question.
    QCOMPARE(safe, QStringLiteral("Да"));
    QCOMPARE(description, QStringLiteral("Да: файл получит новый текст. Нет: изменения пропадут."));
    QCOMPARE(mission.ServerFiles.at(1).Content, content);
    QCOMPARE(mission.ServerFiles.at(1).Edited, edited);
    QCOMPARE(mission.ServerFiles.at(0).Edited, false);
}

void tst_EditWindow::escapeDoesNotClose()
{
    MissionState mission = oneFile();
    bool openAfterEscape = false;
    ModalPlayer player;
    player.then(QStringLiteral("frmEdit1File"), [&](QWidget* window) {
        // Visibility is noted inside the step, because the window is closed right afterwards so
        // that exec() can return.
        QTest::keyClick(editorOf(window), Qt::Key_Escape);
        openAfterEscape = window->isVisible();
        closeBox(window);
    });
    player.then(QStringLiteral("questionSaveEdits"), [](QWidget* window) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(window)->button(QMessageBox::No), Qt::LeftButton);
    });
    edit(mission);
    QVERIFY(openAfterEscape);
    QVERIFY(player.unexpected.isEmpty());
}

// The second opening shows the first save's text, line breaks and all, and the second
// save replaces it.
void tst_EditWindow::savedTwiceKeepsTheLastText()
{
    MissionState mission = oneFile();
    SteppingTickSource ticks;
    QWidget owner;
    QString shownSecondTime;
    ModalPlayer player;
    const auto saveWith = [&player](const QString& typed) {
        // typed is captured by value, since the step runs during exec(), long after saveWith() has
        // returned and its parameter is gone.
        player.then(QStringLiteral("frmEdit1File"), [typed](QWidget* window) {
            typeAtEnd(window, typed);
            closeBox(window);
        });
        player.then(QStringLiteral("questionSaveEdits"), [](QWidget* window) {
            QTest::mouseClick(qobject_cast<QMessageBox*>(window)->button(QMessageBox::Yes), Qt::LeftButton);
        });
    };
    saveWith(QStringLiteral("one"));
    auto* first = new EditWindow(mission, ticks, &owner);
    first->setFile(QStringLiteral("a\r\nb"), 1);
    first->exec();

    saveWith(QStringLiteral("two"));
    auto* second = new EditWindow(mission, ticks, &owner);
    // The stored text must go through toEditorText() first. Without it the editor would show a
    // backslash and an n where the lines break.
    second->setFile(ConsoleInterpreter::toEditorText(mission.ServerFiles.at(1).Content), 1);
    // Read before exec(), because during exec() the queued step adds "two" to the text.
    shownSecondTime = editorOf(second)->toPlainText();
    second->exec();

    QVERIFY(player.unexpected.isEmpty());
    QCOMPARE(shownSecondTime, QStringLiteral("a\nb\none"));
    // The first save stores three lines, a, b and one. The second opening starts from those and
    // adds two, so the result has four lines and nothing is doubled.
    QCOMPARE(mission.ServerFiles.at(1).Content, QStringLiteral("a\\nb\\none\\ntwo"));
}

void tst_EditWindow::closedByTheProgramAsksNothing()
{
    MissionState mission = oneFile();
    ModalPlayer player;
    // No step is queued for questionSaveEdits, so a question box would have no answer waiting. The
    // typed line makes sure there really is something to lose.
    player.then(QStringLiteral("frmEdit1File"), [](QWidget* window) {
        typeAtEnd(window, QStringLiteral("Sidorov: 5"));
        DialogTag::closeByProgram(window);
    });
    edit(mission);
    QVERIFY(player.unexpected.isEmpty());
    QCOMPARE(mission.ServerFiles.at(1).Content, oneFile().ServerFiles.at(1).Content);
    QCOMPARE(mission.ServerFiles.at(1).Edited, false);
}

QTEST_MAIN(tst_EditWindow)
#include "tst_edit_window.moc"
