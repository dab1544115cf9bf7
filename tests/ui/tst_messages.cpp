#include "controls/button.h"
#include "desktop/browser_window.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "missions/hack_panel.h"
#include "shell/dialog_tag.h"
#include "shell/progress_window.h"
#include "support/mission_server.h"
#include "ui/game_fixture.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QString kVirus = QStringLiteral("Вирус не был обезврежен, поскольку не установлен антивирус.");

MissionState contract()
{
    MissionState m = mailContract();
    m.Text = QStringLiteral("Соберите пароли.");
    m.Cost = 20;
    return m;
}

// A key as the keyboard sends it: to the window that has the focus, whichever that is.
void pressWhereTheFocusIs(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    QTest::sendKeyEvent(QTest::Press, window, key, text, modifiers);
    if (window)
        QTest::sendKeyEvent(QTest::Release, window, key, text, modifiers);
}

void typeWhereTheFocusIs(const QString& text)
{
    for (const QChar c : text)
        pressWhereTheFocusIs(Qt::Key_unknown, QString(c));
}

// The window system's own turns (activations, the focus moving) as they come between two
// keys of a player who types at an even pace.
void betweenTwoKeys()
{
    QTest::qWait(50);
}

bool becameActive(const QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// What the screen readers are given to say at once, wherever it comes from.
class HeardEverywhere final : public QObject {
public:
    HeardEverywhere() { qApp->installEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                said << iface->text(QAccessible::Name);
        }
        return false;
    }
};

}  // namespace

class tst_Messages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingGoesOnThroughAMessage_data();
    void typingGoesOnThroughAMessage();
    void f6MovesTheKeysBetweenTheWindowAndItsMessages();
    void aDialogIsReadWithItsText_data();
    void aDialogIsReadWithItsText();
    void theConsoleIsReadWithItsBriefingUntilTheFirstKey();
    void theWindowsWithoutAWayOutNameTheirKeys_data();
    void theWindowsWithoutAWayOutNameTheirKeys();
    void theContractOfferedAfterAVisitIsAnnounced_data();
    void theContractOfferedAfterAVisitIsAnnounced();
    void ctrlJOpensTheJournalOfWhatWasTold_data();
    void ctrlJOpensTheJournalOfWhatWasTold();
    void ctrlJAgainKeepsOneJournal();

private:
    GameFixture* m_game = nullptr;
};

void tst_Messages::init()
{
    m_game = new GameFixture(GameFixture::WithWindow);
    *m_game->context.mission = contract();
    m_game->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_game->window));
}

void tst_Messages::cleanup()
{
    delete m_game;
    m_game = nullptr;
}

// A message raised in the middle of a word, over the modal window the player is typing
// into, comes above it without taking a key: every key typed while it is up reaches the
// window, and so does the Enter that ends the line. The message is announced instead,
// and it is still open once the line is done.
void tst_Messages::typingGoesOnThroughAMessage_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("consoleLines");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldHolds");

    QTest::newRow("console line") << QStringList{QStringLiteral("CONNECT Mail.Server")} << QStringLiteral("frmConsole") << QStringLiteral("GETR") << QStringLiteral("EAD Read42") << QStringLiteral("txtSend") << QStringLiteral("GETREAD Read42");
    QTest::newRow("quiz answer") << QStringList{QStringLiteral("EXIT")} << QStringLiteral("frmInput") << QStringLiteral("Re") << QStringLiteral("ad42") << QStringLiteral("txtEnter") << QStringLiteral("Read42");
    // The editor's caret starts in front of the file's text.
    QTest::newRow("edit window") << QStringList{QStringLiteral("CONNECT Mail.Server"), QStringLiteral("GETWRITE Write7"), QStringLiteral("EDIT Server.cfg")} << QStringLiteral("frmEdit1File") << QStringLiteral("ho") << QStringLiteral("st=mail ") << QStringLiteral("txtEdit") << QStringLiteral("host=mail port=25");
    // clang-format on
}

void tst_Messages::typingGoesOnThroughAMessage()
{
    QFETCH(QStringList, consoleLines);
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(QString, during);
    QFETCH(QString, field);
    QFETCH(QString, fieldHolds);
    GameWindow* game = m_game->window;
    HeardEverywhere heard;
    auto* console = new ConsoleWindow(*game);
    QString held;
    bool typedIntoTheWindow = false;
    bool aboveTheWindow = false;
    bool openAfterEnter = false;
    bool enterReachedTheWindow = false;
    ModalPlayer player;
    const auto typeThrough = [&](QWidget* up) {
        if (!becameActive(up))
            return;
        typeWhereTheFocusIs(before);
        game->Msg(kVirus);
        const QPointer<MessageWindow> message = windowsNamed<MessageWindow>(QStringLiteral("frmMsg")).value(0);
        aboveTheWindow = message && message->windowHandle()->transientParent() == up->windowHandle();
        betweenTwoKeys();
        typeWhereTheFocusIs(during);
        betweenTwoKeys();
        typedIntoTheWindow = QApplication::activeWindow() == up;
        if (auto* line = up->findChild<QLineEdit*>(field))
            held = line->text();
        else if (auto* text = up->findChild<QPlainTextEdit*>(field))
            held = text->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
        pressWhereTheFocusIs(Qt::Key_Return, QStringLiteral("\r"));
        betweenTwoKeys();
        openAfterEnter = onScreen(message);
        if (window == QLatin1String("frmConsole"))
            enterReachedTheWindow = console->output().endsWith(QStringLiteral("Доступ разрешен"));
        else if (window == QLatin1String("frmInput"))
            enterReachedTheWindow = !up->isVisible();
        else if (auto* text = up->findChild<QPlainTextEdit*>(field))
            enterReachedTheWindow = text->toPlainText().contains(QLatin1Char('\n'));
    };
    player.then(QStringLiteral("frmConsole"), [&](QWidget* up) {
        if (!becameActive(up))
            return;
        for (const QString& line : consoleLines) {
            QTest::keyClicks(consoleInput(up), line);
            // The last line may open the window typed into, which must not start inside
            // this step.
            QMetaObject::invokeMethod(
                up, [up] { QTest::keyClick(consoleInput(up), Qt::Key_Return); }, Qt::QueuedConnection);
            if (line != consoleLines.last())
                QCoreApplication::processEvents();
        }
        if (window == QLatin1String("frmConsole"))
            QMetaObject::invokeMethod(
                up,
                [&, up] {
                    typeThrough(up);
                    DialogTag::closeByProgram(up);
                },
                Qt::QueuedConnection);
    });
    if (window != QLatin1String("frmConsole")) {
        player.then(window, [&](QWidget* up) {
            QMetaObject::invokeMethod(
                up,
                [&, up] {
                    typeThrough(up);
                    if (up->isVisible())
                        DialogTag::closeByProgram(up);
                    if (console)
                        DialogTag::closeByProgram(console);
                },
                Qt::QueuedConnection);
        });
    }
    const QPointer<ConsoleWindow> alive(console);
    console->exec();
    if (alive)
        DialogTag::closeByProgram(alive);
    QVERIFY(player.allPlayed());
    QVERIFY2(aboveTheWindow, "the message is not over the window typed into");
    QVERIFY2(typedIntoTheWindow, "the message took the keys");
    QCOMPARE(held, fieldHolds);
    QVERIFY2(enterReachedTheWindow, "Enter did not reach the window typed into");
    QVERIFY2(openAfterEnter, "Enter closed the message");
    QVERIFY2(heard.said.contains(kVirus), qPrintable(heard.said.join(QLatin1String(" | "))));
}

// F6 goes from the window the player types into to the messages over it, newest first,
// and from the last back to the window; what has the keys then takes them.
void tst_Messages::f6MovesTheKeysBetweenTheWindowAndItsMessages()
{
    GameWindow* game = m_game->window;
    auto* console = new ConsoleWindow(*game);
    QStringList active;
    QString typed;
    bool closedByEnter = false;
    QStringList remaining;
    const auto nameOfActive = [] {
        const QWidget* window = QApplication::activeWindow();
        if (const auto* message = qobject_cast<const MessageWindow*>(window))
            return message->text();
        return window ? window->objectName() : QString();
    };
    ModalPlayer player;
    player.then(QStringLiteral("frmConsole"), [&](QWidget* up) {
        QMetaObject::invokeMethod(
            up,
            [&, up] {
                if (!becameActive(up))
                    return;
                game->Msg(QStringLiteral("Первое"));
                game->Msg(QStringLiteral("Второе"));
                betweenTwoKeys();
                for (int press = 0; press < 3; ++press) {
                    pressWhereTheFocusIs(Qt::Key_F6);
                    betweenTwoKeys();
                    active << nameOfActive();
                }
                typeWhereTheFocusIs(QStringLiteral("DIR"));
                typed = consoleInput(up)->text();
                pressWhereTheFocusIs(Qt::Key_F6);
                betweenTwoKeys();
                active << nameOfActive();
                const QPointer<QWidget> newest = QApplication::activeWindow();
                pressWhereTheFocusIs(Qt::Key_Return, QStringLiteral("\r"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                closedByEnter = !newest;
                remaining = openMessages();
                DialogTag::closeByProgram(up);
            },
            Qt::QueuedConnection);
    });
    console->exec();
    const QStringList expected{QStringLiteral("Второе"), QStringLiteral("Первое"), QStringLiteral("frmConsole"),
                               QStringLiteral("Второе")};
    QCOMPARE(active, expected);
    QVERIFY2(closedByEnter, "Enter did not close the message F6 went to");
    QCOMPARE(remaining, QStringList{QStringLiteral("Первое")});
    QCOMPARE(typed, QStringLiteral("DIR"));
}

// Orca reads the labels of a dialog that comes up only when they hold three words or
// more, and the dialog's description otherwise: a short text is the description, a
// longer one is read from its label and is not the description too, or it would be
// heard twice.
void tst_Messages::aDialogIsReadWithItsText_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    const QString shortText = QStringLiteral("Нехватает денег!");
    QTest::newRow("short message") << "message" << shortText << shortText;
    QTest::newRow("message of three words") << "message" << QStringLiteral("Вы угадали число") << QString();
    QTest::newRow("long message") << "message" << kVirus << QString();
    QTest::newRow("wait") << "wait" << QString() << QStringLiteral("Пожалуйста, подождите....");
    QTest::newRow("wait with its own short text") << "wait" << QStringLiteral("Загрузка...") << QStringLiteral("Загрузка...");
    QTest::newRow("wait with the password guess's text") << "wait" << QStringLiteral("Подбор пароля... Подождите...") << QString();
    // clang-format on
}

void tst_Messages::aDialogIsReadWithItsText()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QWidget* shown = nullptr;
    if (window == QLatin1String("message")) {
        shown = new MessageWindow(text, m_game->window);
    } else {
        auto* wait = new ProgressWindow(m_game->window);
        if (!text.isEmpty())
            wait->showOwnText(text);
        shown = wait;
    }
    QCOMPARE(shown->accessibleDescription(), description);
}

// The console has no labels: Orca reads its description as it opens, the briefing and
// the way out, and no more once the player has typed.
void tst_Messages::theConsoleIsReadWithItsBriefingUntilTheFirstKey()
{
    auto* console = new ConsoleWindow(*m_game->window);
    console->show();
    QVERIFY(becameActive(console));
    const QString description = console->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("Соберите пароли.")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("Используйте 'Exit' для выхода из консоли")), qPrintable(description));
    typeWhereTheFocusIs(QStringLiteral("D"));
    QCOMPARE(console->accessibleDescription(), QString());
}

// Neither the browser nor the editor has a control that closes it, and Escape closes
// neither: their descriptions name Alt+F4.
void tst_Messages::theWindowsWithoutAWayOutNameTheirKeys_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::newRow("browser") << "browser";
    QTest::newRow("editor") << "editor";
    // clang-format on
}

void tst_Messages::theWindowsWithoutAWayOutNameTheirKeys()
{
    QFETCH(QString, window);
    const std::unique_ptr<QWidget> shown(window == QLatin1String("browser")
                                             ? static_cast<QWidget*>(new BrowserWindow(m_game->context, nullptr))
                                             : new EditWindow(m_game->mission, *m_game->context.ticks, nullptr));
    QVERIFY2(shown->accessibleDescription().contains(QStringLiteral("Alt+F4")),
             qPrintable(shown->accessibleDescription()));
}

// When a visit ends with a verdict the focus comes back to the contract button, which
// a screen reader does not read again: the contract the panel offers now is announced
// by its title, the next one after a pass, the same one after a failure. A console the
// program closes ends no visit and announces nothing.
void tst_Messages::theContractOfferedAfterAVisitIsAnnounced_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("passed") << "Read42" << QStringList{QStringLiteral("СМОТРИМ СОДЕРЖИМОЕ")};
    QTest::newRow("failed") << "Read" << QStringList{QStringLiteral("УЗНАТЬ ПАРОЛЬ")};
    QTest::newRow("closed by the program") << QString() << QStringList();
    // clang-format on
}

void tst_Messages::theContractOfferedAfterAVisitIsAnnounced()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, announced);
    auto* panel = qobject_cast<HackPanel*>(panelNamed(m_game->window, QStringLiteral("frmHack")));
    m_game->window->HideAllFrm();
    panel->show();
    HeardEverywhere heard;
    ModalPlayer player;
    player.then(QStringLiteral("frmConsole"), [&](QWidget* console) {
        if (answer.isEmpty()) {
            DialogTag::closeByProgram(console);
            return;
        }
        auto* line = consoleInput(console);
        QTest::keyClicks(line, QStringLiteral("EXIT"));
        QMetaObject::invokeMethod(
            line, [line] { QTest::keyClick(line, Qt::Key_Return); }, Qt::QueuedConnection);
    });
    if (!answer.isEmpty()) {
        player.then(QStringLiteral("frmInput"), [answer](QWidget* input) {
            input->findChild<QLineEdit*>()->setText(answer);
            input->hide();
        });
    }
    player.whenever(QStringLiteral("frmMsg"), [](QWidget* message) { message->close(); });
    // On top again between its own dialogs.
    player.whenever(QStringLiteral("frmConsole"), [](QWidget*) {});
    QTest::mouseClick(control<Button>(panel, QStringLiteral("cmdHackContract")), Qt::LeftButton);
    QVERIFY(player.allPlayed());
    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    const auto contracts = [&heard] {
        QStringList said = heard.said;
        said.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("Денег в кармане")); });
        return said;
    };
    // It waits for the game window to be active again.
    m_game->window->activateWindow();
    QTest::qWait(50);
    QCOMPARE(contracts(), announced);
}

// Ctrl+J opens the journal wherever the player is, over the console too: every message
// and every announcement so far, newest last, each after the game date, in a list that
// has the keys. Escape closes it; the game is as it was.
void tst_Messages::ctrlJOpensTheJournalOfWhatWasTold_data()
{
    // clang-format off
    QTest::addColumn<bool>("overConsole");
    QTest::newRow("in the game window") << false;
    QTest::newRow("over the console") << true;
    // clang-format on
}

void tst_Messages::ctrlJOpensTheJournalOfWhatWasTold()
{
    QFETCH(bool, overConsole);
    GameWindow* game = m_game->window;
    game->Msg(QStringLiteral("Нехватает денег!"));
    // The money read aloud on its key.
    QTest::keyClick(game, Qt::Key_5, Qt::AltModifier);
    QStringList rows;
    int current = -1;
    bool active = false;
    bool closedByEscape = false;
    const auto openJournal = [&] {
        pressWhereTheFocusIs(Qt::Key_J, QString(QChar(10)), Qt::ControlModifier);
        const QPointer<QWidget> journal = windowsNamed(QStringLiteral("frmJournal")).value(0);
        if (!journal)
            return;
        active = becameActive(journal);
        const auto* list = journal->findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        current = list->currentRow();
        pressWhereTheFocusIs(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closedByEscape = !onScreen(journal);
    };
    QStringList expected{QStringLiteral("01.01.07 Нехватает денег!"), QStringLiteral("01.01.07 Денег в кармане: 100$")};
    if (overConsole) {
        auto* console = new ConsoleWindow(*game);
        ModalPlayer player;
        player.then(QStringLiteral("frmConsole"), [&](QWidget* up) {
            QMetaObject::invokeMethod(
                up,
                [&, up] {
                    if (becameActive(up)) {
                        game->Msg(kVirus);
                        betweenTwoKeys();
                        openJournal();
                    }
                    DialogTag::closeByProgram(up);
                },
                Qt::QueuedConnection);
        });
        console->exec();
        expected << QStringLiteral("01.01.07 ") + kVirus;
    } else {
        game->activateWindow();
        QVERIFY(becameActive(game));
        openJournal();
    }
    QVERIFY2(active, "the journal did not take the keys");
    QCOMPARE(rows, expected);
    QCOMPARE(current, rows.size() - 1);
    QVERIFY2(closedByEscape, "Escape did not close the journal");
    QCOMPARE(m_game->state.money(), QStringLiteral("100$"));
}

// Ctrl+J while the journal is open brings that one journal up, not a second; once Escape
// has closed it, Ctrl+J opens it afresh.
void tst_Messages::ctrlJAgainKeepsOneJournal()
{
    GameWindow* game = m_game->window;
    const auto journals = [] { return windowsNamed(QStringLiteral("frmJournal")); };
    for (int opening = 1; opening <= 2; ++opening) {
        game->activateWindow();
        QVERIFY(becameActive(game));
        QTest::keyClick(game->windowHandle(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(journals().size(), 1);
        const QPointer<QWidget> journal = journals().first();
        QVERIFY(becameActive(journal));
        QTest::keyClick(journal->windowHandle(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(journals().size(), 1);
        QCOMPARE(journals().first(), journal.data());
        QVERIFY(becameActive(journal));
        QTest::keyClick(journal->windowHandle(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!journal, "Escape did not close the journal");
    }
}

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
