/*
 * Builds the small wait window and animates its bar in step with a tick source. growBar() sets a
 * width, paints it, sleeps until the tick count moves and then runs pending events, once per step.
 * Other code runs during those waits and may close the window, which deletes it, so growBar()
 * checks that it still exists before touching it again.
 */
#include "shell/progress_window.h"

#include "controls/colours.h"
#include "controls/dialog_description.h"
#include "controls/fonts.h"
#include "controls/pump_events.h"
#include "controls/twips.h"
#include "shell/dialog_tag.h"
#include "shell/tick_source.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

// Sleeps in the event loop until the tick count differs from `noted`, so timers and
// repaints keep running and no core spins while the bar stands still.
void waitForTickAfter(TickSource& ticks, unsigned noted)
{
    // The count is read again after each sleep, since a timer may fire before it has moved. A
    // source that reports 0 ms gets one round of events instead of a sleep; SteppingTickSource
    // leaves the loop this way because each read moves its count.
    while (ticks.now() == noted) {
        const int ms = ticks.msUntilNextTick();
        if (ms <= 0) {
            QCoreApplication::processEvents();
            continue;
        }
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Both labels get the same place and look, so only one may be visible at a time: the constructor
// hides the second, and showOwnText() swaps them.
QLabel* waitLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(ProgressWindow::tr("Пожалуйста, подождите...."), parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(4, 6, 190, 18);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = windowFont();
    bold.setBold(true);
    label->setFont(bold);
    setColour(label, QPalette::WindowText, Qt::white);
    return label;
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_pleaseWait(waitLabel(this, "Label1")),
      m_ownText(waitLabel(this, "Label2")),
      m_track(new QFrame(this)),
      m_bar(new QLabel(m_track))
{
    setObjectName(QStringLiteral("frmProgress"));
    DialogTag::mark(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Подождите..."));
    describeByText(this, m_pleaseWait->text());
    setFixedSize(198, 58);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(128, 128, 128));

    m_ownText->hide();

    m_track->setObjectName(QStringLiteral("Frame1"));
    m_track->setGeometry(17, 32, twipsToPx(kTrackTwips), twipsToPx(156));
    m_track->setAutoFillBackground(true);
    setColour(m_track, QPalette::Window, QColor(128, 128, 255));

    m_bar->setObjectName(QStringLiteral("lbl"));
    m_bar->setAutoFillBackground(true);
    setColour(m_bar, QPalette::Window, QColor(255, 0, 0));
    // Taller than the track on purpose of no gap below: as a child of the track, the bar is
    // clipped to it.
    m_bar->setGeometry(0, 0, twipsToPx(60), twipsToPx(300));
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // Only the caller ends the wait: Escape must not close the window as it would a
    // dialog.
    event->ignore();
}

void ProgressWindow::showOwnText(const QString& text)
{
    m_ownText->setText(text);
    describeByText(this, text);
    m_ownText->show();
    m_pleaseWait->hide();
}

void ProgressWindow::setBarTwips(int width)
{
    m_barTwips = width;
    // At least one pixel stays visible, as a width of 1 twip would otherwise round down to
    // nothing.
    m_bar->setGeometry(0, 0, qMax(1, twipsToPx(width)), m_bar->height());
}

bool ProgressWindow::growBar(TickSource& ticks, int stepTwips)
{
    // Becomes null when the window is deleted, while `this` would be left dangling.
    QPointer<ProgressWindow> alive(this);
    // The step must be positive or the loop never ends. The last width may fall short of the
    // track: a step of 1000 gives 1, 1001 and 2001, and 3001 is past 2460.
    for (int width = 1; width <= kTrackTwips; width += stepTwips) {
        // Noted before the painting, so the time that takes counts towards the tick.
        const quint32 noted = ticks.now();
        setBarTwips(width);
        m_bar->repaint();
        waitForTickAfter(ticks, noted);
        if (!alive)
            return false;
        PumpEvents();
        if (!alive)
            return false;
    }
    return true;
}
