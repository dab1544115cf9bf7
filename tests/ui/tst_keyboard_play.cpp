#include "app/game_flow.h"
#include "app/start_window.h"
#include "controls/button.h"
#include "controls/hover_poll.h"
#include "controls/keyboard_press.h"
#include "controls/light_button.h"
#include "desktop/browser_window.h"
#include "economy/owned_items.h"
#include "missions/console_window.h"
#include "missions/input_window.h"
#include "support/game_texts.h"
#include "ui/game_fixture.h"
#include "ui/game_player.h"
#include "ui/modal_player.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The whole game from the keyboard: Tab and Shift+Tab walk the painted buttons first,
// then the other controls; Space and Enter press what has the focus as a click would;
// the focus mark shows only where the player moved the focus with the keyboard; and the
// keys that already meant something keep their meaning.

namespace {

enum class Setup {
    Start,
    MainMenu,
    Bank,
    Contract,
    Guess,
    Shop,
    Lessons,
    Paused,
    Message,
    Input,
    BrowserPanda,
    Console
};

// Key_Enter comes only from the keypad, and the keypad sets its modifier on every key.
Qt::KeyboardModifiers sentWith(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Enter ? modifiers | Qt::KeypadModifier : modifiers;
}

// A key as a keyboard sends it: to the control with the focus, or to the active window.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target)
        qFatal("no window takes keys");
    QTest::keyClick(target, Qt::Key(key), sentWith(key, modifiers));
}

void tab()
{
    pressKey(Qt::Key_Tab);
}

void backtab()
{
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Tabs until `name` has the focus; false when a whole round of the window went by.
bool tabTo(const QString& name)
{
    for (int step = 0; step < 64; ++step) {
        tab();
        if (focusName() == name)
            return true;
    }
    return false;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The names the focus passes through in `steps` presses of one key.
QStringList walk(int steps, const std::function<void()>& key)
{
    QStringList seen;
    for (int step = 0; step < steps; ++step) {
        key();
        seen << focusName();
    }
    return seen;
}

// `cycle` starting at `first`, once round and back to `first`.
QStringList roundFrom(const QStringList& cycle, const QString& first)
{
    const qsizetype at = qMax<qsizetype>(0, cycle.indexOf(first));
    QStringList round = cycle.mid(at) + cycle.mid(0, at);
    round << round.value(0);
    return round;
}

const QStringList kNavigation = {"cmdBank", "cmdSoft", "cmdDesktop", "cmdLesson", "cmdPlus", "cmdHack", "cmdMainMenu"};

// The dark button's caption colour, in which its focus mark is drawn.
const QColor kCaptionColour(255, 128, 0);

// The pixels where two pictures of one control differ.
QList<QPoint> differences(const QImage& a, const QImage& b)
{
    QList<QPoint> found;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                found << QPoint(x, y);
        }
    }
    return found;
}

QImage picture(QWidget* control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class tst_KeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabWalksButtonsFirstThenControls_data();
    void tabWalksButtonsFirstThenControls();
    void spaceAndEnterPressLikeAClick_data();
    void spaceAndEnterPressLikeAClick();
    void focusMarkOnlyAfterKeyboardFocus_data();
    void focusMarkOnlyAfterKeyboardFocus();
    void cheatCountedWhereverTheFocusIs_data();
    void cheatCountedWhereverTheFocusIs();
    void tilesAndUpdateLinkPressFromTheKeyboard();
    void trainingFromTheKeyboardKeepsTheFocus();
    void bankAmountTypedAfterTabReplacesTheZero();
    void keysKeepTheirMeaning_data();
    void keysKeepTheirMeaning();
    void screenReadersHearTheFocus_data();
    void screenReadersHearTheFocus();

private:
    QWidget* open(Setup setup);

    std::unique_ptr<GameFixture> m_game;
};

void tst_KeyboardPlay::init()
{
    // The cursor is nowhere near: no hover border gets into the pictures.
    HoverPoll::instance().setProbe([] { return nullptr; });
    m_game = std::make_unique<GameFixture>(GameFixture::WithWindow);
    QVERIFY(activate(m_game->window));
}

void tst_KeyboardPlay::cleanup()
{
    m_game.reset();
    HoverPoll::instance().setProbe([] { return QApplication::widgetAt(QCursor::pos()); });
}

// Brings up the window or panel of `setup` as the game does, active and untouched by
// the keyboard.
QWidget* tst_KeyboardPlay::open(Setup setup)
{
    GameWindow* game = m_game->window;
    QWidget* window = game;
    switch (setup) {
    case Setup::Start:
        window = GameFlow::showStart(m_game->context);
        break;
    case Setup::MainMenu:
        break;
    case Setup::Bank:
        click(game, QStringLiteral("cmdBank"));
        break;
    case Setup::Contract:
        m_game->state.setLevel(QStringLiteral("Programmer - 4"));
        click(game, QStringLiteral("cmdHack"));
        break;
    case Setup::Guess:
        click(game, QStringLiteral("cmdPlus"));
        break;
    case Setup::Shop:
        click(game, QStringLiteral("cmdSoft"));
        break;
    case Setup::Lessons:
        click(game, QStringLiteral("cmdLesson"));
        break;
    case Setup::Paused:
        click(game, QStringLiteral("cmdPause"));
        break;
    case Setup::Message:
        game->Msg(GameTexts::saved);
        window = windowsNamed(QStringLiteral("frmMsg")).value(0);
        break;
    case Setup::Input: {
        auto* input = new InputWindow(game);
        input->setPrompt(QStringLiteral("Пароль для чтения?"));
        input->show();
        window = input;
        break;
    }
    case Setup::BrowserPanda: {
        m_game->state.setSoftOwned(SoftItem::Antivirus, true);
        auto* browser = new BrowserWindow(m_game->context, game);
        browser->show();
        addressBox(browser)->setCurrentIndex(1);
        ModalPlayer player;
        player.then(QStringLiteral("frmProgress"), [browser](QWidget* modal) {
            if (modal->objectName() == QLatin1String("frmProgress"))
                browser->timProgressTick();
        });
        openButton(browser)->press();
        window = browser;
        break;
    }
    case Setup::Console:
        window = new ConsoleWindow(*game);
        window->show();
        break;
    }
    if (!activate(window))
        qWarning("%s not active", qPrintable(window->objectName()));
    return window;
}

void tst_KeyboardPlay::tabWalksButtonsFirstThenControls_data()
{
    // clang-format off
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("start window") << Setup::Start << QStringList{"cmdLoad", "cmdNew", "cmdLangRu", "cmdLangEn", "List1",   "List2",  "Text1"};
    QTest::newRow("main menu") << Setup::MainMenu << kNavigation + QStringList{"cmdSave", "cmdPause", "cmdExit", "cmdDelete"};
    QTest::newRow("bank: its box before its buttons") << Setup::Bank << kNavigation + QStringList{"txtBank", "cmdRestoreBank", "cmdAddBank"};
    QTest::newRow("contract: its text before its button") << Setup::Contract << kNavigation + QStringList{"txtHackContract", "cmdHackContract"};
    QTest::newRow("guessing tiles") << Setup::Guess << kNavigation + QStringList{"lblUgaday_1", "lblUgaday_2", "lblUgaday_3"};
    QTest::newRow("training") << Setup::Lessons << kNavigation + QStringList{"Button24", "Button13", "Button17", "Button22", "Button25"};
    QTest::newRow("shop: software column, then hardware") << Setup::Shop << kNavigation + QStringList{"cmdSoftIE", "cmdOpenOffice", "cmdDialer",     "cmdWinPlus", "cmdMSOffice", "cmdVB",     "cmdOutlook",    "cmdInetForLAN", "cmdPANDA",   "Button1", "Button2",   "Button3",       "Button4",       "Button5",    "Button6", "Button7",   "Button8",       "Button9"};
    QTest::newRow("pause: the disarmed row is passed over") << Setup::Paused << QStringList{"cmdSave", "cmdPause", "cmdExit", "cmdDelete"};
    QTest::newRow("message window") << Setup::Message << QStringList{"cmdOK"};
    QTest::newRow("input window") << Setup::Input << QStringList{"cmdOK", "txtEnter"};
    QTest::newRow("browser with the update link") << Setup::BrowserPanda << QStringList{"cmdOpen", "cboAddress", "lblAntirvirus"};
    // clang-format on
}

void tst_KeyboardPlay::tabWalksButtonsFirstThenControls()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, cycle);
    QWidget* window = open(setup);
    const QStringList forward = walk(int(cycle.size()) + 1, tab);
    QCOMPARE(forward, roundFrom(cycle, forward.value(0)));
    QCOMPARE(QApplication::focusWidget()->window(), window);

    QStringList reversed = cycle;
    std::reverse(reversed.begin(), reversed.end());
    const QStringList backward = walk(int(cycle.size()) + 1, backtab);
    QCOMPARE(backward, roundFrom(reversed, backward.value(0)));
}

// Tab selects the box's whole text, as a line edit does, so the amount typed replaces
// the "0" the box holds.
void tst_KeyboardPlay::bankAmountTypedAfterTabReplacesTheZero()
{
    open(Setup::Bank);
    QVERIFY(tabTo(QStringLiteral("txtBank")));
    auto* box = static_cast<QLineEdit*>(QApplication::focusWidget());
    QCOMPARE(box->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(box, QStringLiteral("40"));
    QCOMPARE(box->text(), QStringLiteral("40"));
}

void tst_KeyboardPlay::spaceAndEnterPressLikeAClick_data()
{
    // clang-format off
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<int>("clicks");
    QTest::newRow("dark, Space") << false << int(Qt::Key_Space) << true << true << 1;
    QTest::newRow("dark, Enter") << false << int(Qt::Key_Return) << true << true << 1;
    QTest::newRow("dark, keypad Enter") << false << int(Qt::Key_Enter) << true << true << 1;
    QTest::newRow("dark, disarmed after the focus came") << false << int(Qt::Key_Space) << false << true << 0;
    QTest::newRow("dark, focus given by the program") << false << int(Qt::Key_Space) << true << false << 0;
    QTest::newRow("dark, another key") << false << int(Qt::Key_A) << true << true << 0;
    QTest::newRow("light, Space") << true << int(Qt::Key_Space) << true << true << 1;
    QTest::newRow("light, Enter") << true << int(Qt::Key_Return) << true << true << 1;
    QTest::newRow("light, disarmed after the focus came") << true << int(Qt::Key_Return) << false << true << 0;
    // clang-format on
}

void tst_KeyboardPlay::spaceAndEnterPressLikeAClick()
{
    QFETCH(bool, light);
    QFETCH(int, key);
    QFETCH(bool, armed);
    QFETCH(bool, byTab);
    QFETCH(int, clicks);
    QWidget window;
    window.resize(300, 120);
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("box"));
    StyledButton* button = light ? static_cast<StyledButton*>(new LightButton(&window)) : new Button(&window);
    button->setObjectName(QStringLiteral("button"));
    button->move(0, 40);
    button->setRuning(true);
    window.show();
    QVERIFY(activate(&window));
    if (byTab)
        QVERIFY(tabTo(QStringLiteral("button")));
    else
        button->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusName(), QStringLiteral("button"));
    if (!armed)
        button->setRuning(false);

    // A tick that is due runs before the button's handler, as with a click.
    bool tickRan = false;
    QTimer::singleShot(0, &window, [&tickRan] { tickRan = true; });
    QList<bool> tickRanBeforeClick;
    connect(button, &StyledButton::Click, &window, [&] { tickRanBeforeClick << tickRan; });
    pressKey(key);
    QCOMPARE(tickRanBeforeClick.size(), clicks);
    if (clicks > 0)
        QVERIFY(tickRanBeforeClick.first());
    // Holding the key down presses once.
    QKeyEvent repeat(QEvent::KeyPress, key, sentWith(key, Qt::NoModifier), QString(), true);
    QApplication::sendEvent(button, &repeat);
    QCOMPARE(tickRanBeforeClick.size(), clicks);
}

void tst_KeyboardPlay::focusMarkOnlyAfterKeyboardFocus_data()
{
    // clang-format off
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("markColour");
    // The update link goes away when pressed, so the mouse leaves it alone.
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("navigation button") << Setup::MainMenu << "cmdBank" << kCaptionColour << true;
    QTest::newRow("panel button") << Setup::Bank << "cmdAddBank" << kCaptionColour << true;
    QTest::newRow("browser's light button") << Setup::BrowserPanda << "cmdOpen" << QColor(128, 64, 0) << true;
    QTest::newRow("guessing tile") << Setup::Guess << "lblUgaday_2" << QColor(Qt::white) << true;
    QTest::newRow("update link") << Setup::BrowserPanda << "lblAntirvirus" << QColor(0, 0, 255) << false;
    // clang-format on
}

void tst_KeyboardPlay::focusMarkOnlyAfterKeyboardFocus()
{
    QFETCH(Setup, setup);
    QFETCH(QString, name);
    QFETCH(QColor, markColour);
    QFETCH(bool, clickFirst);
    QWidget* window = open(setup);
    auto* target = control(window, name);
    // As the window came up, once the hover poll has seen no cursor over it, and after
    // the mouse pressed the control (on its edge, where the light button takes no click
    // and opens no page).
    HoverPoll::instance().poll();
    const QImage shown = picture(target);
    if (clickFirst) {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(0, 1));
        QApplication::processEvents();
        QVERIFY(!target->hasFocus());
        QCOMPARE(picture(target), shown);
    }
    // The focus the game moves by itself, as when a panel goes busy or away.
    target->setFocus(Qt::OtherFocusReason);
    QVERIFY(target->hasFocus());
    QCOMPARE(picture(target), shown);
    target->clearFocus();

    QVERIFY(tabTo(name));
    const QImage marked = picture(target);
    const QList<QPoint> mark = differences(shown, marked);
    QVERIFY2(mark.size() > 20, qPrintable(QString::number(mark.size())));
    const bool button = qobject_cast<StyledButton*>(target);
    for (const QPoint& p : mark) {
        QCOMPARE(QColor(marked.pixel(p)), markColour);
        // Clear of the outermost ring, where a button's hover border runs.
        if (button)
            QVERIFY(QRect(1, 1, marked.width() - 2, marked.height() - 2).contains(p));
    }

    tab();
    QCOMPARE(picture(target), shown);
}

void tst_KeyboardPlay::cheatCountedWhereverTheFocusIs_data()
{
    // clang-format off
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no control has the focus") << Setup::MainMenu << "";
    QTest::newRow("a navigation button") << Setup::MainMenu << "cmdHack";
    QTest::newRow("a panel button") << Setup::Bank << "cmdAddBank";
    QTest::newRow("a guessing tile") << Setup::Guess << "lblUgaday_1";
    // clang-format on
}

void tst_KeyboardPlay::cheatCountedWhereverTheFocusIs()
{
    QFETCH(Setup, setup);
    QFETCH(QString, focus);
    open(setup);
    if (!focus.isEmpty())
        QVERIFY(tabTo(focus));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_game->window.data();
    QTest::keyClicks(target, QStringLiteral("zOrKa"));
    // Ten wages of the locksmith on the 100$ of a new game; nothing pressed on the way.
    QCOMPARE(m_game->state.money(), QStringLiteral("130$"));
    QCOMPARE(focusName(), focus);
    QVERIFY(openMessages().isEmpty());
}

void tst_KeyboardPlay::tilesAndUpdateLinkPressFromTheKeyboard()
{
    open(Setup::Guess);
    // 0.9 hides the number 3.
    m_game->random.setValues({0.9, 0.0});
    QVERIFY(tabTo(QStringLiteral("lblUgaday_3")));
    pressKey(Qt::Key_Space);
    auto* result = control<QLabel>(m_game->window, QStringLiteral("Label1_18"));
    QCOMPARE(result->text(), QStringLiteral("Вы угадали!"));
    m_game->random.setValues({0.9, 0.0});
    backtab();
    pressKey(Qt::Key_Return);
    QCOMPARE(result->text(), QStringLiteral("Вы НЕ угадали. Правельно: 3."));

    QWidget* browser = open(Setup::BrowserPanda);
    auto* link = control<QLabel>(browser, QStringLiteral("lblAntirvirus"));
    QVERIFY(link->isVisible());
    QStringList messages;
    bool messageTookTheKey = false;
    ModalPlayer player;
    player.then(QStringLiteral("frmMsg"), [&messages, &messageTookTheKey](QWidget* modal) {
        messages << static_cast<MessageWindow*>(modal)->text();
        // The keys go where the focus is, and it comes with the activation. Under Wine the
        // message is up before it is active, with the focus still on the browser's Open
        // button: Enter there would open the page again, and its progress window, shown
        // inside this step, would wait for an answer forever.
        messageTookTheKey = QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; });
        if (messageTookTheKey)
            pressKey(Qt::Key_Return);
        else
            modal->hide();
    });
    QVERIFY(tabTo(QStringLiteral("lblAntirvirus")));
    pressKey(Qt::Key_Return);
    QCOMPARE(messages, QStringList{QStringLiteral("Обновление успешно установлено.")});
    QVERIFY(messageTookTheKey);
    QVERIFY(link->isHidden());
}

// The training's wait disables the panel, which moves the focus away; the player finds
// it on the button pressed once the job is taken.
void tst_KeyboardPlay::trainingFromTheKeyboardKeepsTheFocus()
{
    open(Setup::Lessons);
    QVERIFY(tabTo(QStringLiteral("Button13")));
    pressKey(Qt::Key_Space);
    QCOMPARE(m_game->state.job(), QStringLiteral("15$ в день, компьют."));
    QCOMPARE(m_game->state.money(), QStringLiteral("90$"));
    QCOMPARE(openMessages(), QStringList{GameTexts::becameComputerist});
    QWidget* focus = m_game->window->focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("Button13"));
}

void tst_KeyboardPlay::keysKeepTheirMeaning_data()
{
    // clang-format off
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("message window, Escape on its button") << Setup::Message << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("message window, Enter on its button") << Setup::Message << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("input window, Escape on its button") << Setup::Input << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("input window, Enter in its box") << Setup::Input << "txtEnter" << int(Qt::Key_Return);
    // clang-format on
}

// Enter and Escape still close the message and input windows, also once Tab brought the
// focus to their button; the window goes away once, nothing else happens.
void tst_KeyboardPlay::keysKeepTheirMeaning()
{
    QFETCH(Setup, setup);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QPointer<QWidget> window = open(setup);
    QVERIFY(tabTo(focus));
    QVERIFY(KeyboardPress::markShown(QApplication::focusWidget()));
    pressKey(key);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidget* const left = window.data();
    QVERIFY(!left || left->isHidden());
    QCOMPARE(m_game->state.money(), QStringLiteral("100$"));
}

void tst_KeyboardPlay::screenReadersHearTheFocus_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("armed");
    QTest::newRow("armed button") << "cmdBank" << true;
    QTest::newRow("disarmed button") << "cmdBank" << false;
    QTest::newRow("guessing tile") << "lblUgaday_1" << true;
    // clang-format on
}

void tst_KeyboardPlay::screenReadersHearTheFocus()
{
    QFETCH(QString, name);
    QFETCH(bool, armed);
    open(Setup::Guess);
    auto* target = control(m_game->window, name);
    if (auto* button = qobject_cast<StyledButton*>(target))
        button->setRuning(armed);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QVERIFY(iface);
    QCOMPARE(bool(iface->state().focusable), armed);
    QVERIFY(!iface->state().focused);
    QCOMPARE(tabTo(name), armed);
    QCOMPARE(bool(iface->state().focused), armed);
}

QTEST_MAIN(tst_KeyboardPlay)
#include "tst_keyboard_play.moc"
