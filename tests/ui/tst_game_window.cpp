#include "game_fixture.h"
#include "modal_player.h"
#include "ui/window_controls.h"

#include "app/game_flow.h"
#include "app/start_window.h"
#include "controls/button.h"
#include "controls/hover_poll.h"
#include "desktop/browser_window.h"
#include "economy/owned_items.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "shell/dialog_tag.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/progress_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_GameWindow : public QObject {
    Q_OBJECT

private slots:
    void newGameShowsBuiltInTexts();
    void awardsShowTheirMedals();
    void statusCaptionsStopBeforeTheirValues_data();
    void statusCaptionsStopBeforeTheirValues();
    void onlyTheMainMenuAtFirst();
    void windowsOpenInTheMiddleOfTheScreen();
    void navigation_data();
    void navigation();
    void navigatingToTheShownPanelChangesNothing_data();
    void navigatingToTheShownPanelChangesNothing();
    void aPanelShownFirstHasNoBorders();
    void allPanelsShareOneRectangle();
    void hackNeedsLevelFour_data();
    void hackNeedsLevelFour();
    void twoMessagesAtOnce();
    void messagesStayWithinReachOfTheKeys_data();
    void messagesStayWithinReachOfTheKeys();
    void enterAndEscapeCloseAMessage_data();
    void enterAndEscapeCloseAMessage();
    void messageTextStartsAtTheTop();
    void messageTextIsBoxedAndCentred();
    void leavingClosesMessagesAndWritesNothing();
    void closeRequestIsRefused();
    void waitBarGrowsWithTheTicks();
    void aKeyThatTravelsOnIsCountedOnce();
    void keysAfterComingBackToTheGame_data();
    void keysAfterComingBackToTheGame();
    void moneyWordReachesAControlHiddenMeanwhile();
    void dialogDefinitions_data();
    void dialogDefinitions();
    void waitWindowIgnoresKeys_data();
    void waitWindowIgnoresKeys();
    void waitTextsFit_data();
    void waitTextsFit();

private:
    static void activate(QWidget* window);
    static void goAwayAndBack(GameWindow* game, bool viaMessage, const std::function<void()>& meanwhile);
    static Button* button(GameWindow* game, const char* name) { return control<Button>(game, QLatin1String(name)); }
    static QString labelText(GameWindow* game, const char* name)
    {
        return control<QLabel>(game, QLatin1String(name))->text();
    }
};

void tst_GameWindow::newGameShowsBuiltInTexts()
{
    GameFixture fixture;
    fixture.state.setSoftOwned(SoftItem::Dialer, true);
    fixture.state.setLastMission(104);
    GameWindow* game = fixture.openGame(QStringLiteral("Вася.kns"));
    QCOMPARE(game->windowTitle(), QStringLiteral("KERNOVA"));
    QCOMPARE(game->size(), QSize(613, 434));
    // No close box: the game is left through the main menu only.
    QVERIFY(
        !(game->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(!DialogTag::isMarked(game));
    QCOMPARE(labelText(game, "lName"), QStringLiteral("Вася"));
    QCOMPARE(control<QLabel>(game, QStringLiteral("lName"))->toolTip(), QStringLiteral("Вася"));
    QCOMPARE(labelText(game, "lblLevel"), QStringLiteral("Лузер - 1"));
    QCOMPARE(labelText(game, "lblWork"), QStringLiteral("3$ в день, слесарь"));
    QCOMPARE(labelText(game, "lblMoney"), QStringLiteral("100$"));
    QCOMPARE(labelText(game, "lblPlus"), QStringLiteral("Хорошее"));
    QCOMPARE(labelText(game, "lblDateTime"), QStringLiteral("01.01.07"));
    QCOMPARE(fixture.state.dateTime(), QStringLiteral("09:30:30 1.07.07"));
    QCOMPARE(fixture.state.bank(), QStringLiteral("0"));
    QVERIFY(!control<QLabel>(game, QStringLiteral("NagradaComp"))->isVisible());
    QVERIFY(!control<QLabel>(game, QStringLiteral("NagradaSoft"))->isVisible());
    QCOMPARE(control<QWidget>(game, QStringLiteral("NagradaComp"))->toolTip(), QStringLiteral("Лучший комп"));
    QCOMPARE(control<QWidget>(game, QStringLiteral("NagradaSoft"))->toolTip(), QStringLiteral("Лучшие проги"));
    QCOMPARE(button(game, "cmdSoft")->toolTip(),
             QStringLiteral("Большой выбор железа и софта за сравниетельно небольшие цены"));
    // A new game starts with nothing owned and no contract passed.
    QVERIFY(!fixture.state.softOwned(SoftItem::Dialer));
    QCOMPARE(fixture.state.lastMission(), 0);
}

void tst_GameWindow::awardsShowTheirMedals()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setCompAward(true);
    fixture.state.setSoftAward(true);
    for (const char* name : {"NagradaComp", "NagradaSoft"}) {
        auto* award = control<QLabel>(game, QLatin1String(name));
        QVERIFY2(award->isVisible(), name);
        // The medal itself, not an empty frame: the picture is drawn only once it shows.
        const QImage medal = award->pixmap().toImage();
        QCOMPARE(medal.size(), QSize(26, 26));
        QVERIFY2(medal.pixelColor(13, 17).alpha() > 0, name);
    }
}

void tst_GameWindow::statusCaptionsStopBeforeTheirValues_data()
{
    // clang-format off
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("name") << "Имя:" << "lName";
    QTest::newRow("job") << "Работа:" << "lblWork";
    QTest::newRow("mood") << "Настроение:" << "lblPlus";
    QTest::newRow("level") << "Уровень:" << "lblLevel";
    QTest::newRow("money") << "Денег в кармане:" << "lblMoney";
    QTest::newRow("date") << "Сегодня:" << "lblDateTime";
    // clang-format on
}

void tst_GameWindow::statusCaptionsStopBeforeTheirValues()
{
    QFETCH(QString, caption);
    QFETCH(QString, value);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    QLabel* captionLabel = nullptr;
    const auto labels = game->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        if (label->text() == caption)
            captionLabel = label;
    }
    QVERIFY(captionLabel);
    auto* valueLabel = control<QLabel>(game, value);
    QCOMPARE(valueLabel->y(), captionLabel->y());
    // A caption's text ends a few pixels before its value starts, never running into it.
    const int captionEnd = captionLabel->x() + captionLabel->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(captionEnd + 3 <= valueLabel->x(), qPrintable(QString::number(valueLabel->x() - captionEnd)));
}

void tst_GameWindow::windowsOpenInTheMiddleOfTheScreen()
{
    GameFixture fixture;
    StartWindow* start = GameFlow::showStart(fixture.context);
    const QPoint middle = start->screen()->availableGeometry().center();
    // The window manager's frame is only known once the window is up; the window
    // itself is what is placed in the middle.
    QVERIFY((start->geometry().center() - middle).manhattanLength() <= 2);
    GameWindow* game = fixture.openGame();
    QVERIFY((game->geometry().center() - middle).manhattanLength() <= 2);
}

void tst_GameWindow::onlyTheMainMenuAtFirst()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    const auto panels = game->findChildren<Panel*>();
    QCOMPARE(panels.size(), 7);
    for (Panel* panel : panels)
        QCOMPARE(panel->isVisible(), panel->objectName() == QLatin1String("frmMainMenu"));
}

namespace {

// The navigation buttons and the panel each shows; the hacking one also needs a level.
void addNavigationRows()
{
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::newRow("bank") << "cmdBank" << "frmBank";
    QTest::newRow("shop") << "cmdSoft" << "frmMagazin";
    QTest::newRow("desktop") << "cmdDesktop" << "frmDesktop";
    QTest::newRow("lessons") << "cmdLesson" << "frmLessons";
    QTest::newRow("entertainment") << "cmdPlus" << "frmPlus";
    QTest::newRow("main menu") << "cmdMainMenu" << "frmMainMenu";
    // clang-format on
}

}  // namespace

void tst_GameWindow::navigation_data()
{
    // clang-format off
    addNavigationRows();
    // clang-format on
}

void tst_GameWindow::navigation()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    this->button(game, "cmdBank")->press();
    control<Button>(game, button)->press();
    const auto panels = game->findChildren<Panel*>();
    for (Panel* frame : panels)
        QCOMPARE(frame->isVisible(), frame->objectName() == panel);
}

void tst_GameWindow::navigatingToTheShownPanelChangesNothing_data()
{
    // clang-format off
    addNavigationRows();
    QTest::newRow("hacking") << "cmdHack" << "frmHack";
    // clang-format on
}

// A second click on the button of the panel shown hides nothing, shows nothing new
// and, for the hacking panel, loads no contract.
void tst_GameWindow::navigatingToTheShownPanelChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    control<Button>(game, button)->press();
    Panel* shown = panelNamed(game, panel);
    QVERIFY(shown->isVisible());
    const int draws = fixture.random.draws();
    int hides = 0;
    struct HideCounter : QObject {
        int* count;
        explicit HideCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                ++*count;
            return false;
        }
    } counter(&hides);
    shown->installEventFilter(&counter);
    control<Button>(game, button)->press();
    QCOMPARE(hides, 0);
    QVERIFY(shown->isVisible());
    QCOMPARE(fixture.random.draws(), draws);
    QVERIFY(windowsNamed(QStringLiteral("frmMsg")).isEmpty());
}

void tst_GameWindow::aPanelShownFirstHasNoBorders()
{
    GameFixture fixture;
    HoverPoll::instance().setProbe([] { return nullptr; });
    GameWindow* game = fixture.openGame();
    // The buttons were armed while their panels were hidden; the polls since then must
    // have taken their borders away, so a panel does not flash green when it first shows.
    HoverPoll::instance().poll();
    Panel* bank = panelNamed(game, QStringLiteral("frmBank"));
    const auto buttons = bank->findChildren<StyledButton*>();
    QVERIFY(!buttons.isEmpty());
    for (StyledButton* button : buttons)
        QVERIFY2(!button->borderShown(), qPrintable(button->objectName()));
    HoverPoll::instance().setProbe({});
}

void tst_GameWindow::allPanelsShareOneRectangle()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    const auto panels = game->findChildren<Panel*>();
    const QRect expected(6, 113, 599, 316);
    for (Panel* panel : panels)
        QCOMPARE(panel->geometry(), expected);
    // The status frame as painted ends above the panels, the window's black between.
    const QImage shot = game->grab().toImage();
    QCOMPARE(QColor(shot.pixel(300, 104)), QColor(112, 112, 112));
    for (int y = 107; y < expected.top(); ++y)
        QCOMPARE(QColor(shot.pixel(300, y)), QColor(Qt::black));
    // The panels lay their controls out in a box of this size.
    QCOMPARE(panelNamed(game, QStringLiteral("frmMainMenu"))->box()->size(),
             QSize(Panel::kBoxWidth, Panel::kBoxHeight));
}

void tst_GameWindow::hackNeedsLevelFour_data()
{
    // clang-format off
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("opens");
    QTest::newRow("level 3") << "Advanced User - 3" << false;
    QTest::newRow("level 4") << "Programmer - 4" << true;
    QTest::newRow("not a digit") << "Programmer" << false;
    // clang-format on
}

void tst_GameWindow::hackNeedsLevelFour()
{
    QFETCH(QString, level);
    QFETCH(bool, opens);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setLevel(level);
    button(game, "cmdHack")->press();
    QCOMPARE(panelNamed(game, QStringLiteral("frmHack"))->isVisible(), opens);
    const auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    QCOMPARE(messages.size(), opens ? 0 : 1);
    if (!opens)
        QCOMPARE(messages.first()->text(), QStringLiteral("Слишком слабый уровень!"));
}

void tst_GameWindow::twoMessagesAtOnce()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    game->Msg(QStringLiteral("Первое"));
    game->Msg(QStringLiteral("Второе"));
    auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
    QCOMPARE(messages.size(), 2);
    for (MessageWindow* message : messages) {
        QCOMPARE(message->parentWidget(), game);
        QVERIFY(!message->isModal());
        QCOMPARE(message->windowTitle(), QStringLiteral("Внимание"));
    }
    okButton(messages.first())->press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(windowsNamed<MessageWindow>(QStringLiteral("frmMsg")).size(), 1);
}

namespace {

// Enter as the keyboard sends it to a window: a window that a modal window blocks never
// gets it.
void pressEnterAt(QWidget* window)
{
    // The press may close the window.
    const QPointer<QWindow> handle = window->windowHandle();
    const QString enter(QLatin1Char('\r'));
    QTest::sendKeyEvent(QTest::Press, handle, Qt::Key_Return, enter, Qt::NoModifier);
    if (handle)
        QTest::sendKeyEvent(QTest::Release, handle, Qt::Key_Return, enter, Qt::NoModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// A modal window blocks the keys to every window under it. A message raised while one is
// up goes above it and is not blocked, so that Enter sent to it closes it (it takes the
// keys only when the player asks with F6, tst_messages); when the modal window closes, a
// message still open is the active window, so that Enter closes it and presses nothing
// behind.
void tst_GameWindow::messagesStayWithinReachOfTheKeys_data()
{
    // clang-format off
    QTest::addColumn<QString>("modal");
    QTest::addColumn<QString>("when");
    QTest::newRow("raised over the console, closed at once") << "console" << "closed during";
    QTest::newRow("raised over the browser, closed at once") << "browser" << "closed during";
    QTest::newRow("raised over the console, open when it closes") << "console" << "open after";
    QTest::newRow("raised before the console opened") << "console" << "raised before";
    // clang-format on
}

void tst_GameWindow::messagesStayWithinReachOfTheKeys()
{
    QFETCH(QString, modal);
    QFETCH(QString, when);
    GameFixture fixture(GameFixture::WithWindow);
    GameWindow* game = fixture.window;
    game->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game));
    const QString text = QStringLiteral("Вирус украл у Вас 10$");
    if (when == QLatin1String("raised before"))
        game->Msg(text);
    QDialog* window = modal == QLatin1String("console") ? static_cast<QDialog*>(new ConsoleWindow(*game))
                                                        : new BrowserWindow(fixture.context, game);
    bool above = true;
    bool closedWhileUp = true;
    ModalPlayer player;
    player.then(window->objectName(), [&](QWidget* up) {
        if (when != QLatin1String("raised before")) {
            game->Msg(text);
            const QPointer<MessageWindow> message = windowsNamed<MessageWindow>(QStringLiteral("frmMsg")).value(0);
            above = message && message->windowHandle()->transientParent() == up->windowHandle();
            if (message && when == QLatin1String("closed during")) {
                pressEnterAt(message);
                closedWhileUp = !message && up->isVisible();
            }
        }
        DialogTag::closeByProgram(up);
    });
    window->exec();
    QVERIFY2(above, "the message is not over the modal window");
    QVERIFY2(closedWhileUp, "Enter did not close the message over the modal window");
    if (when == QLatin1String("closed during"))
        return;

    const QPointer<MessageWindow> message = windowsNamed<MessageWindow>(QStringLiteral("frmMsg")).value(0);
    QVERIFY(message);
    QCOMPARE(message->text(), text);
    QCOMPARE(message->parentWidget(), game);
    QCOMPARE(message->windowHandle()->transientParent(), game->windowHandle());
    // Qt's offscreen windows keep the focus where a message shown over a modal window
    // left it; tests/desktop sees a message brought forward there on a real desktop.
    if (when == QLatin1String("raised before"))
        QVERIFY(QTest::qWaitFor([&message] { return QApplication::activeWindow() == message; }));
    pressEnterAt(when == QLatin1String("raised before") ? QApplication::activeWindow() : message.data());
    QVERIFY(!message);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_GameWindow::enterAndEscapeCloseAMessage_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << true;
    // The keypad's Enter is Key_Enter with the keypad modifier set, as a keyboard sends it.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << true;
    QTest::newRow("space") << int(Qt::Key_Space) << none << false;
    // clang-format on
}

void tst_GameWindow::enterAndEscapeCloseAMessage()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    game->Msg(QStringLiteral("Внимание!"));
    MessageWindow* message = windowsNamed<MessageWindow>(QStringLiteral("frmMsg")).first();
    QTest::keyClick(message, Qt::Key(key), modifiers);
    QCOMPARE(message->isVisible(), !closes);
}

// A short message stands in the label's top line; a text taller than the label keeps its
// first line where a one-line text has it and loses its end at the bottom.
void tst_GameWindow::messageTextStartsAtTheTop()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    const auto shown = [game](const QString& text) {
        MessageWindow message(text, game);
        return windowText(&message)->grab().toImage();
    };
    const QImage oneLine = shown(QStringLiteral("Первая"));
    // Rows with dark text pixels, inside the label's border.
    QList<int> inked;
    for (int y = 2; y < oneLine.height() - 2; ++y) {
        for (int x = 2; x < oneLine.width() - 2; ++x) {
            if (qGray(oneLine.pixel(x, y)) < 96) {
                inked << y;
                break;
            }
        }
    }
    QVERIFY(!inked.isEmpty());
    QVERIFY2(inked.last() < oneLine.height() / 2, qPrintable(QString::number(inked.last())));

    const QImage tall = shown(QStringLiteral("Первая\nВторая\nТретья\nЧетвертая\nПятая\nШестая\nСедьмая"));
    const int firstLine = inked.last() + 1;
    QCOMPARE(tall.copy(0, 0, tall.width(), firstLine), oneLine.copy(0, 0, oneLine.width(), firstLine));
    QVERIFY(tall != oneLine);
}

void tst_GameWindow::messageTextIsBoxedAndCentred()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    MessageWindow message(QStringLiteral("Коротко"), game);
    const QImage label = windowText(&message)->grab().toImage();
    const QRgb background = label.pixel(label.width() / 4, label.height() - 4);
    // A line runs along all four edges of the label.
    for (const QPoint& edge : {QPoint(label.width() / 4, 0), QPoint(label.width() / 4, label.height() - 1),
                               QPoint(0, label.height() / 2), QPoint(label.width() - 1, label.height() / 2)})
        QVERIFY2(qGray(label.pixel(edge)) < qGray(background) - 64,
                 qPrintable(QString::number(qGray(label.pixel(edge)))));
    // The text stands in the middle of the line it takes.
    int left = label.width();
    int right = -1;
    for (int y = 2; y < label.height() - 2; ++y) {
        for (int x = 2; x < label.width() - 2; ++x) {
            if (qGray(label.pixel(x, y)) < 96) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right > left);
    QVERIFY2(qAbs((left + right) / 2 - label.width() / 2) <= 3,
             qPrintable(QStringLiteral("%1 to %2").arg(left).arg(right)));
}

// The game window closes every tagged window of the program as it unloads, not only
// its own children (whose deletion would close them anyway), and none of them runs the
// checks of a close by the player. Untagged windows stay.
void tst_GameWindow::leavingClosesMessagesAndWritesNothing()
{
    GameFixture fixture;
    {
        QFile save(fixture.path(QStringLiteral("Tester.kns")));
        QVERIFY(save.open(QIODevice::WriteOnly));
    }
    GameWindow* game = fixture.openGame();
    fixture.state.setMoney(QStringLiteral("5000$"));
    game->Msg(QStringLiteral("Раз"));
    QPointer<QWidget> ownMessage = windowsNamed(QStringLiteral("frmMsg")).value(0);
    QWidget elsewhere;
    elsewhere.setObjectName(QStringLiteral("elsewhere"));
    elsewhere.show();
    QPointer<MessageWindow> message = new MessageWindow(QStringLiteral("Два"), &elsewhere);
    message->show();
    QPointer<ProgressWindow> wait = new ProgressWindow;
    wait->show();
    MissionFile file;
    file.Name = QStringLiteral("report.txt");
    file.Content = QStringLiteral("a");
    fixture.context.mission->ServerFiles = {file};
    fixture.context.mission->FileCount = 1;
    QPointer<EditWindow> editor = new EditWindow(*fixture.context.mission, *fixture.context.ticks, &elsewhere);
    editor->setFile(QStringLiteral("b"), 0);
    editor->show();
    ModalPlayer player;

    button(game, "cmdExit")->press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(10);

    QVERIFY(!ownMessage);
    QVERIFY(!message);
    QVERIFY(!wait);
    QVERIFY(!editor);
    // The editor asked nothing and wrote nothing.
    QCOMPARE(player.unexpected, QStringList());
    QCOMPARE(fixture.context.mission->ServerFiles.at(0).Content, QStringLiteral("a"));
    QVERIFY(!fixture.context.mission->ServerFiles.at(0).Edited);
    QVERIFY(elsewhere.isVisible());
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QCOMPARE(windowsNamed(QStringLiteral("frmStart")).size(), 1);
    QCOMPARE(QFileInfo(fixture.path(QStringLiteral("Tester.kns"))).size(), 0);
}

// Alt+F4 or the window system's close: the game window stays and the game goes on.
void tst_GameWindow::closeRequestIsRefused()
{
    GameFixture fixture;
    QPointer<GameWindow> game = fixture.openGame();
    QVERIFY(!game->windowHandle()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(game);
    QVERIFY(game->isVisible());
    QVERIFY(windowsNamed(QStringLiteral("frmStart")).isEmpty());
    button(game, "cmdBank")->press();
    QVERIFY(panelNamed(game, QStringLiteral("frmBank"))->isVisible());
}

void tst_GameWindow::waitBarGrowsWithTheTicks()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    ProgressWindow wait(game);
    wait.show();
    const quint32 before = fixture.ticks.reads();
    QVERIFY(wait.growBar(fixture.ticks, 10));
    QCOMPARE(wait.barTwips(), 2451);
    // Every one of the 246 steps waited for the tick to move on.
    QVERIFY(fixture.ticks.reads() - before >= 2 * 246);
    QVERIFY(wait.bar()->width() <= wait.track()->width());
}

namespace {

// Opens one of the game window's own dialogs as the game does.
using OpenDialog = QDialog* (*)(GameWindow* game);

// Found as the one window Msg brought, whatever its name.
QDialog* openMessage(GameWindow* game)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    game->Msg(QStringLiteral("Текст"));
    QDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!before.contains(window))
            dialog = qobject_cast<QDialog*>(window);
    }
    return dialog;
}

QDialog* openWait(GameWindow* game)
{
    auto* dialog = new ProgressWindow(game);
    dialog->show();
    return dialog;
}

}  // namespace

Q_DECLARE_METATYPE(OpenDialog)

void tst_GameWindow::dialogDefinitions_data()
{
    // clang-format off
    QTest::addColumn<OpenDialog>("open");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("message") << &openMessage << "frmMsg" << "Внимание" << QSize(375, 113);
    QTest::newRow("wait") << &openWait << "frmProgress" << "Подождите..." << QSize(198, 58);
    // clang-format on
}

void tst_GameWindow::dialogDefinitions()
{
    QFETCH(OpenDialog, open);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    QDialog* dialog = open(game);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->parentWidget(), game);
    QVERIFY(DialogTag::isMarked(dialog));
    QVERIFY(dialog->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(dialog->windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                 | Qt::WindowSystemMenuHint)));
}

void tst_GameWindow::waitWindowIgnoresKeys_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::newRow("escape") << int(Qt::Key_Escape);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    // clang-format on
}

void tst_GameWindow::waitWindowIgnoresKeys()
{
    QFETCH(int, key);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    QPointer<ProgressWindow> wait = new ProgressWindow(game);
    wait->show();
    QTest::keyClick(wait, Qt::Key(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(wait);
    QVERIFY(wait->isVisible());
}

void tst_GameWindow::waitTextsFit_data()
{
    // clang-format off
    QTest::addColumn<QString>("ownText");
    QTest::newRow("the window's own text") << QString();
    QTest::newRow("password guessing") << QStringLiteral("Подбор пароля... Подождите...");
    QTest::newRow("page loading") << QStringLiteral("Идет загрузка страницы...");
    // clang-format on
}

void tst_GameWindow::waitTextsFit()
{
    QFETCH(QString, ownText);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    ProgressWindow wait(game);
    if (!ownText.isEmpty())
        wait.showOwnText(ownText);
    wait.show();
    QCOMPARE(wait.pleaseWaitLabel()->text(), QStringLiteral("Пожалуйста, подождите...."));
    QLabel* shown = ownText.isEmpty() ? wait.pleaseWaitLabel() : wait.ownTextLabel();
    QVERIFY(shown->isVisible());
    // The two texts share one place: only one of them shows.
    QVERIFY((ownText.isEmpty() ? wait.ownTextLabel() : wait.pleaseWaitLabel())->isHidden());
    const int needed = shown->fontMetrics().horizontalAdvance(shown->text());
    QVERIFY2(needed <= shown->contentsRect().width(), qPrintable(QString::number(needed)));
    QVERIFY(wait.rect().contains(shown->geometry()));
}

void tst_GameWindow::aKeyThatTravelsOnIsCountedOnce()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    // The panel ignores typed keys, so each one goes on to the window behind it; the
    // money word must still pay ten days, not one pass of ten for every parent.
    typeText(panelNamed(game, QStringLiteral("frmMainMenu")), QStringLiteral("zOrKa"));
    QCOMPARE(fixture.state.money(), QStringLiteral("130$"));
}

void tst_GameWindow::keysAfterComingBackToTheGame_data()
{
    // clang-format off
    QTest::addColumn<bool>("viaMessage");
    QTest::newRow("a message came and went") << true;
    QTest::newRow("the player was in another window") << false;
    // clang-format on
}

// The player clicks into the bank's amount box, goes to the training panel and leaves
// the game window for a while. Back in the game, the hidden box takes no keys and the
// money word still pays.
void tst_GameWindow::keysAfterComingBackToTheGame()
{
    QFETCH(bool, viaMessage);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    activate(game);
    button(game, "cmdBank")->press();
    auto* box = control<QLineEdit>(panelNamed(game, QStringLiteral("frmBank")), QStringLiteral("txtBank"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    button(game, "cmdLesson")->press();
    goAwayAndBack(game, viaMessage, [] {});

    typeAtWindow(game, QStringLiteral("55zOrKa"));
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(fixture.state.money(), QStringLiteral("130$"));
}

// A box with the keyboard focus is hidden on its own while the player is in another
// window; Qt then hands the game window's keys to it, and they still count.
void tst_GameWindow::moneyWordReachesAControlHiddenMeanwhile()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    activate(game);
    auto* box = new QLineEdit(panelNamed(game, QStringLiteral("frmMainMenu")));
    box->show();
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    goAwayAndBack(game, false, [box] { box->hide(); });

    typeAtWindow(game, QStringLiteral("zOrKa"));
    QCOMPARE(fixture.state.money(), QStringLiteral("130$"));
}

void tst_GameWindow::activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The player leaves the game window for a message window, closed with Escape, or for a
// window of its own, and comes back; `meanwhile` runs while the game window is not active.
void tst_GameWindow::goAwayAndBack(GameWindow* game, bool viaMessage, const std::function<void()>& meanwhile)
{
    QWidget other;
    QWidget* away = &other;
    if (viaMessage) {
        game->Msg(QStringLiteral("Сообщение"));
        away = windowsNamed(QStringLiteral("frmMsg")).value(0);
        QVERIFY(away);
    }
    activate(away);
    meanwhile();
    if (viaMessage)
        QTest::keyClick(away, Qt::Key_Escape);
    else
        other.hide();
    activate(game);
}

QTEST_MAIN(tst_GameWindow)
#include "tst_game_window.moc"
