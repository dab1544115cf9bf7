/*
 * Exercises the browser window: the page each address leads to, the load behind its wait window,
 * the update link and the random crash. A click that opens a modal window does not return until
 * that window closes, so a test plants its answer first, through whenModalNamed or
 * MessageAnswerer, and a polling timer runs it inside the nested event loop. Apart from one test,
 * the load is driven by calling timProgressTick directly, and crashes come from timBoomTick with a
 * prepared draw, which puts both at a chosen moment. Many results are carried out of the callbacks
 * in locals and compared once the window is gone.
 */
#include "game_fixture.h"
#include "midway_ticks.h"
#include "ui/window_controls.h"

#include "controls/button.h"
#include "controls/light_button.h"
#include "desktop/browser_window.h"
#include "economy/owned_items.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/progress_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

// Object names of the page frames. visiblePage looks at these only, so a page added to the browser
// has to be listed here to be noticed.
const QStringList kPages = {"frmAnekdot", "frmPanda", "frmNotFound"};

// Runs `answer` on the next modal window that appears, whatever its name.
void whenModal(std::function<void(QWidget*)> answer)
{
    // On the heap, because this function returns before the window comes up; the timer deletes
    // itself once it has found one.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before answering: an answer may run events of its own, and a poll still
            // active would then answer again.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

// Answers the next modal window called `name` that comes up after this call; one of
// that name may already be up (a page opened while another still loads), and however
// soon the poll runs, it is not the one meant.
void whenNewModalNamed(const QString& name, const QList<QPointer<QWidget>>& before,
                       std::function<void(QWidget*)> answer)
{
    // Each round uses up one poll. A modal window with another name, or one listed in `before`,
    // starts a new round with the same list, so the search goes on until the wanted window is up.
    whenModal([name, before, answer](QWidget* modal) {
        // Guarded pointers: a window that has gone since cannot be mistaken for a new
        // one made at its address.
        const bool old = std::any_of(before.begin(), before.end(),
                                     [modal](const QPointer<QWidget>& window) { return window == modal; });
        if (modal->objectName() == name && !old)
            answer(modal);
        else
            whenNewModalNamed(name, before, answer);
    });
}

// Runs `answer` on the next modal window named `name`; other modal windows that come
// up first are left alone. ModalPlayer cannot serve here: a window of that name may
// be up already, and it would answer that one.
void whenModalNamed(const QString& name, std::function<void(QWidget*)> answer)
{
    // The snapshot is taken at the call, not at the first poll, so the call has to come before
    // whatever opens the window; otherwise that window would count as old and be passed over.
    QList<QPointer<QWidget>> before;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == name)
            before.append(window);
    }
    whenNewModalNamed(name, before, std::move(answer));
}

// Answers every modal message window with Enter, as long as it lives, noting each
// text and running `look` while the message is up.
class MessageAnswerer : public QObject {
public:
    // Works from construction to destruction, as the timer is a member. It has to exist before the
    // action that brings up a message, since that action may not return until the message is
    // closed.
    explicit MessageAnswerer(std::function<void()> look = {}) : m_look(std::move(look))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* message = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
            // A message can still be the active modal window at a later poll, while `look` or the
            // key press lets events run; the list keeps it from being noted and answered twice.
            // Its entries turn null when their window is deleted, so a new message at the same
            // address still counts as new.
            if (!message || m_answered.contains(message))
                return;
            m_answered.append(message);
            texts.append(message->text());
            owners.append(message->parentWidget());
            // Runs before Enter, because closing the message lets the interrupted code go on and
            // the moment to look at would be over.
            if (m_look)
                m_look();
            QTest::keyClick(message, Qt::Key_Return);
        });
        m_poll.start(5);
    }
    // Parallel lists, one entry per message in order of appearance. The owners are plain pointers,
    // meant for comparison and not for use.
    QStringList texts;
    QList<QWidget*> owners;

private:
    QTimer m_poll;
    std::function<void()> m_look;
    QList<QPointer<MessageWindow>> m_answered;
};

// Returns an empty string when no page shows, as during a load, and joins several names with a
// plus, so two pages showing at once fail a comparison with a single name. isVisible also needs
// the parents shown: in a hidden browser no page counts as visible.
QString visiblePage(BrowserWindow* browser)
{
    QStringList shown;
    for (const QString& name : kPages) {
        if (control<QFrame>(browser, name)->isVisible())
            shown.append(name);
    }
    return shown.join(QLatin1Char('+'));
}

}  // namespace

// The browser is opened in two ways. openDesktop with runBrowser goes through the start button and
// blocks until the browser closes; other tests construct a BrowserWindow and call show, which
// returns at once and leaves them free to choose what the player owns.
class tst_BrowserWindow : public QObject {
    Q_OBJECT

private slots:
    void everyOpeningStartsFresh();
    void pagePerEntry_data();
    void pagePerEntry();
    void loadingSteps_data();
    void loadingSteps();
    void progressTimerRunsTheLoadByItself();
    void vendorPage_data();
    void vendorPage();
    void updateLinkHidesAndShowsItsMessage();
    void onlyAPressAndReleaseOnTheLinkUpdates_data();
    void onlyAPressAndReleaseOnTheLinkUpdates();
    void crashTick_data();
    void crashTick();
    void crashDuringALoadWaitsForThePage();
    void secondOpeningDuringALoad();
    void crashWhileAClickIsHandled_data();
    void crashWhileAClickIsHandled();
    void oneCrashOneMessage();
    void escapeDoesNothing_data();
    void escapeDoesNothing();

private:
    // A game with the browser's start button on the desktop, the desktop showing.
    static GameWindow* openDesktop(GameFixture& fixture)
    {
        GameWindow* game = fixture.openGame();
        // The items go into the state first, then the tick is run by hand, and only then is the
        // desktop shown. A test that needs a different connection, such as loadingSteps, cannot
        // start from here, because modem and Dialer would already be owned.
        fixture.state.setSoftOwned(SoftItem::InternetExplorer, true);
        fixture.state.setSoftOwned(SoftItem::Dialer, true);
        fixture.state.setCompOwned(CompItem::Modem, true);
        game->timNagradaTick();
        return showPanel(game, QStringLiteral("cmdDesktop"));
    }
    // Opens the browser from the desktop and runs `inside` while it is up; returns when
    // the browser has closed.
    static void runBrowser(GameWindow* game, std::function<void(BrowserWindow*)> inside)
    {
        // A check that fails inside returns early; the browser is closed all the same, so
        // the test fails instead of waiting for ever.
        whenModalNamed(QStringLiteral("frmIE"), [inside](QWidget* modal) {
            // `inside` may leave the browser closed or even deleted, by its own close or by a
            // crash. The guarded pointer and the visibility test limit the clean-up to a window
            // that is still open.
            const QPointer<QWidget> browser(modal);
            inside(static_cast<BrowserWindow*>(modal));
            if (QWidget* const open = browser.data(); open && open->isVisible())
                open->close();
        });
        // Blocks until the browser has closed, which is why callers can let `inside` capture their
        // locals by reference and read them right afterwards.
        click(control<Button>(panelNamed(game, QStringLiteral("frmDesktop")), QStringLiteral("IEStart")));
    }
    // Selects `entry` (none with kAsListed) and opens it; the wait window is answered by
    // one progress tick, as its timer would, after `duringLoad` has run.
    static constexpr int kAsListed = -1;
    static void openEntry(BrowserWindow* browser, int entry, std::function<void(ProgressWindow*)> duringLoad = {})
    {
        // Passing -1 to setCurrentIndex would clear the selection, so the call is skipped and the
        // address already selected is the one that loads.
        if (entry != kAsListed)
            addressBox(browser)->setCurrentIndex(entry);
        // Planted before the click, which blocks while the wait window is up; the tick then
        // carries the load through, so the new page is in place when openEntry returns. It may
        // also be called during another load: the older wait window is in the snapshot and is
        // passed over.
        whenModalNamed(QStringLiteral("frmProgress"), [browser, duringLoad](QWidget* modal) {
            if (duringLoad)
                duringLoad(static_cast<ProgressWindow*>(modal));
            browser->timProgressTick();
        });
        click(openButton(browser));
    }
};

void tst_BrowserWindow::everyOpeningStartsFresh()
{
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    for (int opening = 1; opening <= 2; ++opening) {
        // A failing check inside the lambda leaves only the lambda, so this flag proves that the
        // callback got past its checks on a fresh window and its first load.
        bool checked = false;
        runBrowser(game, [&](BrowserWindow* browser) {
            QVERIFY(browser->isModal());
            QCOMPARE(browser->parentWidget(), game);
            QCOMPARE(browser->windowTitle(), QStringLiteral("Inernet Explorer"));
            QCOMPARE(control<QLabel>(browser, QStringLiteral("lblHeading"))->text(),
                     QStringLiteral("Internet Explorer"));
            QCOMPARE(browser->minimumSize(), browser->maximumSize());
            QVERIFY(!(browser->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // Not a dialog the game window closes by its tag.
            QVERIFY(browser->property("Tag").toString().isEmpty());
            auto* address = addressBox(browser);
            QVERIFY(!address->isEditable());
            QCOMPARE(address->count(), 4);
            QCOMPARE(address->currentIndex(), 0);
            auto* open = openButton(browser);
            QCOMPARE(open->Caption(), QStringLiteral("Открыть"));
            QVERIFY(open->Runing());
            // The first address is selected, yet the not-found page shows: the page belonging to
            // that address appears only after the load further down.
            QCOMPARE(visiblePage(browser), QStringLiteral("frmNotFound"));
            auto* boom = control<QTimer>(browser, QStringLiteral("timBoom"));
            QVERIFY(boom->isActive());
            QCOMPARE(boom->interval(), 30000);
            auto* progress = control<QTimer>(browser, QStringLiteral("timProgress"));
            QVERIFY(!progress->isActive());
            QCOMPARE(progress->interval(), 1);
            // What the opening selected is what "Открыть" loads before the list is touched.
            openEntry(browser, kAsListed);
            QCOMPARE(visiblePage(browser), QStringLiteral("frmAnekdot"));
            checked = true;
            // Leave something else behind for the next opening to forget.
            openEntry(browser, 1);
            address->setCurrentIndex(3);
            browser->close();
        });
        QVERIFY2(checked, qPrintable(QString::number(opening)));
        QVERIFY(windowsNamed(QStringLiteral("frmIE")).isEmpty());
    }
}

void tst_BrowserWindow::pagePerEntry_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("lan");
    QTest::addColumn<QString>("page");
    // Entries 2 and 3 both end on the not-found page. The last two rows repeat entries over the
    // faster connection, which may change the pace of the load but not the page.
    QTest::newRow("jokes") << 0 << false << "frmAnekdot";
    QTest::newRow("antivirus vendor") << 1 << false << "frmPanda";
    QTest::newRow("hackers") << 2 << false << "frmNotFound";
    QTest::newRow("news") << 3 << false << "frmNotFound";
    QTest::newRow("hackers over the network card") << 2 << true << "frmNotFound";
    QTest::newRow("antivirus vendor over the network card") << 1 << true << "frmPanda";
    // clang-format on
}

void tst_BrowserWindow::pagePerEntry()
{
    QFETCH(int, entry);
    QFETCH(bool, lan);
    QFETCH(QString, page);
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    if (lan) {
        fixture.state.setCompOwned(CompItem::NetworkCard, true);
        fixture.state.setSoftOwned(SoftItem::InetForLan, true);
    }
    runBrowser(game, [&](BrowserWindow* browser) {
        QString duringLoad;
        QWidget* waitOwner = nullptr;
        bool waitModal = false;
        openEntry(browser, entry, [&](ProgressWindow* wait) {
            duringLoad = visiblePage(browser);
            waitOwner = wait->parentWidget();
            waitModal = wait->isModal();
        });
        // While the wait window is up no page shows at all, so neither the old page nor the new
        // one can be seen behind it.
        QVERIFY(duringLoad.isEmpty());
        QCOMPARE(waitOwner, browser);
        QVERIFY(waitModal);
        QCOMPARE(visiblePage(browser), page);
        // The closed wait window goes by deferred deletion. This flush makes that happen now,
        // inside the browser's own event loop; without it the two checks below could still find
        // the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
        QVERIFY(browser->findChildren<ProgressWindow*>().isEmpty());
        if (page == QLatin1String("frmAnekdot")) {
            auto* jokes = control<QPlainTextEdit>(browser, QStringLiteral("txtAnekdot"));
            QVERIFY(jokes->isReadOnly());
            // Guards against an empty or missing text without fixing its wording.
            QVERIFY(jokes->toPlainText().count(QLatin1Char('\n')) > 10);
        }
        browser->close();
    });
}

void tst_BrowserWindow::loadingSteps_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("soft");
    QTest::addColumn<QList<int>>("comp");
    QTest::addColumn<int>("step");
    // Only the pair of network card and LAN access gives the step of 100. Either half combined
    // with something else stays at 10, as does having no connection. The larger step fills the bar
    // in 25 widths instead of 246.
    QTest::newRow("network card and LAN access: 25 steps") << QList<int>{SoftItem::InetForLan} << QList<int>{CompItem::NetworkCard} << 100;
    QTest::newRow("modem and Dialer: 246 steps") << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::Modem} << 10;
    QTest::newRow("no connection: 246 steps") << QList<int>{} << QList<int>{} << 10;
    QTest::newRow("network card with Dialer: 246 steps") << QList<int>{SoftItem::Dialer} << QList<int>{CompItem::NetworkCard} << 10;
    QTest::newRow("LAN access without the card: 246 steps") << QList<int>{SoftItem::InetForLan} << QList<int>{CompItem::Modem} << 10;
    // clang-format on
}

void tst_BrowserWindow::loadingSteps()
{
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, comp);
    QFETCH(int, step);
    GameFixture fixture;
    MidwayTicks ticks(0, {});
    QList<int> widths;
    // Notes the width of the bar while the load runs. The whole sequence is compared afterwards,
    // so a load that reaches the right end by wrong steps still fails.
    ticks.watch = [&widths] { noteBarWidth(widths, windowsNamed<ProgressWindow>(QStringLiteral("frmProgress"))); };
    fixture.context.ticks = &ticks;
    GameWindow* game = fixture.openGame();
    for (int position : soft)
        fixture.state.setSoftOwned(position, true);
    for (int position : comp)
        fixture.state.setCompOwned(position, true);
    auto* browser = new BrowserWindow(fixture.context, game);
    browser->show();
    QString text;
    bool pleaseWaitHidden = false;
    int lastWidth = 0;
    whenModalNamed(QStringLiteral("frmProgress"), [&](QWidget* modal) {
        auto* wait = static_cast<ProgressWindow*>(modal);
        browser->timProgressTick();
        // Read after the tick, when the bar has run to its end. The wait window still exists at
        // this point, because it is removed by deferred deletion.
        text = wait->ownTextLabel()->text();
        pleaseWaitHidden = wait->pleaseWaitLabel()->isHidden() && !wait->ownTextLabel()->isHidden();
        lastWidth = wait->barTwips();
        // Once per opening: a second tick finds its timer off.
        browser->timProgressTick();
    });
    click(openButton(browser));

    const QList<int> expected = barWidths(step);
    // Ties the step to the count in the row's name, so a mistake in the expected list itself is
    // noticed before it is compared.
    QCOMPARE(expected.size(), step == 100 ? 25 : 246);
    // The run proper starts at width 1; what was noted before that is dropped.
    const QList<int> seen = widths.mid(widths.indexOf(1));
    QCOMPARE(seen, expected);
    QCOMPARE(lastWidth, expected.last());
    QCOMPARE(text, QStringLiteral("Идет загрузка страницы..."));
    QVERIFY(pleaseWaitHidden);
    QCOMPARE(visiblePage(browser), QStringLiteral("frmAnekdot"));
}

void tst_BrowserWindow::progressTimerRunsTheLoadByItself()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    // Only this copy, given to the browser, has its timers switched on; the game window was opened
    // with the fixture's own context.
    GameContext live = fixture.context;
    live.runTimers = true;
    auto* browser = new BrowserWindow(live, game);
    browser->show();
    addressBox(browser)->setCurrentIndex(1);
    // No answer is planted here. The click returns only if the browser's own timer fires, runs the
    // load and so ends the wait window.
    click(openButton(browser));
    QCOMPARE(visiblePage(browser), QStringLiteral("frmPanda"));
    QVERIFY(!control<QTimer>(browser, QStringLiteral("timProgress"))->isActive());
    // Deleted before `live`, the context it was built with, goes out of scope.
    delete browser;
}

void tst_BrowserWindow::vendorPage_data()
{
    // clang-format off
    QTest::addColumn<bool>("antivirus");
    QTest::newRow("antivirus owned: the update is offered") << true;
    QTest::newRow("no antivirus: heading and footer only") << false;
    // clang-format on
}

void tst_BrowserWindow::vendorPage()
{
    QFETCH(bool, antivirus);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setSoftOwned(SoftItem::Antivirus, antivirus);
    auto* browser = new BrowserWindow(fixture.context, game);
    browser->show();
    openEntry(browser, 1);
    auto* page = control<QFrame>(browser, QStringLiteral("frmPanda"));
    QVERIFY(page->isVisible());
    // The labels come in child order, so the comparison covers their sequence as well as their
    // texts. Hidden labels are skipped: four texts are expected with the antivirus, two without.
    const auto labels = page->findChildren<QLabel*>();
    QStringList shown;
    for (QLabel* label : labels) {
        if (label->isVisible())
            shown.append(label->text());
    }
    QStringList expected = {QStringLiteral("Panda Security")};
    if (antivirus)
        expected << QStringLiteral("Поиск обновлений... 100%")
                 << QStringLiteral("Panda Antivirus: найдено обновление, скачать?");
    expected << QStringLiteral("Panda Antirirus надежно защитит от угрозы со стороны компьютерных вирусов.");
    QCOMPARE(shown, expected);
}

void tst_BrowserWindow::updateLinkHidesAndShowsItsMessage()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setSoftOwned(SoftItem::Antivirus, true);
    const PlayerState::OwnedFlags softBefore = fixture.state.softFlags();
    const QString money = fixture.state.money();
    bool linkHiddenDuringMessage = false;
    // Null until the page has loaded. The answerer is set up earlier with a callback that refers
    // to this variable, so the callback tests it first.
    QLabel* link = nullptr;
    MessageAnswerer answerer([&] { linkHiddenDuringMessage = link && link->isHidden(); });

    auto* browser = new BrowserWindow(fixture.context, game);
    browser->show();
    openEntry(browser, 1);
    link = control<QLabel>(browser, QStringLiteral("lblAntirvirus"));
    QVERIFY(link->isVisible());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
    click(link);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Обновление успешно установлено.")});
    QCOMPARE(answerer.owners, QList<QWidget*>{nullptr});
    // The link disappears before the message comes up, not after it has been answered.
    QVERIFY(linkHiddenDuringMessage);
    QVERIFY(link->isHidden());
    // It stays hidden for the rest of this opening.
    openEntry(browser, 1);
    QVERIFY(link->isHidden());
    // The update has no effect on the player: owned software and money are as they were before the
    // click.
    QCOMPARE(fixture.state.softFlags(), softBefore);
    QCOMPARE(fixture.state.money(), money);
    browser->close();

    // The hidden link belongs to the window, not to the player state, so a new browser offers the
    // update again and a click on it brings a second message.
    auto* again = new BrowserWindow(fixture.context, game);
    again->show();
    openEntry(again, 1);
    link = control<QLabel>(again, QStringLiteral("lblAntirvirus"));
    QVERIFY(link->isVisible());
    click(link);
    QCOMPARE(answerer.texts.size(), 2);
}

void tst_BrowserWindow::onlyAPressAndReleaseOnTheLinkUpdates_data()
{
    // clang-format off
    addGestureRows();
    // clang-format on
}

void tst_BrowserWindow::onlyAPressAndReleaseOnTheLinkUpdates()
{
    // Both columns come from addGestureRows; `clicks` tells whether the gesture counts as a click
    // on the link.
    QFETCH(Gesture, how);
    QFETCH(bool, clicks);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setSoftOwned(SoftItem::Antivirus, true);
    MessageAnswerer answerer;
    auto* browser = new BrowserWindow(fixture.context, game);
    browser->show();
    openEntry(browser, 1);
    auto* link = control<QLabel>(browser, QStringLiteral("lblAntirvirus"));
    gesture(link, how);
    // Message and hiding go together: a gesture that counts causes both, any other causes neither.
    QCOMPARE(answerer.texts.size(), clicks ? 1 : 0);
    QCOMPARE(link->isHidden(), clicks);
}

void tst_BrowserWindow::crashTick_data()
{
    // clang-format off
    QTest::addColumn<double>("draw");
    QTest::addColumn<bool>("crashes");
    // The draw is multiplied by 4 and rounded, halves going to the even number, and a result of 1
    // is the crash. So 0.3 gives 1.2 and crashes, 0.125 gives 0.5 and falls to 0, 0.375 gives 1.5
    // and rises to 2. The crashing draws lie strictly between those last two, a quarter of the
    // range from 0 to 1.
    QTest::newRow("0.25 makes 1") << 0.25 << true;
    QTest::newRow("0.3 makes 1") << 0.3 << true;
    QTest::newRow("0.125 makes a half, to the even 0") << 0.125 << false;
    QTest::newRow("0.375 makes one and a half, to the even 2") << 0.375 << false;
    QTest::newRow("0.0 makes 0") << 0.0 << false;
    QTest::newRow("0.99 makes 4") << 0.99 << false;
    // clang-format on
}

void tst_BrowserWindow::crashTick()
{
    QFETCH(double, draw);
    QFETCH(bool, crashes);
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    QPointer<BrowserWindow> browser;
    bool shownDuringMessage = false;
    MessageAnswerer answerer([&] { shownDuringMessage = onScreen(browser); });
    bool openAfterTick = false;
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        fixture.random.setValues({draw});
        // On a crash this returns only after the message has been answered, so the answerer has to
        // be running already, and the next line sees the outcome rather than a state in between.
        window->timBoomTick();
        openAfterTick = window->isVisible();
        if (openAfterTick)
            window->close();
    });
    // One tick takes exactly one draw, whether it crashes or not.
    QCOMPARE(fixture.random.draws(), 1);
    QCOMPARE(openAfterTick, !crashes);
    if (crashes) {
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("IE - программа завершила недопустимую операцию и будет закрыта.")});
        // The browser closed only after the message had been closed.
        QVERIFY(shownDuringMessage);
    } else {
        QVERIFY(answerer.texts.isEmpty());
    }
    QVERIFY(browser.isNull());
    // Opening it again starts from the not-found page.
    runBrowser(game, [&](BrowserWindow* window) {
        QCOMPARE(visiblePage(window), QStringLiteral("frmNotFound"));
        QCOMPARE(addressBox(window)->currentIndex(), 0);
        window->close();
    });
}

void tst_BrowserWindow::crashDuringALoadWaitsForThePage()
{
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    QPointer<BrowserWindow> browser;
    QString pageDuringMessage;
    bool waitGoneDuringMessage = false;
    MessageAnswerer answerer([&] {
        pageDuringMessage = browser ? visiblePage(browser) : QString();
        waitGoneDuringMessage = windowsNamed(QStringLiteral("frmProgress")).isEmpty();
    });
    // Starts at a value no count can have, so the comparison with 0 also proves that the callback
    // ran.
    int messagesDuringLoad = -1;
    bool openDuringLoad = false;
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        openEntry(window, 0, [&](ProgressWindow*) {
            fixture.random.setValues({0.25});
            // The crash is drawn here but has to wait, as closing now would take the browser away
            // from its own running load. The message comes once the page is showing and the wait
            // window is gone, and the browser closes after that.
            window->timBoomTick();
            messagesDuringLoad = int(answerer.texts.size());
            openDuringLoad = window->isVisible();
        });
    });
    QCOMPARE(messagesDuringLoad, 0);
    QVERIFY(openDuringLoad);
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("IE - программа завершила недопустимую операцию и будет закрыта.")});
    QCOMPARE(pageDuringMessage, QStringLiteral("frmAnekdot"));
    QVERIFY(waitGoneDuringMessage);
    QVERIFY(browser.isNull());
    QVERIFY(windowsNamed(QStringLiteral("frmIE")).isEmpty());
}

// A wait window that closes before its bar is full no longer blocks the browser, so the
// player may open another page while the first one's bar still runs.
void tst_BrowserWindow::secondOpeningDuringALoad()
{
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    QPointer<BrowserWindow> browser;
    QString pageAfterSecondOpening;
    bool openAfterCrashTick = false;
    int messagesDuringLoad = -1;
    MessageAnswerer answerer;
    // Runs in the middle of the first load. It opens entry 2 and completes it with a progress tick
    // of its own while entry 1 is unfinished, so one load is nested in the other.
    MidwayTicks ticks(100, [&] {
        openEntry(browser, 2);
        pageAfterSecondOpening = visiblePage(browser);
        // The first page is still loading: a crash waits for it.
        fixture.random.setValues({0.25});
        browser->timBoomTick();
        openAfterCrashTick = onScreen(browser);
        messagesDuringLoad = int(answerer.texts.size());
    });
    fixture.context.ticks = &ticks;
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        openEntry(window, 1);
    });
    QCOMPARE(pageAfterSecondOpening, QStringLiteral("frmNotFound"));
    QVERIFY(openAfterCrashTick);
    QCOMPARE(messagesDuringLoad, 0);
    // The crash held back during the nested loads comes out once, after they have ended, and
    // closes the browser.
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("IE - программа завершила недопустимую операцию и будет закрыта.")});
    QVERIFY(browser.isNull());
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
}

void tst_BrowserWindow::crashWhileAClickIsHandled_data()
{
    // clang-format off
    QTest::addColumn<bool>("onLink");
    QTest::newRow("open button") << false;
    QTest::newRow("update link") << true;
    // clang-format on
}

// The crash tick falls while the browser still handles a click, in the pending events
// the click lets run first; nothing of the click goes on once the browser has closed.
void tst_BrowserWindow::crashWhileAClickIsHandled()
{
    QFETCH(bool, onLink);
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    fixture.state.setSoftOwned(SoftItem::Antivirus, true);
    QPointer<BrowserWindow> browser;
    MessageAnswerer answerer;
    int waitWindows = 0;
    QTimer watch;
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        // Done before the watch starts, because this load has a wait window of its own that would
        // be closed and counted.
        if (onLink)
            openEntry(window, 1);
        // A wait window would never end by itself here: its timer is off.
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* wait = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget())) {
                ++waitWindows;
                wait->close();
            }
        });
        watch.start(5);
        fixture.random.setValues({0.25});
        // Queued rather than called, and posted before the click: the tick stays in the event
        // queue until the click's handling lets pending events run, which puts the crash in the
        // middle of that handling.
        QMetaObject::invokeMethod(window, &BrowserWindow::timBoomTick, Qt::QueuedConnection);
        QWidget* target = onLink ? static_cast<QWidget*>(control<QLabel>(window, QStringLiteral("lblAntirvirus")))
                                 : openButton(window);
        click(target);
    });
    // The browser may still be waiting for its deletion, hence the retry. The 20 ms that follow
    // give a late message or wait window time to be caught by the 5 ms polls.
    QTRY_VERIFY(browser.isNull());
    QTest::qWait(20);
    QCOMPARE(answerer.texts,
             QStringList{QStringLiteral("IE - программа завершила недопустимую операцию и будет закрыта.")});
    // With the open button, a count above 0 would mean that the click went on to start a load
    // after the crash had closed the browser.
    QCOMPARE(waitWindows, 0);
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
}

// The crash timer ticks again, a crash drawn again, while the crash message is still up.
void tst_BrowserWindow::oneCrashOneMessage()
{
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    QPointer<BrowserWindow> browser;
    QStringList messages;
    QTimer secondWatch;
    QPointer<QWidget> first;
    bool openDuringTheMessage = false;
    // Catches any message other than the first and also closes it, since a second modal message
    // could keep the inner timBoomTick from returning. MessageAnswerer does not fit here: it would
    // press Enter on the first message at once.
    connect(&secondWatch, &QTimer::timeout, [&] {
        auto* message = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
        if (message && message != first) {
            messages.append(message->text());
            message->close();
        }
    });
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        fixture.random.setValues({0.25});
        whenModalNamed(QStringLiteral("frmMsg"), [&](QWidget* message) {
            first = message;
            messages.append(static_cast<MessageWindow*>(message)->text());
            secondWatch.start(5);
            browser->timBoomTick();
            // Several polls of the 5 ms watch fall into this wait, enough to find a second message
            // that comes up with a delay.
            QTest::qWait(30);
            secondWatch.stop();
            // Read before the first message is closed, because the browser itself closes after
            // that.
            openDuringTheMessage = onScreen(browser);
            message->close();
        });
        window->timBoomTick();
    });
    QVERIFY(openDuringTheMessage);
    QCOMPARE(messages, QStringList{QStringLiteral("IE - программа завершила недопустимую операцию и будет закрыта.")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(browser.isNull());
}

void tst_BrowserWindow::escapeDoesNothing_data()
{
    // clang-format off
    QTest::addColumn<int>("entry");
    QTest::newRow("not-found page, as opened") << kAsListed;
    QTest::newRow("jokes page, the text box holding the focus") << 0;
    // clang-format on
}

// The browser is left by its close box or a crash only.
void tst_BrowserWindow::escapeDoesNothing()
{
    QFETCH(int, entry);
    GameFixture fixture;
    GameWindow* game = openDesktop(fixture);
    QPointer<BrowserWindow> browser;
    bool openAfterEscape = false;
    runBrowser(game, [&](BrowserWindow* window) {
        browser = window;
        if (entry != kAsListed) {
            openEntry(window, entry);
            control<QPlainTextEdit>(window, QStringLiteral("txtAnekdot"))->setFocus();
        }
        // The key goes to the focused child, as a real one would; that child may use it or pass it
        // up to the window. Without a focus widget the window gets it directly.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_Escape);
        // Leaves time for a close that is only queued to take effect before the window is looked
        // at.
        QTest::qWait(20);
        openAfterEscape = window->isVisible();
        QCOMPARE(visiblePage(window),
                 entry == kAsListed ? QStringLiteral("frmNotFound") : QStringLiteral("frmAnekdot"));
    });
    // The flag was read inside the callback, which leaves the browser open; runBrowser then closes
    // it, and that is the close tested below.
    QVERIFY(openAfterEscape);
    // Its close box still closes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(browser.isNull());
}

// QTEST_MAIN supplies the QApplication that the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_BrowserWindow)
#include "tst_browser_window.moc"
