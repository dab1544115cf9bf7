#include "game_fixture.h"
#include "game_player.h"
#include "modal_player.h"

#include "app/game_flow.h"
#include "controls/light_button.h"
#include "economy/owned_items.h"
#include "shell/dialog_tag.h"
#include "shell/panel.h"
#include "support/game_texts.h"

#include <QComboBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <optional>

// Every window's frame as the game opens it: played through the windows that open it,
// each window is noted at the moment it shows.

namespace {

struct Frame {
    QString name;
    QSize size;
    bool fixedSize = false;
    QString caption;
    bool closeBox = false;
    bool maximiseBox = false;
    bool modal = false;
    QString owner;
    bool tagged = false;
    // How far the window's centre lies from its owner's, or from the screen's for a
    // window without an owner.
    int offCentre = 0;
};

bool hasHint(const QWidget* window, Qt::WindowType hint)
{
    // Without the customise hint the window system gives a window all its buttons.
    const Qt::WindowFlags flags = window->windowFlags();
    return !(flags & Qt::CustomizeWindowHint) || (flags & hint);
}

// Notes every top-level window of the program as it shows.
class FrameRecorder final : public QObject {
public:
    FrameRecorder() { qApp->installEventFilter(this); }
    ~FrameRecorder() override { qApp->removeEventFilter(this); }

    // The first window of that name and owner that showed.
    std::optional<Frame> find(const QString& name, const QString& owner) const
    {
        for (const Frame& frame : m_frames) {
            if (frame.name == name && frame.owner == owner)
                return frame;
        }
        return std::nullopt;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->objectName().isEmpty())
            return false;
        // A dialog finds its place as it handles this event, after the filter; the
        // window system shows it once it has one.
        const QPointer<QWidget> guarded(window);
        connect(
            window->windowHandle(), &QWindow::visibleChanged, this,
            [this, guarded](bool visible) {
                if (visible && guarded)
                    record(guarded);
            },
            Qt::SingleShotConnection);
        return false;
    }

private:
    void record(const QWidget* window)
    {
        const QWidget* owner = window->parentWidget();
        const QPoint middle = owner ? owner->geometry().center() : window->screen()->availableGeometry().center();
        m_frames.append({window->objectName(), window->size(), window->minimumSize() == window->maximumSize(),
                         window->windowTitle(), hasHint(window, Qt::WindowCloseButtonHint),
                         hasHint(window, Qt::WindowMaximizeButtonHint), window->isModal(),
                         owner ? owner->objectName() : QString(), DialogTag::isMarked(window),
                         (window->geometry().center() - middle).manhattanLength()});
    }

    QList<Frame> m_frames;
};

// Hides every modal window of these names that comes up, which ends its modal display
// as the player's answer would.
void answerByHiding(ModalPlayer& player, const QStringList& names)
{
    for (const QString& name : names)
        player.whenever(name, [](QWidget* window) { window->hide(); });
}

// The game window, moved out of the middle of the screen, so that a window centred on
// the screen is not taken for one centred on it.
GameWindow* openOffCentre(GameFixture& fixture)
{
    GameWindow* game = fixture.openGame();
    game->move(10, 10);
    return game;
}

void playTraining(GameFixture& fixture)
{
    GameWindow* game = openOffCentre(fixture);
    click(game, QStringLiteral("cmdLesson"));
    click(game, QStringLiteral("Button13"));
}

void playShop(GameFixture& fixture)
{
    GameWindow* game = openOffCentre(fixture);
    click(game, QStringLiteral("cmdSoft"));
    click(game, QStringLiteral("cmdSoftIE"));
}

// A contract with every window of the console: the password guess, the editor, the
// quiz and the verdict.
void playContract(GameFixture& fixture)
{
    GameWindow* game = openOffCentre(fixture);
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    click(game, QStringLiteral("cmdHack"));
    ModalPlayer player;
    player.then(QStringLiteral("frmConsole"), [&fixture](QWidget* window) {
        auto* console = static_cast<ConsoleWindow*>(window);
        QMetaObject::invokeMethod(
            console,
            [&fixture, console] {
                send(console, QStringLiteral("CONNECT ") + fixture.context.mission->Server);
                const CrackedPasswords cracked = crackPasswords(console);
                send(console, QStringLiteral("GETREAD ") + cracked.read);
                send(console, QStringLiteral("GETWRITE ") + cracked.write);
                send(console, QStringLiteral("EDIT server.cfg"));
                leave(console);
            },
            Qt::QueuedConnection);
    });
    player.whenever(QStringLiteral("frmConsole"), [](QWidget*) {});
    player.whenever(QStringLiteral("frmProgress"), [](QWidget*) {});
    answerByHiding(player, {QStringLiteral("frmEdit1File"), QStringLiteral("frmInput"), QStringLiteral("frmMsg")});
    click(panelNamed(game, QStringLiteral("frmHack")), QStringLiteral("cmdHackContract"));
    QVERIFY(player.unexpected.isEmpty());
}

// The browser from the desktop: a page load and the antivirus update's message.
void playBrowser(GameFixture& fixture)
{
    fixture.context.runTimers = true;
    GameWindow* game = openOffCentre(fixture);
    for (const int soft : {SoftItem::InternetExplorer, SoftItem::Dialer, SoftItem::Antivirus})
        fixture.state.setSoftOwned(soft, true);
    fixture.state.setCompOwned(CompItem::Modem, true);
    game->timNagradaTick();
    click(game, QStringLiteral("cmdDesktop"));
    ModalPlayer player;
    player.then(QStringLiteral("frmIE"), [](QWidget* browser) {
        QMetaObject::invokeMethod(
            browser,
            [browser] {
                addressBox(browser)->setCurrentIndex(1);
                openButton(browser)->press();
                auto* link = control<QWidget>(browser, QStringLiteral("lblAntirvirus"));
                QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
                browser->close();
            },
            Qt::QueuedConnection);
    });
    player.whenever(QStringLiteral("frmIE"), [](QWidget*) {});
    player.whenever(QStringLiteral("frmProgress"), [](QWidget*) {});
    answerByHiding(player, {QStringLiteral("frmMsg")});
    click(panelNamed(game, QStringLiteral("frmDesktop")), QStringLiteral("IEStart"));
    QVERIFY(player.unexpected.isEmpty());
}

void play(const QString& flow, GameFixture& fixture)
{
    if (flow == QLatin1String("start"))
        GameFlow::showStart(fixture.context);
    else if (flow == QLatin1String("game"))
        fixture.openGame();
    else if (flow == QLatin1String("message"))
        openOffCentre(fixture)->Msg(GameTexts::saved);
    else if (flow == QLatin1String("training"))
        playTraining(fixture);
    else if (flow == QLatin1String("shop"))
        playShop(fixture);
    else if (flow == QLatin1String("contract"))
        playContract(fixture);
    else if (flow == QLatin1String("browser"))
        playBrowser(fixture);
}

}  // namespace

class tst_WindowFrames : public QObject {
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
};

void tst_WindowFrames::frame_data()
{
    // clang-format off
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("tagged");
    // Whether the window opens centred (on its owner, or on the screen without one);
    // false where another rule places it.
    QTest::addColumn<bool>("centred");

    const QSize message(375, 113);
    const QSize wait(198, 58);
    const QString attention = QStringLiteral("Внимание");
    const QString waitCaption = QStringLiteral("Подождите...");
    // Sizes the windows are drawn with where no rule gives one: the start window, the
    // browser, the quiz and the editor.
    QTest::newRow("start") << "start" << "frmStart" << "" << QSize(520, 400) << "Kernova" << true << false << false << true;
    QTest::newRow("game") << "game" << "frmGame" << "" << QSize(613, 434) << "KERNOVA" << false << false << false << true;
    QTest::newRow("message") << "message" << "frmMsg" << "frmGame" << message << attention << false << false << true << true;
    QTest::newRow("training wait") << "training" << "frmProgress" << "frmGame" << wait << waitCaption << false << false << true << true;
    QTest::newRow("shop wait") << "shop" << "frmProgress" << "frmGame" << wait << waitCaption << false << false << true << true;
    QTest::newRow("console") << "contract" << "frmConsole" << "frmGame" << QSize(522, 304) << "Узнать пароль - HACK CONSOLE" << true << true << true << false;
    QTest::newRow("password wait") << "contract" << "frmProgress" << "frmConsole" << wait << waitCaption << false << true << true << true;
    QTest::newRow("editor") << "contract" << "frmEdit1File" << "frmConsole" << QSize(480, 320) << "server.cfg" << true << true << true << false;
    QTest::newRow("quiz") << "contract" << "frmInput" << "frmConsole" << QSize(360, 124) << "Ввод" << false << true << true << false;
    QTest::newRow("verdict") << "contract" << "frmMsg" << "frmConsole" << message << attention << false << true << true << true;
    QTest::newRow("browser") << "browser" << "frmIE" << "frmGame" << QSize(504, 424) << "Inernet Explorer" << true << true << false << false;
    QTest::newRow("page wait") << "browser" << "frmProgress" << "frmIE" << wait << waitCaption << false << true << true << true;
    QTest::newRow("browser message") << "browser" << "frmMsg" << "" << message << attention << false << true << true << true;
    // clang-format on
}

void tst_WindowFrames::frame()
{
    QFETCH(QString, flow);
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(bool, closeBox);
    QFETCH(bool, modal);
    QFETCH(bool, tagged);
    QFETCH(bool, centred);
    GameFixture fixture;
    FrameRecorder recorder;
    play(flow, fixture);
    const std::optional<Frame> frame = recorder.find(name, owner);
    QVERIFY(frame);
    QCOMPARE(frame->size, size);
    QVERIFY(frame->fixedSize);
    QCOMPARE(frame->caption, caption);
    QCOMPARE(frame->closeBox, closeBox);
    QVERIFY(!frame->maximiseBox);
    QCOMPARE(frame->modal, modal);
    QCOMPARE(frame->tagged, tagged);
    if (centred)
        QVERIFY2(frame->offCentre <= 2, qPrintable(QString::number(frame->offCentre)));
}

QTEST_MAIN(tst_WindowFrames)
#include "tst_window_frames.moc"
