#include "app/game_application.h"
#include "app/game_flow.h"
#include "app/start_window.h"
#include "controls/styled_button.h"
#include "desktop/browser_window.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "missions/input_window.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/progress_window.h"
#include "support/game_texts.h"
#include "ui/game_fixture.h"
#include "ui/game_player.h"
#include "ui/heard_announcements.h"
#include "ui/manual_ticks.h"
#include "ui/modal_player.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// The kinds of window the tables can ask for. Each value needs a case in tagOf() for its row's tag
// and one in open() that creates or finds the window.
enum class Window { Game, Start, Message, Input, Browser, Console, Edit, Progress };

// The tag of a window's row in the tables.
const char* tagOf(Window window)
{
    // With no default label, a compiler that warns about enum switches can point out a value left
    // out here.
    switch (window) {
    case Window::Game:
        return "game window";
    case Window::Start:
        return "start window";
    case Window::Message:
        return "message window";
    case Window::Input:
        return "input window";
    case Window::Browser:
        return "browser";
    case Window::Console:
        return "console";
    case Window::Edit:
        return "edit window";
    case Window::Progress:
        return "wait window";
    }
    return "";
}

// A table of one column, "window", with a row for each of `windows`.
void addWindowRows(std::initializer_list<Window> windows)
{
    QTest::addColumn<Window>("window");
    for (const Window window : windows)
        QTest::newRow(tagOf(window)) << window;
}

// Returns null after a warning when Qt has no interface for the object. `object` itself must not
// be null, as the warning reads its name. The interface belongs to Qt's cache, so callers do not
// delete it.
QAccessibleInterface* interfaceOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Empty both for an object without a name and for one without an interface, so a check for
// emptiness catches either.
QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = interfaceOf(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Whether a screen reader needs a name for `widget` to tell what it is: every text box,
// list, drop-down list, group, panel and window does.
bool needsName(const QWidget* widget)
{
    return widget->isWindow() || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QListWidget*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const Panel*>(widget);
}

}  // namespace

// Lets both types be table columns that QFETCH reads back. The macro has to stand at global scope,
// so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(QAccessible::Role)

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    // As the game starts: text boxes have their interface from the first one on.
    void initTestCase() { setUpGameApplication(); }
    void init();
    void cleanup();

    void statusLabelsTellCaptionAndValue_data();
    void statusLabelsTellCaptionAndValue();
    void statusKeysReadAValueWhereThePlayerIs_data();
    void statusKeysReadAValueWhereThePlayerIs();
    void moneyChangesAreHeard_data();
    void moneyChangesAreHeard();
    void openingAGameAnnouncesNothing();
    void whatChangesIsHeardOnce_data();
    void whatChangesIsHeardOnce();
    void aPurchaseIsHeardAfterTheShopIsBack();
    void numberTilesArePushButtons();
    void savedGamesListTellsWhatItHolds_data();
    void savedGamesListTellsWhatItHolds();
    void aLoadedPageIsHeard_data();
    void aLoadedPageIsHeard();
    void aSelectedTextIsReadToItsLastCharacter_data();
    void aSelectedTextIsReadToItsLastCharacter();
    void aTextBoxTakesTextFromTheBus_data();
    void aTextBoxTakesTextFromTheBus();
    void announcementsAreNotInTheWindowsReview();
    void gameWindowControls_data();
    void gameWindowControls();
    void consoleOutputAndInputLine();
    void controlsOfTheOtherWindows_data();
    void controlsOfTheOtherWindows();
    void addressBoxTellsTheAddress();
    void everyPaintedButtonReportsItself_data();
    void everyPaintedButtonReportsItself();
    void everyBoxListAndWindowIsNamed_data();
    void everyBoxListAndWindowIsNamed();
    void onlyWindowsClaimToBeWindows_data();
    void onlyWindowsClaimToBeWindows();
    void windowsOpenWithTheFocusWhereThePlayerTypes_data();
    void windowsOpenWithTheFocusWhereThePlayerTypes();
    void saveQuestionAnswersFromTheKeyboard_data();
    void saveQuestionAnswersFromTheKeyboard();

private:
    QWidget* open(Window which);
    QWidget* child(const QString& name) const;

    // Owned by hand: made in init() and deleted in cleanup(), so that it lives for one row and not
    // as long as the test object.
    GameFixture* m_game = nullptr;
};

void tst_Accessibility::init()
{
    m_game = new GameFixture(GameFixture::WithWindow);
    MissionFile file;
    file.Name = QStringLiteral("Server.cfg");
    file.Content = QStringLiteral("port=25");
    // The console shows this title in its own caption; consoleOutputAndInputLine() expects "Проба
    // - HACK CONSOLE".
    m_game->context.mission->Title = QStringLiteral("Проба");
    m_game->context.mission->Text = QStringLiteral("Соберите пароли.");
    // The list and FileCount are set separately and have to agree. The one file is at index 0, the
    // index the edit windows below are given with the same content.
    m_game->context.mission->ServerFiles = {file};
    m_game->context.mission->FileCount = 1;
    // As in the game, the game window is up before any of its windows opens.
    if (!QTest::qWaitForWindowActive(m_game->window))
        qWarning("game window not active");
}

void tst_Accessibility::cleanup()
{
    // The fixture's destructor deletes all windows before its members go, so windows still open do
    // not outlive the state, mission and context they were given. This also ends the windows that
    // open() makes with new, so tests need not close them.
    delete m_game;
    m_game = nullptr;
}

// Searches the whole tree below the game window, hidden panels included, and returns null after a
// warning when nothing has that name. It does not find the game window itself.
QWidget* tst_Accessibility::child(const QString& name) const
{
    auto* widget = m_game->window->findChild<QWidget*>(name);
    if (!widget)
        qWarning("the game window has no %s", qPrintable(name));
    return widget;
}

// Shows one window of every kind that has controls, as the game opens it.
QWidget* tst_Accessibility::open(Window which)
{
    GameWindow* game = m_game->window;
    QWidget* window = nullptr;
    switch (which) {
    case Window::Game:
        window = game;
        break;
    case Window::Start:
        window = GameFlow::showStart(m_game->context);
        break;
    case Window::Message:
        game->Msg(GameTexts::saved);
        window = windowsNamed(QStringLiteral("frmMsg")).value(0);
        break;
    case Window::Input: {
        auto* input = new InputWindow(game);
        input->setPrompt(QStringLiteral("Пароль для чтения?"));
        window = input;
        break;
    }
    case Window::Browser:
        window = new BrowserWindow(m_game->context, game);
        break;
    case Window::Console:
        window = new ConsoleWindow(*game);
        break;
    case Window::Edit: {
        auto* edit = new EditWindow(*m_game->context.mission, *m_game->context.ticks, game);
        edit->setWindowTitle(QStringLiteral("Server.cfg"));
        edit->setFile(QStringLiteral("port=25"), 0);
        window = edit;
        break;
    }
    case Window::Progress: {
        auto* wait = new ProgressWindow(game);
        wait->showOwnText(QStringLiteral("Подбор пароля... Подождите..."));
        window = wait;
        break;
    }
    }
    window->show();
    // A window over an active one counts as active at once; the focus comes with the
    // activation proper.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s not active", qPrintable(window->objectName()));
    return window;
}

// The status area and the bank name each value by the caption in front of it and tell
// the value itself, also after it changed.
void tst_Accessibility::statusLabelsTellCaptionAndValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("changed");
    QTest::newRow("name") << "lName" << "Имя" << "Tester" << "Хакер";
    QTest::newRow("job") << "lblWork" << "Работа" << "Дворник" << "Программист";
    QTest::newRow("mood") << "lblPlus" << "Настроение" << "Нормальное" << "Отличное";
    QTest::newRow("level") << "lblLevel" << "Уровень" << "Ламер" << "Хакер";
    QTest::newRow("money") << "lblMoney" << "Денег в кармане" << "1 234$" << "99$";
    QTest::newRow("date") << "lblDateTime" << "Сегодня" << "1.07.07" << "2.07.07";
    QTest::newRow("bank") << "lblBank" << "Счет" << "500$" << "0$";
    // clang-format on
}

// Qt's Linux bridge carries a label's name and not its value, so the name holds both
// (tests/desktop hears each new value announced on the bus).
void tst_Accessibility::statusLabelsTellCaptionAndValue()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, changed);
    PlayerState& state = m_game->state;
    const auto show = [&state, &label](const QString& text) {
        const QHash<QString, std::function<void(PlayerState&, const QString&)>> setters{
            {QStringLiteral("lName"), &PlayerState::setName},
            {QStringLiteral("lblWork"), &PlayerState::setJob},
            {QStringLiteral("lblPlus"), &PlayerState::setMood},
            {QStringLiteral("lblLevel"), &PlayerState::setLevel},
            {QStringLiteral("lblMoney"), [](PlayerState& s, const QString& t) { s.setMoney(t); }},
            {QStringLiteral("lblDateTime"), &PlayerState::setDateShown},
            {QStringLiteral("lblBank"), &PlayerState::setBank},
        };
        setters.value(label)(state, text);
    };
    show(value);
    QAccessibleInterface* iface = interfaceOf(child(label));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), caption + QStringLiteral(": ") + value);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QVERIFY2(iface->text(QAccessible::Description) != value, "the value would be read out twice");
    QVERIFY(iface->state().readOnly);
    // The caption on screen is not read a second time, before the value's name.
    QLabel* captionLabel = nullptr;
    const auto labels = child(label)->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* candidate : labels) {
        if (candidate->text() == caption + QLatin1Char(':'))
            captionLabel = candidate;
    }
    QVERIFY(captionLabel);
    QVERIFY(interfaceOf(captionLabel)->state().invisible);

    show(changed);
    QCOMPARE(iface->text(QAccessible::Name), caption + QStringLiteral(": ") + changed);
    QCOMPARE(iface->text(QAccessible::Value), changed);
}

// Alt and a digit read a status value aloud in the status area's order, the balance
// last, without moving the focus or typing the digit, here into the bank's amount box.
void tst_Accessibility::statusKeysReadAValueWhereThePlayerIs_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    QTest::newRow("Alt+1 name") << int(Qt::Key_1) << "Имя: Tester";
    QTest::newRow("Alt+2 job") << int(Qt::Key_2) << "Работа: 3$ в день, слесарь";
    QTest::newRow("Alt+3 mood") << int(Qt::Key_3) << "Настроение: Хорошее";
    QTest::newRow("Alt+4 level") << int(Qt::Key_4) << "Уровень: Лузер - 1";
    QTest::newRow("Alt+5 money") << int(Qt::Key_5) << "Денег в кармане: 100$";
    QTest::newRow("Alt+6 date") << int(Qt::Key_6) << "Сегодня: 01.01.07";
    QTest::newRow("Alt+7 bank") << int(Qt::Key_7) << "Счет: 0";
    // clang-format on
}

void tst_Accessibility::statusKeysReadAValueWhereThePlayerIs()
{
    QFETCH(int, key);
    QFETCH(QString, said);
    GameWindow* game = m_game->window;
    // The amount box is in the bank panel, which has to be showing before the box can take the
    // focus.
    click(game, QStringLiteral("cmdBank"));
    auto* box = control<QLineEdit>(game, QStringLiteral("txtBank"));
    // Focus that arrives by Tab selects a line edit's text, so a digit that got through would
    // replace the 0 and fail the last check.
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
    // Installs its filters on the notices that exist now, so it has to come after the window is
    // built and before the key.
    HeardAnnouncements heard(game);
    // The key is delivered within this call and nothing waits afterwards, so the notice has to
    // appear while the key is being handled.
    QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(heard.said, QStringList{said});
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("0"));
}

// Money that changes is heard at once, whatever changed it; the date's daily change is
// not announced.
void tst_Accessibility::moneyChangesAreHeard_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("a deposit") << "deposit" << QStringList{QStringLiteral("Денег в кармане: 60$. Счет: 40")};
    QTest::newRow("a change by any other rule") << "other" << QStringList{QStringLiteral("Денег в кармане: 1100$")};
    QTest::newRow("a new day's date") << "date" << QStringList{};
    // clang-format on
}

void tst_Accessibility::moneyChangesAreHeard()
{
    QFETCH(QString, how);
    QFETCH(QStringList, said);
    GameWindow* game = m_game->window;
    HeardAnnouncements heard(game);
    if (how == QLatin1String("deposit")) {
        click(game, QStringLiteral("cmdBank"));
        auto* box = control<QLineEdit>(game, QStringLiteral("txtBank"));
        box->clear();
        typeText(box, QStringLiteral("40"));
        heard.settled();
        heard.said.clear();
        click(game, QStringLiteral("cmdAddBank"));
    } else if (how == QLatin1String("other")) {
        m_game->state.setMoney(QStringLiteral("1100$"));
    } else {
        m_game->state.setDateShown(QStringLiteral("02.07.07"));
    }
    QCOMPARE(heard.settled(), said);
}

// Opening a saved game puts its money in place without a word.
void tst_Accessibility::openingAGameAnnouncesNothing()
{
    m_game->state.setMoney(QStringLiteral("500$"));
    m_game->window->saveGame();
    deleteAllWindows();
    m_game->state.resetTexts();
    auto* game = new GameWindow(m_game->context);
    HeardAnnouncements heard(game);
    game->OpenGame(m_game->path(QStringLiteral("Tester.kns")));
    QCOMPARE(m_game->state.money(), QStringLiteral("500$"));
    QCOMPARE(heard.settled(), QStringList{});
}

// Each step a player takes, or a rule of the game makes, and what is said at its end,
// step by step: a panel's heading when it opens, a status value and the bank's balance
// when they change, the bank's refusals, the pause and the guessing game's result.
// What changes at once is said in one notice.
void tst_Accessibility::whatChangesIsHeardOnce_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");
    const QString desktop = QStringLiteral(
        "Рабочий стол: запуск программ. Если рабочий стол пуст, установите программы из магазина и они появяться "
        "здесь. (Не все программы появляються на рабочем столе.)");
    QTest::newRow("every panel's heading") << QStringList{"click cmdBank",   "click cmdSoft", "click cmdDesktop", "click cmdLesson", "click cmdPlus", "click cmdMainMenu"} << QStringList{"Банк", "Магазин софта и железа", desktop, "Обучение", "Развлечения", "Главное меню"};
    QTest::newRow("the panel already shown") << QStringList{"click cmdMainMenu"} << QStringList{""};
    QTest::newRow("contracts from level 4") << QStringList{"level Programmer - 4", "click cmdHack"} << QStringList{"Уровень: Programmer - 4", "Хакинг"};
    QTest::newRow("level, job and mood") << QStringList{"level Advanced User - 2", "job 15$ в день, компьют.", "mood Классное"} << QStringList{"Уровень: Advanced User - 2", "Работа: 15$ в день, компьют.", "Настроение: Классное"};
    QTest::newRow("the same text again") << QStringList{"mood Хорошее"} << QStringList{""};
    QTest::newRow("the bank's balance and refusals") << QStringList{"click cmdBank",        "amount 40", "click cmdAddBank",     "amount 20", "click cmdRestoreBank", "amount 30", "click cmdRestoreBank", "click cmdRestoreBank"} << QStringList{"Банк", "", "Денег в кармане: 60$. Счет: 40", "", "Денег в кармане: 80$. Счет: 20", "", "Сумма должна быть на вашем счету!", "Сумма должна быть на вашем счету!"};
    // Ten days' wages at once, 3$ each, are one change of the money.
    QTest::newRow("the money word") << QStringList{"type zOrKa"} << QStringList{"Денег в кармане: 130$"};
    QTest::newRow("pause and back") << QStringList{"click cmdPause", "click cmdPause"} << QStringList{"Снять с паузы", "Пауза"};
    // The hidden number is the draw times 2, rounded, plus 1; a win lifts the mood
    // unless the next draw times 10 rounds to 1, a loss lowers it when times 4 it
    // rounds above 1.
    QTest::newRow("a right guess") << QStringList{"click cmdPlus", "random 0.5", "tile 2"} << QStringList{"Развлечения", "", "Настроение: Отличное. Вы угадали!"};
    QTest::newRow("the same wrong guess twice") << QStringList{"click cmdPlus", "random 0", "tile 3", "tile 3"} << QStringList{"Развлечения", "", "Вы НЕ угадали. Правельно: 1.", "Вы НЕ угадали. Правельно: 1."};
    QTest::newRow("a wrong guess that lowers the mood") << QStringList{"click cmdPlus", "random 0.9", "tile 1"} << QStringList{"Развлечения", "", "Настроение: Неплохое. Вы НЕ угадали. Правельно: 3."};
    // clang-format on
}

void tst_Accessibility::whatChangesIsHeardOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    GameWindow* game = m_game->window;
    HeardAnnouncements heard(game);
    QStringList heardBySteps;
    for (const QString& step : std::as_const(steps)) {
        const QString word = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("click")) {
            click(game, rest);
        } else if (word == QLatin1String("level")) {
            m_game->state.setLevel(rest);
        } else if (word == QLatin1String("job")) {
            m_game->state.setJob(rest);
        } else if (word == QLatin1String("mood")) {
            m_game->state.setMood(rest);
        } else if (word == QLatin1String("amount")) {
            control<QLineEdit>(game, QStringLiteral("txtBank"))->setText(rest);
        } else if (word == QLatin1String("type")) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClicks(focus ? focus : game, rest);
        } else if (word == QLatin1String("random")) {
            m_game->random.setValues({rest.toDouble()});
        } else if (word == QLatin1String("tile")) {
            // Pressed as a screen reader presses it.
            QAccessibleInterface* tile = interfaceOf(child(QStringLiteral("lblUgaday_") + rest));
            QVERIFY(tile && tile->actionInterface());
            tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        heardBySteps << heard.settled().join(QLatin1Char('|'));
        heard.said.clear();
    }
    QCOMPARE(heardBySteps, said);
}

namespace {

// The changes that would go to a screen reader's bus, in order: each styled button
// enabled again, and each notice that shows.
class BusOrder final : public QObject {
public:
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange && qobject_cast<StyledButton*>(watched)
            && static_cast<QWidget*>(watched)->isEnabled())
            seen << QStringLiteral("enabled");
        if (event->type() == QEvent::Show && dynamic_cast<Announcer*>(watched->parent()))
            seen << nameOf(watched);
        return false;
    }
};

}  // namespace

// Re-enabling the shop's buttons when a purchase ends sends a screen reader a burst of
// changes, and Orca drops a notice that has a long queue behind it: the money the
// purchase took is said after the burst.
void tst_Accessibility::aPurchaseIsHeardAfterTheShopIsBack()
{
    GameWindow* game = m_game->window;
    click(game, QStringLiteral("cmdSoft"));
    QCoreApplication::sendPostedEvents();
    BusOrder order;
    qApp->installEventFilter(&order);
    // The modem, 40$.
    click(game, QStringLiteral("Button1"));
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&order);
    QCOMPARE(m_game->state.money(), QStringLiteral("60$"));
    QVERIFY2(order.seen.count(QStringLiteral("enabled")) >= 18, qPrintable(order.seen.join(QLatin1Char('|'))));
    QCOMPARE(order.seen.constLast(), QStringLiteral("Денег в кармане: 60$"));
}

// The number tiles are pressed like buttons, and screen readers are told so.
void tst_Accessibility::numberTilesArePushButtons()
{
    for (int i = 1; i <= 3; ++i) {
        QAccessibleInterface* tile = interfaceOf(child(QStringLiteral("lblUgaday_%1").arg(i)));
        QVERIFY(tile);
        QCOMPARE(tile->role(), QAccessible::Button);
        QCOMPARE(tile->text(QAccessible::Name), QString::number(i));
        QVERIFY(tile->actionInterface());
        QCOMPARE(tile->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
}

// What a list of games holds is read with it as the focus reaches it: that it is empty,
// or the game that is selected, also when it is the only one.
void tst_Accessibility::savedGamesListTellsWhatItHolds_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QString>("savedGames");
    QTest::addColumn<QString>("existingGames");
    QTest::newRow("empty folder") << QStringList{} << "Список пуст." << "Список пуст.";
    QTest::newRow("one game") << QStringList{"Tester"} << "Выбрано: Tester" << "";
    QTest::newRow("the initial name's game") << QStringList{"Alpha", "mazafaka"} << "Выбрано: Alpha" << "Выбрано: mazafaka";
    // clang-format on
}

void tst_Accessibility::savedGamesListTellsWhatItHolds()
{
    QFETCH(QStringList, games);
    QFETCH(QString, savedGames);
    QFETCH(QString, existingGames);
    delete m_game;
    m_game = new GameFixture(GameFixture::NoWindow);
    for (const QString& game : std::as_const(games)) {
        QFile file(m_game->path(game + QStringLiteral(".kns")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QWidget* start = GameFlow::showStart(m_game->context);
    QCOMPARE(interfaceOf(start->findChild<QListWidget*>(QStringLiteral("List1")))->text(QAccessible::Description),
             savedGames);
    QCOMPARE(interfaceOf(start->findChild<QListWidget*>(QStringLiteral("List2")))->text(QAccessible::Description),
             existingGames);
}

// The page the browser loaded is said once the browser is back from its wait.
void tst_Accessibility::aLoadedPageIsHeard_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("said");
    QTest::newRow("jokes") << 0 << "Страница загружена: Анекдот дня";
    QTest::newRow("antivirus vendor") << 1 << "Страница загружена: Panda Security";
    QTest::newRow("not found") << 3 << "Страница загружена: Невозможно отобразить страницу. Сервер не найден.";
    // clang-format on
}

void tst_Accessibility::aLoadedPageIsHeard()
{
    QFETCH(int, entry);
    QFETCH(QString, said);
    auto* browser = static_cast<BrowserWindow*>(open(Window::Browser));
    HeardAnnouncements heard(browser);
    browser->findChild<QComboBox*>(QStringLiteral("cboAddress"))->setCurrentIndex(entry);
    QTimer::singleShot(0, browser, &BrowserWindow::timProgressTick);
    browser->openAddress();
    // Said when the window manager gives the browser back the keys, not before.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(heard.said, QStringList{});
    browser->activateWindow();
    QTRY_COMPARE(heard.said, QStringList{said});
    QTest::qWait(50);
    QCOMPARE(heard.said, QStringList{said});
}

// Tab selects a box's whole text, and Orca reads the selection run by run of the text's
// attributes (for the language of each): the runs must reach the last character.
void tst_Accessibility::aSelectedTextIsReadToItsLastCharacter_data()
{
    // clang-format off
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("the initial name") << Window::Start << "Text1" << "Mazafaka";
    QTest::newRow("one character") << Window::Game << "txtBank" << "0";
    QTest::newRow("an amount") << Window::Game << "txtBank" << "100";
    QTest::newRow("a command") << Window::Console << "txtSend" << "CONNECT Mail.Server";
    // clang-format on
}

void tst_Accessibility::aSelectedTextIsReadToItsLastCharacter()
{
    QFETCH(Window, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    if (window == Window::Game)
        click(m_game->window, QStringLiteral("cmdBank"));
    auto* edit = open(window)->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setText(text);
    edit->selectAll();
    QAccessibleInterface* iface = interfaceOf(edit);
    QVERIFY(iface);
    QAccessibleTextInterface* reading = iface->textInterface();
    QVERIFY(reading);
    int start = -1;
    int end = -1;
    reading->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(text.size()));
    // Orca's walk over the runs: from each run's end on, or one character on.
    QString read;
    for (int offset = 0; offset < end;) {
        int runStart = -1;
        int runEnd = -1;
        reading->attributes(offset, &runStart, &runEnd);
        read += reading->text(qMax(runStart, offset), runEnd);
        offset = qMax(runEnd, offset + 1);
    }
    QCOMPARE(read, text);
}

// Screen readers and the desktop tests write into a box over the bus, as a paste would.
void tst_Accessibility::aTextBoxTakesTextFromTheBus_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::newRow("the whole text replaced") << "replace" << "Tester";
    QTest::newRow("inserted at the end") << "insert" << "Mazafaka2";
    QTest::newRow("the first letter deleted") << "delete" << "azafaka";
    // clang-format on
}

void tst_Accessibility::aTextBoxTakesTextFromTheBus()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    auto* edit = open(Window::Start)->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(edit);
    QAccessibleInterface* iface = interfaceOf(edit);
    QVERIFY(iface && iface->editableTextInterface());
    QAccessibleEditableTextInterface* editing = iface->editableTextInterface();
    if (how == QLatin1String("replace"))
        editing->replaceText(0, iface->textInterface()->characterCount(), QStringLiteral("Tester"));
    else if (how == QLatin1String("insert"))
        editing->insertText(8, QStringLiteral("2"));
    else
        editing->deleteText(0, 1);
    QCOMPARE(edit->text(), text);
    QCOMPARE(iface->text(QAccessible::Value), text);
}

// Orca reads a notice in a status bar without naming its role; the bar itself is kept
// out of the review of the window, where it would be an empty status bar.
void tst_Accessibility::announcementsAreNotInTheWindowsReview()
{
    auto* announcer = m_game->window->findChild<Announcer*>();
    QVERIFY(announcer);
    QAccessibleInterface* bar = interfaceOf(announcer);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QVERIFY(bar->state().invisible);
    // Announces directly, without a change of money, so that the notice can be examined by itself.
    announcer->announce(QStringLiteral("Денег в кармане: 100$"));
    const auto notices = announcer->findChildren<QWidget*>();
    // The notice is the announcer's only child widget. HeardAnnouncements finds notices in the
    // same way, by searching below the announcer.
    QCOMPARE(notices.size(), 1);
    QAccessibleInterface* notice = interfaceOf(notices.first());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Денег в кармане: 100$"));
    // Hiding the bar from review must not hide the notice inside it, or there would be nothing to
    // read out.
    QVERIFY(!notice->state().invisible);
}

void tst_Accessibility::gameWindowControls_data()
{
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // The object name doubles as the row's tag. The accessible names hold Cyrillic letters and are
    // therefore decoded as UTF-8.
    const auto row = [](const char* control, QAccessible::Role role, const char* name) {
        QTest::newRow(control) << QString::fromLatin1(control) << role << QString::fromUtf8(name);
    };
    row("frmGame", QAccessible::Client, "KERNOVA");
    // The panels are looked up without being opened first, so their role and name have to be right
    // while they are hidden too.
    row("frmBank", QAccessible::Grouping, "Банк");
    row("frmMagazin", QAccessible::Grouping, "Магазин софта и железа");
    row("frmDesktop", QAccessible::Grouping, "Рабочий стол: запуск программ");
    row("frmLessons", QAccessible::Grouping, "Обучение");
    row("frmPlus", QAccessible::Grouping, "Развлечения");
    row("frmHack", QAccessible::Grouping, "Хакинг");
    row("frmMainMenu", QAccessible::Grouping, "Главное меню");
    row("cmdBank", QAccessible::Button, "В банк");
    row("cmdSoft", QAccessible::Button, "В магазин софта и железа");
    row("cmdDesktop", QAccessible::Button, "Рабочий стол");
    row("cmdLesson", QAccessible::Button, "Обучиться");
    row("cmdPlus", QAccessible::Button, "Развлечения");
    row("cmdHack", QAccessible::Button, "Хакинг");
    row("cmdMainMenu", QAccessible::Button, "Главное меню KERNOVA");
    row("txtBank", QAccessible::EditableText, "Сумма");
    row("cmdAddBank", QAccessible::Button, "Положить деньги");
    row("fraSoft", QAccessible::Grouping, "Софт");
    row("fraComp", QAccessible::Grouping, "Железо");
    row("txtHackContract", QAccessible::EditableText, "Контракт");
    row("cmdHackContract", QAccessible::Button, "Заключить контракт");
    // A picture has no text from which a name could be taken, so one has to be set for it.
    row("NagradaComp", QAccessible::Graphic, "Лучший комп");
    row("NagradaSoft", QAccessible::Graphic, "Лучшие проги");
    // clang-format on
}

void tst_Accessibility::gameWindowControls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    // findChild() looks only at descendants, so the game window has to be taken directly.
    QWidget* widget = control == QLatin1String("frmGame") ? m_game->window.data() : child(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = interfaceOf(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void tst_Accessibility::consoleOutputAndInputLine()
{
    QWidget* console = open(Window::Console);
    QCOMPARE(nameOf(console), QStringLiteral("Проба - HACK CONSOLE"));

    QAccessibleInterface* output = interfaceOf(console->findChild<QPlainTextEdit*>(QStringLiteral("txtConsole")));
    QVERIFY(output);
    QCOMPARE(output->role(), QAccessible::EditableText);
    QCOMPARE(output->text(QAccessible::Name), QStringLiteral("Консоль"));
    // The role is the same as that of a box one can type into; this state is what tells the output
    // from the command line.
    QVERIFY(output->state().readOnly);
    // The text interface is what lets a screen reader move through the output by character and
    // line.
    QVERIFY(output->textInterface());
    QVERIFY(output->text(QAccessible::Value).contains(QStringLiteral("Используйте 'Exit' для выхода из консоли")));

    auto* line = console->findChild<QLineEdit*>(QStringLiteral("txtSend"));
    QAccessibleInterface* input = interfaceOf(line);
    QVERIFY(input);
    QCOMPARE(input->role(), QAccessible::EditableText);
    QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Команда"));
    QVERIFY(!input->state().readOnly);
    // The test has not set any focus itself: opening the console must have put it on the command
    // line.
    QVERIFY(input->state().focused);
    typeText(line, QStringLiteral("DIR"));
    QCOMPARE(input->text(QAccessible::Value), QStringLiteral("DIR"));
}

void tst_Accessibility::controlsOfTheOtherWindows_data()
{
    // clang-format off
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("saved games") << Window::Start << "List1" << QAccessible::List << "Сохранённые игры";
    QTest::newRow("existing games") << Window::Start << "List2" << QAccessible::List << "Существующие игры";
    QTest::newRow("new game's name") << Window::Start << "Text1" << QAccessible::EditableText << "Имя новой игры";
    QTest::newRow("message") << Window::Message << "lbl" << QAccessible::StaticText << GameTexts::saved;
    QTest::newRow("question") << Window::Input << "lbl" << QAccessible::StaticText << "Пароль для чтения?";
    QTest::newRow("answer") << Window::Input << "txtEnter" << QAccessible::EditableText << "Ответ";
    QTest::newRow("edited file") << Window::Edit << "txtEdit" << QAccessible::EditableText << "Редактирование файла";
    QTest::newRow("jokes") << Window::Browser << "txtAnekdot" << QAccessible::EditableText << "Анекдот дня";
    QTest::newRow("wait") << Window::Progress << "Label2" << QAccessible::StaticText << "Подбор пароля... Подождите...";
    // clang-format on
}

void tst_Accessibility::controlsOfTheOtherWindows()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    auto* widget = open(window)->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = interfaceOf(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// On Linux Qt names a drop-down list by the entry it shows and leaves the box's own name
// to other systems' screen readers; Orca reads a focused box by the label it is labelled
// by, without the entry, so the label tells both.
void tst_Accessibility::addressBoxTellsTheAddress()
{
    auto* address = open(Window::Browser)->findChild<QComboBox*>(QStringLiteral("cboAddress"));
    QVERIFY(address);
    QCOMPARE(address->accessibleName(), QStringLiteral("Адрес"));
    QAccessibleInterface* iface = interfaceOf(address);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    const auto first = iface->relations(QAccessible::Label);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.first().first->text(QAccessible::Name), QStringLiteral("Адрес: http://www.anekdoty-dnya.ru/"));
    address->setCurrentIndex(2);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("http://www.xakep-underground.net/"));
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Адрес: http://www.xakep-underground.net/"));
}

void tst_Accessibility::everyPaintedButtonReportsItself_data()
{
    // clang-format off
    addWindowRows({Window::Game, Window::Start, Window::Message, Window::Input, Window::Browser});
    // clang-format on
}

void tst_Accessibility::everyPaintedButtonReportsItself()
{
    QFETCH(Window, window);
    // Hidden ones too, such as the desktop's start buttons.
    const auto found = open(window)->findChildren<StyledButton*>();
    // With an empty list the loop below would check nothing and pass.
    QVERIFY(!found.isEmpty());
    for (StyledButton* button : found) {
        // Kept in a variable so that the bytes stay alive for all the failure messages of this
        // round.
        const QByteArray who = button->objectName().toUtf8();
        QVERIFY2(!button->Caption().isEmpty(), who);
        QAccessibleInterface* iface = interfaceOf(button);
        QVERIFY2(iface, who);
        QVERIFY2(iface->role() == QAccessible::Button, who);
        QVERIFY2(iface->text(QAccessible::Name) == button->Caption(), who);
        // The caption label inside would be read once more, among the panel's labels.
        QVERIFY2(iface->childCount() == 0, who);
        QVERIFY2(iface->actionInterface(), who);
        // Without a press action a screen reader could name the button but not push it on the
        // player's behalf.
        QVERIFY2(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), who);
    }
}

void tst_Accessibility::everyBoxListAndWindowIsNamed_data()
{
    // clang-format off
    addWindowRows({Window::Game, Window::Start, Window::Message, Window::Input, Window::Browser, Window::Console,
                   Window::Edit, Window::Progress});
    // clang-format on
}

void tst_Accessibility::everyBoxListAndWindowIsNamed()
{
    QFETCH(Window, window);
    QWidget* shown = open(window);
    QList<QWidget*> widgets = shown->findChildren<QWidget*>();
    // findChildren() leaves out the window it starts from, which needs a name too.
    widgets.prepend(shown);
    int checked = 0;
    for (QWidget* widget : std::as_const(widgets)) {
        // A combo box's list and a scroll area's viewport belong to their box.
        if (!needsName(widget) || qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;
        ++checked;
        // Includes the class because widgets inside others may have no object name to report.
        const QString who = QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
        QVERIFY2(!nameOf(widget).isEmpty(), qPrintable(who + QStringLiteral(" has no name")));
    }
    QVERIFY(checked > 0);
}

void tst_Accessibility::onlyWindowsClaimToBeWindows_data()
{
    // clang-format off
    everyBoxListAndWindowIsNamed_data();
    // clang-format on
}

// Qt's Linux bridge puts these roles on the bus as a frame, a window, a dialog or an
// alert, which Orca takes for a window of its own; such a "window" is never active, and
// Orca says nothing of the controls focused inside it.
void tst_Accessibility::onlyWindowsClaimToBeWindows()
{
    QFETCH(Window, window);
    const QList<QAccessible::Role> windowRoles{QAccessible::Border,      QAccessible::Window,
                                               QAccessible::Dialog,      QAccessible::AlertMessage,
                                               QAccessible::HelpBalloon, QAccessible::Assistant};
    // Hidden ones too: the panels not shown, the browser's other pages.
    const auto widgets = open(window)->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // A real window below this one in the object tree may have a window's role.
        if (widget->isWindow())
            continue;
        QAccessibleInterface* iface = interfaceOf(widget);
        QVERIFY(iface);
        const QString who = QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
        QVERIFY2(!windowRoles.contains(iface->role()), qPrintable(who + QStringLiteral(" claims to be a window")));
    }
}

void tst_Accessibility::windowsOpenWithTheFocusWhereThePlayerTypes_data()
{
    // clang-format off
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("focus");
    const auto row = [](Window window, const char* focus) { QTest::newRow(tagOf(window)) << window << focus; };
    row(Window::Console, "txtSend");
    row(Window::Input, "txtEnter");
    row(Window::Edit, "txtEdit");
    row(Window::Browser, "cboAddress");
    // clang-format on
}

void tst_Accessibility::windowsOpenWithTheFocusWhereThePlayerTypes()
{
    QFETCH(Window, window);
    QFETCH(QString, focus);
    QWidget* shown = open(window);
    // Comes first because the next two checks use the pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The object name alone does not tell which window the control is in; the focus must not have
    // stayed in the game window underneath.
    QCOMPARE(QApplication::focusWidget()->window(), shown);
}

// The editor's question takes Enter and Escape from the keyboard alone, wherever the
// focus is in it.
void tst_Accessibility::saveQuestionAnswersFromTheKeyboard_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Enter answers Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << false;
    // clang-format on
}

void tst_Accessibility::saveQuestionAnswersFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, saved);
    ManualTicks ticks;
    auto* edit = new EditWindow(*m_game->context.mission, ticks, m_game->window);
    edit->setFile(QStringLiteral("port=25"), 0);
    ModalPlayer player;
    player.then(QStringLiteral("frmEdit1File"), [](QWidget* window) {
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("0"));
        closeBox(window);
    });
    player.then(QStringLiteral("questionSaveEdits"), [key, &ticks](QWidget* box) {
        QVERIFY(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        // The player reads the question first.
        ticks.advance(1000);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == box);
        QTest::keyClick(focused, Qt::Key(key));
    });
    edit->exec();

    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    QVERIFY(player.allPlayed());
    QCOMPARE(m_game->context.mission->ServerFiles.at(0).Content,
             saved ? QStringLiteral("port=250") : QStringLiteral("port=25"));
}

// Creates the QApplication that widgets need before the tests run. The generated file included
// after it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
