#include "controls/button.h"
#include "controls/hover_poll.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// What may change the widget under the cursor, done to the window or to its button.
using Change = std::function<void(QWidget*, Button*)>;

void showAWindowOverTheButton(QWidget* window, Button*)
{
    auto* cover = new QWidget(window, Qt::Tool | Qt::FramelessWindowHint);
    cover->setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), QSize(200, 100)));
    cover->show();
}

void moveTheButton(QWidget*, Button* button)
{
    button->move(button->pos() + QPoint(30, 0));
}

void hideAWidget(QWidget* window, Button*)
{
    auto* child = new QWidget(window);
    child->show();
    QCoreApplication::processEvents();
    child->hide();
}

void deleteAWidget(QWidget* window, Button*)
{
    auto* child = new QWidget(window);
    child->setGeometry(0, 0, 20, 20);
    delete child;
}

void moveTheMouse(QWidget* window, Button*)
{
    QTest::mouseMove(window, QPoint(40, 30));
}

}  // namespace

// The shared poll looks up the widget under the cursor only while something may have
// changed it, and then within one interval.
class tst_HoverPoll : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pollsEveryTenMilliseconds();
    void idleWindowStopsPolling();
    void changeIsSeenWithinOnePoll_data();
    void changeIsSeenWithinOnePoll();
    void stillCursorIgnoresWidgetsElsewhere();
    void rawDisplayEvents_data();
    void rawDisplayEvents();

private:
    // Waits until the poll has gone to sleep after the look-ups already due.
    bool settle();

    int m_probes = 0;
    QWidget* m_under = nullptr;
    std::unique_ptr<QWidget> m_window;
    Button* m_button = nullptr;
};

void tst_HoverPoll::init()
{
    m_probes = 0;
    m_under = nullptr;
    // Installed before the window exists, so that showing it cannot trigger a look-up at the real
    // cursor. The lambda holds this and must not stay installed after the test.
    HoverPoll::instance().setProbe([this] {
        ++m_probes;
        return m_under;
    });
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_button = new Button(m_window.get());
    m_button->setGeometry(20, 20, 110, 34);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_button->setRuning(true);
}

void tst_HoverPoll::cleanup()
{
    // The window goes first, so the real look-up never meets this test's button.
    m_window.reset();
    HoverPoll::instance().setProbe([] { return QApplication::widgetAt(QCursor::pos()); });
}

bool tst_HoverPoll::settle()
{
    // Returns false if the poll is still running after 1000 ms, which is a hundred intervals of 10
    // ms.
    return QTest::qWaitFor([] { return !HoverPoll::instance().isActive(); }, 1000);
}

void tst_HoverPoll::pollsEveryTenMilliseconds()
{
    // An armed button looks up what lies under the cursor every 10 ms.
    QCOMPARE(HoverPoll::instance().interval(), 10);
}

void tst_HoverPoll::idleWindowStopsPolling()
{
    QVERIFY(settle());
    QVERIFY(!m_button->borderShown());
    const int probes = m_probes;
    // Ten intervals make 100 ms, in which a running poll would have raised the counter several
    // times.
    QTest::qWait(10 * HoverPoll::kIntervalMs);
    QCOMPARE(m_probes, probes);
    QVERIFY(!HoverPoll::instance().isActive());
}

void tst_HoverPoll::changeIsSeenWithinOnePoll_data()
{
    // clang-format off
    QTest::addColumn<Change>("change");
    QTest::newRow("window shown over the button") << Change(showAWindowOverTheButton);
    QTest::newRow("button moved") << Change(moveTheButton);
    QTest::newRow("widget hidden") << Change(hideAWidget);
    QTest::newRow("widget deleted") << Change(deleteAWidget);
    QTest::newRow("mouse moved") << Change(moveTheMouse);
    // clang-format on
}

void tst_HoverPoll::changeIsSeenWithinOnePoll()
{
    QFETCH(Change, change);
    QVERIFY(settle());
    QVERIFY(!m_button->borderShown());
    // From now on the cursor counts as over the button; only a poll can tell it.
    m_under = m_button;
    change(m_window.get(), m_button);
    QTRY_VERIFY_WITH_TIMEOUT(m_button->borderShown(), 5 * HoverPoll::kIntervalMs);
    QVERIFY(settle());
}

void tst_HoverPoll::stillCursorIgnoresWidgetsElsewhere()
{
    // The real look-up, the cursor resting on the button.
    HoverPoll::instance().setProbe({});
    // Created after the button, so it lies above it in the stacking order once the two overlap.
    auto* bar = new QWidget(m_window.get());
    bar->setGeometry(200, 150, 10, 10);
    bar->show();
    QCursor::setPos(m_button->mapToGlobal(QPoint(5, 5)));
    // Polls directly instead of waiting for the timer, so the border can be checked at once.
    HoverPoll::instance().poll();
    QVERIFY(m_button->borderShown());
    QVERIFY(settle());

    // The bar stays within x 200 to 229 and y 150 to 159, far from the cursor at (25, 25), so
    // neither change may wake the poll.
    bar->resize(20, 10);
    bar->move(210, 150);
    QVERIFY(!HoverPoll::instance().isActive());

    // Grown over the cursor, it hides the button there.
    bar->setGeometry(0, 0, 200, 100);
    // Checked before any event loop runs: the geometry change itself has to start the poll.
    QVERIFY(HoverPoll::instance().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!m_button->borderShown(), 5 * HoverPoll::kIntervalMs);
}

void tst_HoverPoll::rawDisplayEvents_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("eventType");
    QTest::addColumn<int>("responseType");
    QTest::addColumn<bool>("polls");
    QTest::newRow("pointer motion") << QByteArray("xcb_generic_event_t") << 6 << true;
    // The top bit marks an event sent by another client, so 8 | 0x80 = 136 has to be treated like
    // a plain 8.
    QTest::newRow("sent leave") << QByteArray("xcb_generic_event_t") << (8 | 0x80) << true;
    QTest::newRow("window unmapped") << QByteArray("xcb_generic_event_t") << 18 << true;
    QTest::newRow("input extension") << QByteArray("xcb_generic_event_t") << 35 << true;
    QTest::newRow("property change") << QByteArray("xcb_generic_event_t") << 28 << false;
    // Carries the same 6 as pointer motion, so only the event type name can make the filter ignore
    // it.
    QTest::newRow("another platform") << QByteArray("windows_generic_MSG") << 6 << false;
    // clang-format on
}

void tst_HoverPoll::rawDisplayEvents()
{
    QFETCH(QByteArray, eventType);
    QFETCH(int, responseType);
    QFETCH(bool, polls);
    QVERIFY(settle());
    // An xcb event is 32 bytes whose first byte is its response type.
    quint8 event[32] = {static_cast<quint8>(responseType)};
    qintptr result = 0;
    // The filter only watches: returning false lets Qt go on handling the event.
    QVERIFY(!HoverPoll::instance().nativeEventFilter(eventType, event, &result));
    QCOMPARE(HoverPoll::instance().isActive(), polls);
}

QTEST_MAIN(tst_HoverPoll)
#include "tst_hover_poll.moc"
