#include "missions/console_window.h"
#include "shell/dialog_tag.h"
#include "ui/game_fixture.h"
#include "ui/modal_player.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace {

const QString kVirus = QStringLiteral("Вирус не был обезврежен, поскольку не установлен антивирус.");

MissionState contract()
{
    MissionFile file;
    file.Name = QStringLiteral("Server.cfg");
    file.Content = QStringLiteral("port=25");
    file.VisibleAtStart = 1;
    MissionState m;
    m.CurMission = 101;
    m.Title = QStringLiteral("Проба");
    m.Text = QStringLiteral("Соберите пароли.");
    m.Cost = 20;
    m.EndMsg = 1;
    m.Questions = {{QStringLiteral("Пароль для чтения?"), QStringLiteral("Read42")}};
    m.Server = QStringLiteral("Mail.Server");
    m.PasswordRead = QStringLiteral("Read42");
    m.PasswordWrite = QStringLiteral("Write7");
    m.ServerFiles = {file};
    m.FileCount = 1;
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
    QTest::addColumn<QStringList>("consoleLines");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldHolds");

    QTest::newRow("console line") << QStringList{QStringLiteral("CONNECT Mail.Server")}
                                  << QStringLiteral("frmConsole") << QStringLiteral("GETR")
                                  << QStringLiteral("EAD Read42") << QStringLiteral("txtSend")
                                  << QStringLiteral("GETREAD Read42");
    QTest::newRow("quiz answer") << QStringList{QStringLiteral("EXIT")} << QStringLiteral("frmInput")
                                 << QStringLiteral("Re") << QStringLiteral("ad42") << QStringLiteral("txtEnter")
                                 << QStringLiteral("Read42");
    // The editor's caret starts in front of the file's text.
    QTest::newRow("edit window") << QStringList{QStringLiteral("CONNECT Mail.Server"),
                                                QStringLiteral("GETWRITE Write7"), QStringLiteral("EDIT Server.cfg")}
                                 << QStringLiteral("frmEdit1File") << QStringLiteral("ho")
                                 << QStringLiteral("st=mail ") << QStringLiteral("txtEdit")
                                 << QStringLiteral("host=mail port=25");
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
        openAfterEnter = message && message->isVisible();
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
            QTest::keyClicks(up->findChild<QLineEdit*>(QStringLiteral("txtSend")), line);
            // The last line may open the window typed into, which must not start inside
            // this step.
            QMetaObject::invokeMethod(
                up,
                [up] { QTest::keyClick(up->findChild<QLineEdit*>(QStringLiteral("txtSend")), Qt::Key_Return); },
                Qt::QueuedConnection);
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
                typed = up->findChild<QLineEdit*>(QStringLiteral("txtSend"))->text();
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

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
