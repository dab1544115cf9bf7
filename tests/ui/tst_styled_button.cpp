/*
 * Exercises the styled buttons and the shared hover poll through real widgets in a small window.
 * Most tests replace the poll's cursor look-up with a probe that returns a chosen widget, arm a
 * button with setRuning, and call poll() by hand, so hover is checked without moving the mouse.
 * The poll is a single instance shared by the tests, so its probe is set before a test and put
 * back afterwards. Other tests check geometry, mouse clicks and the accessibility interface, with
 * Click counted by a signal spy.
 */
#include "controls/button.h"
#include "controls/hover_poll.h"
#include "controls/light_button.h"
#include "controls/twips.h"
#include "ui/window_controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_StyledButton : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of a
    // data-driven one, so rows do not share a window or a button.
    void init();
    void cleanup();
    void neverArmedKeepsBorderAndNeverClicks();
    void armingHidesBorderAtFirstPoll();
    void disarmingHidesBorderAtOnce();
    void hoverFollowsTheWidgetUnderTheCursor_data();
    void hoverFollowsTheWidgetUnderTheCursor();
    void coveringWindowMeansNotHovered();
    void captionDoesNotRelayout();
    void faceAndCaptionPlacement_data();
    void faceAndCaptionPlacement();
    void clicksByPlace_data();
    void clicksByPlace();
    void accessibleButton_data();
    void accessibleButton();
    void onePollServesEveryButton();

private:
    // The widget the fake probe reports as under the cursor; null stands for no widget at all. It
    // is not owned here.
    QWidget* m_under = nullptr;
    // Owns the buttons: tests create them with a bare new and this window as parent, so resetting
    // it deletes them.
    std::unique_ptr<QWidget> m_window;
};

void tst_StyledButton::init()
{
    m_under = nullptr;
    // The lambda captures this and reads m_under at call time, so a test can move the pretend
    // cursor by assigning the field, without installing another probe.
    HoverPoll::instance().setProbe([this] { return m_under; });
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_window->show();
}

void tst_StyledButton::cleanup()
{
    m_window.reset();
    // The poll outlives this object's tests, so it must not keep a lambda that points at the
    // fixture or at a test's local variables.
    HoverPoll::instance().setProbe([] { return QApplication::widgetAt(QCursor::pos()); });
}

void tst_StyledButton::neverArmedKeepsBorderAndNeverClicks()
{
    auto* button = new Button(m_window.get());
    // The window is already visible, and Qt leaves a child added to a visible parent hidden until
    // it is shown explicitly.
    button->show();
    QSignalSpy clicks(button, &StyledButton::Click);
    HoverPoll::instance().poll();
    QVERIFY(button->borderShown());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(button->Caption(), QStringLiteral("Hello"));
}

void tst_StyledButton::armingHidesBorderAtFirstPoll()
{
    auto* button = new Button(m_window.get());
    button->show();
    button->setRuning(true);
    QVERIFY(HoverPoll::instance().isActive());
    // Arming starts the poll but leaves the border alone; it goes only when a poll finds the
    // cursor elsewhere, here because m_under is still null.
    QVERIFY(button->borderShown());
    HoverPoll::instance().poll();
    QVERIFY(!button->borderShown());
}

void tst_StyledButton::disarmingHidesBorderAtOnce()
{
    auto* button = new Button(m_window.get());
    button->show();
    button->setRuning(true);
    // Hovering first brings the border to the shown state. Without this it would already be
    // hidden, and the check after disarming would prove nothing.
    m_under = button;
    HoverPoll::instance().poll();
    QVERIFY(button->borderShown());
    button->setRuning(false);
    // No poll runs between disarming and this check, so setRuning(false) itself has to hide the
    // border.
    QVERIFY(!button->borderShown());
    // This was the only armed button, so the poll has nothing left to serve and must stop.
    QVERIFY(!HoverPoll::instance().isActive());
    QSignalSpy clicks(button, &StyledButton::Click);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(clicks.count(), 0);
}

void tst_StyledButton::hoverFollowsTheWidgetUnderTheCursor_data()
{
    // clang-format off
    QTest::addColumn<QString>("under");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("surface") << "surface" << true;
    QTest::newRow("face") << "Frame1" << true;
    QTest::newRow("caption") << "lbl" << true;
    QTest::newRow("the window behind") << "window" << false;
    QTest::newRow("nothing") << "" << false;
    // clang-format on
}

void tst_StyledButton::hoverFollowsTheWidgetUnderTheCursor()
{
    QFETCH(QString, under);
    QFETCH(bool, hovered);
    auto* button = new Button(m_window.get());
    button->show();
    button->setRuning(true);
    // A first poll with nothing under the cursor hides the border. The rows that expect hover then
    // show that the second poll brings it back, not that it was never removed.
    HoverPoll::instance().poll();
    if (under == QLatin1String("surface"))
        m_under = button;
    else if (under == QLatin1String("window"))
        m_under = m_window.get();
    else if (!under.isEmpty())
        m_under = button->findChild<QWidget*>(under);
    // For the empty row m_under stays null, so this repeats the first poll and the border must
    // remain hidden.
    HoverPoll::instance().poll();
    QCOMPARE(button->borderShown(), hovered);
}

void tst_StyledButton::coveringWindowMeansNotHovered()
{
    // The real look-up: the cursor over the button, then a window laid over it.
    HoverPoll::instance().setProbe([] { return QApplication::widgetAt(QCursor::pos()); });
    auto* button = new Button(m_window.get());
    button->setGeometry(20, 20, 110, 34);
    button->show();
    // widgetAt depends on the window system, so the window must really be on screen before the
    // cursor is placed over it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    button->setRuning(true);
    QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
    HoverPoll::instance().poll();
    QVERIFY(button->borderShown());

    QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // Starts at the button's top-left corner and measures 200x100, so it covers the whole 110x34
    // button, including the cursor at (5, 5).
    cover.setGeometry(QRect(button->mapToGlobal(QPoint(0, 0)), QSize(200, 100)));
    cover.show();
    cover.raise();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    HoverPoll::instance().poll();
    QVERIFY(!button->borderShown());
}

void tst_StyledButton::captionDoesNotRelayout()
{
    auto* button = new Button(m_window.get());
    button->resize(110, 34);
    button->show();
    auto* label = windowText(button);
    const QRect before = label->geometry();
    button->setCaption(QStringLiteral("Очень длинная надпись на кнопке"));
    QCOMPARE(button->Caption(), QStringLiteral("Очень длинная надпись на кнопке"));
    QCOMPARE(label->geometry(), before);
    button->resize(200, 40);
    // Resizing does lay the label out again: it spans the face, which is one pixel in from each
    // side, so 200 - 2 = 198.
    QCOMPARE(label->width(), 198);
}

void tst_StyledButton::faceAndCaptionPlacement_data()
{
    // clang-format off
    QTest::addColumn<QSize>("size");
    QTest::newRow("default") << QSize(110, 34);
    QTest::newRow("navigation row") << QSize(137, 22);
    QTest::newRow("main menu") << QSize(220, 34);
    QTest::newRow("odd height") << QSize(111, 35);
    // clang-format on
}

void tst_StyledButton::faceAndCaptionPlacement()
{
    QFETCH(QSize, size);
    auto* button = new Button(m_window.get());
    button->resize(size);
    button->show();
    auto* face = control<QWidget>(button, QStringLiteral("Frame1"));
    auto* label = windowText(button);
    // A one-pixel ring is left around the face: a 110x34 button gives a face at (1, 1) of 108x32.
    QCOMPARE(face->geometry(), QRect(1, 1, size.width() - 2, size.height() - 2));
    // The caption's top is measured inside the face, in twips: H/2 - h/2 + 30.
    QCOMPARE(label->parentWidget(), face);
    // Uses the height of the button, not of the face, and divides as double so that an odd height
    // such as 35 keeps its half until twipsToPx.
    const double topTwips = size.height() * kTwipsPerPixel / 2.0 - label->height() * kTwipsPerPixel / 2.0 + 30;
    QCOMPARE(label->y(), twipsToPx(topTwips));
    QCOMPARE(label->x(), 0);
}

void tst_StyledButton::clicksByPlace_data()
{
    // clang-format off
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("onRing");
    QTest::addColumn<int>("clicks");
    QTest::newRow("dark, face") << false << false << 1;
    QTest::newRow("dark, ring") << false << true << 1;
    QTest::newRow("light, face") << true << false << 1;
    // The two kinds differ only here: a light button ignores a press on the ring outside its face,
    // while a dark one accepts it.
    QTest::newRow("light, ring") << true << true << 0;
    // clang-format on
}

void tst_StyledButton::clicksByPlace()
{
    QFETCH(bool, light);
    QFETCH(bool, onRing);
    QFETCH(int, clicks);
    StyledButton* button = light ? static_cast<StyledButton*>(new LightButton(m_window.get()))
                                 : static_cast<StyledButton*>(new Button(m_window.get()));
    button->resize(110, 34);
    button->show();
    button->setRuning(true);
    QSignalSpy spy(button, &StyledButton::Click);
    // (0, 0) would mean "the centre" to QTest, so the ring is hit on its left edge.
    const QPoint where = onRing ? QPoint(0, 10) : button->rect().center();
    // QTest sends the event straight to the widget it is given, without looking for a child there.
    // The target is therefore found first, and the point is mapped into its coordinates; where no
    // child lies, the button itself is hit.
    QWidget* target = button->childAt(where) ? button->childAt(where) : button;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(button, where));
    QCOMPARE(spy.count(), clicks);
}

void tst_StyledButton::accessibleButton_data()
{
    // clang-format off
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("armed") << true << true;
    QTest::newRow("not armed") << false << true;
    // A screen reader lists hidden controls too; the mouse and the keyboard cannot reach
    // them, and neither may the bus.
    QTest::newRow("armed, hidden") << true << false;
    // clang-format on
}

void tst_StyledButton::accessibleButton()
{
    QFETCH(bool, armed);
    QFETCH(bool, shown);
    auto* button = new Button(m_window.get());
    button->setCaption(QStringLiteral("В банк"));
    button->setToolTip(QStringLiteral("Деньги под проценты"));
    button->setVisible(shown);
    button->setRuning(armed);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("В банк"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Деньги под проценты"));
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy spy(button, &StyledButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // A press through the accessibility interface must obey the same conditions as the mouse: one
    // Click when the button is both armed and visible, otherwise none.
    QCOMPARE(spy.count(), armed && shown ? 1 : 0);
}

void tst_StyledButton::onePollServesEveryButton()
{
    int probes = 0;
    HoverPoll::instance().setProbe([&probes] {
        ++probes;
        return nullptr;
    });
    QList<Button*> buttons;
    for (int i = 0; i < 40; ++i) {
        buttons.append(new Button(m_window.get()));
        buttons.last()->show();
        buttons.last()->setRuning(true);
    }
    // Making a button runs pending events, so the timer may have polled already.
    probes = 0;
    HoverPoll::instance().poll();
    // Forty armed buttons still cost one cursor look-up per poll; a look-up for each button would
    // give 40.
    QCOMPARE(probes, 1);
    // That single null answer must reach all the buttons, so each loses its border in the same
    // poll.
    for (Button* button : buttons)
        QVERIFY(!button->borderShown());
}

QTEST_MAIN(tst_StyledButton)
#include "tst_styled_button.moc"
