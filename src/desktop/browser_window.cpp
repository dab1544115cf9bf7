#include "desktop/browser_window.h"

#include "controls/announcer.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/label_click.h"
#include "controls/light_button.h"
#include "controls/placement.h"
#include "controls/pump_events.h"
#include "economy/money.h"
#include "economy/owned_items.h"
#include "shell/game_context.h"
#include "shell/message_window.h"
#include "shell/progress_window.h"
#include "world/connection.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <iterator>
#include <utility>

namespace {

// At 15 twips to a pixel a fast step is 6 2/3 pixels and a slow one 2/3 of a pixel, so the slow
// bar needs ten times as many steps for the same track.
constexpr int kFastStepTwips = 100;
constexpr int kSlowStepTwips = 10;
constexpr int kCrash = 1;  // one value of 0..4

constexpr int kWidth = 504;
constexpr int kHeight = 424;
constexpr QRect kPage(8, 70, 488, 346);
constexpr QColor kPaleOrange(255, 228, 196);

// The controls above the page; the heading is the program's own name, the same in every
// language.
enum TopControl { Heading, Address, Open };
constexpr Placement kTopControls[] = {
    {"lblHeading", nullptr, {0, 0, kWidth, 30}},
    {"cboAddress", QT_TRANSLATE_NOOP("BrowserWindow", "Адрес"), {8, 38, 382, 24}},
    {"cmdOpen", QT_TRANSLATE_NOOP("BrowserWindow", "Открыть"), {398, 37, 98, 26}},
};

// A line of a page, with its point size and colour.
struct PageText {
    Placement where;
    int pointSize;
    QColor colour;
};

constexpr int kPageMargin = 8;
constexpr int kPageLineWidth = kPage.width() - 2 * kPageMargin;

constexpr Placement kJokesBox{"txtAnekdot",
                              QT_TRANSLATE_NOOP("BrowserWindow", "Анекдот дня"),
                              {kPage.width() / 2 - 220, kPageMargin, 440, kPage.height() - 2 * kPageMargin}};

// Top to bottom; the maker's name is the same in every language.
enum PandaLine { PandaName, Search, Antivirus, Footer };
constexpr PageText kPandaLines[] = {
    {{"lblPanda", nullptr, {kPageMargin, 24, kPageLineWidth, 44}}, 22, {128, 0, 0}},
    {{"lblSearch",
      QT_TRANSLATE_NOOP("BrowserWindow", "Поиск обновлений... 100%"),
      {kPageMargin, 100, kPageLineWidth, 22}},
     10,
     {0, 128, 0}},
    {{"lblAntirvirus",
      QT_TRANSLATE_NOOP("BrowserWindow", "Panda Antivirus: найдено обновление, скачать?"),
      {kPageMargin, 132, kPageLineWidth, 22}},
     10,
     {0, 0, 255}},
    {{"lblFooter",
      QT_TRANSLATE_NOOP("BrowserWindow", "Panda Antirirus надежно защитит от угрозы со стороны компьютерных вирусов."),
      {kPageMargin, kPage.height() - 70, kPageLineWidth, 50}},
     10,
     {0, 0, 0}},
};

constexpr PageText kNotFoundLine{{"lblNotFound",
                                  QT_TRANSLATE_NOOP("BrowserWindow",
                                                    "Невозможно отобразить страницу. Сервер не найден."),
                                  {24, 40, kPage.width() - 48, 80}},
                                 16,
                                 {0, 0, 0}};

// The order is tied to the switch in openAddress(), which goes by combo box index: 0 is the jokes
// page, 1 the antivirus page, and 2 and 3 both fall to the "not found" page. The texts must stay
// Latin-1, as they are read through QLatin1String.
const char* const kAddresses[] = {
    "http://www.anekdoty-dnya.ru/",
    "http://www.pandasecurity.com/russia/",
    "http://www.xakep-underground.net/",
    "http://www.novosti-mira.ru/",
};

const char kJokes[] =
    QT_TRANSLATE_NOOP("BrowserWindow",
                      "АНЕКДОТ ДНЯ\n\n"
                      "Программист ставит на ночь у кровати два стакана: один с водой — на случай, если "
                      "захочется пить, другой пустой — на случай, если не захочется.\n\n"
                      "— Папа, почему солнце встаёт на востоке, а садится на западе?\n"
                      "— Работает? Вот и не трогай!\n\n"
                      "— Как называется программа, которая заработала с первого раза?\n"
                      "— Подозрительная.\n\n"
                      "Жена спрашивает системного администратора:\n"
                      "— Как прошёл день?\n"
                      "— Отлично: никто не звонил, значит, всё работает.\n\n"
                      "Кот прошёлся по клавиатуре, и программа наконец-то скомпилировалась. Теперь кот "
                      "ведущий разработчик.\n\n"
                      "— Алло, служба поддержки? У меня компьютер не включается.\n"
                      "— А в розетку он включён?\n"
                      "— Включён, только у нас во всём доме свет отключили.\n"
                      "— Тогда попейте чаю при свечах. Компьютер подождёт.\n\n"
                      "Бабушка впервые села за компьютер:\n"
                      "— Внучек, а где тут у него кнопка «Сделать хорошо»?\n\n"
                      "Хакер — это человек, который уверен, что пароль «12345» придумали специально для "
                      "него.\n\n"
                      "Учитель информатики:\n"
                      "— Петров, сколько будет дважды два?\n"
                      "— Вам быстро или правильно?\n\n"
                      "Оптимист думает, что стакан наполовину полон. Пессимист — что наполовину пуст. "
                      "Программист — что стакан в два раза больше, чем нужно.\n");

QLabel* addText(QFrame* page, const PageText& line)
{
    // The pages are texts, not markup.
    auto* label = new QLabel(page);
    label->setTextFormat(Qt::PlainText);
    place(*label, line.where, BrowserWindow::staticMetaObject.className());
    label->setFont(sansFont(line.pointSize, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setColour(label, QPalette::WindowText, line.colour);
    return label;
}

}  // namespace

BrowserWindow::BrowserWindow(GameContext& context, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_cboAddress(new QComboBox(this)),
      m_cmdOpen(new LightButton(this)),
      m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("frmIE"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Inernet Explorer"));
    // No control closes the browser and Escape does not either; screen readers read the
    // way out with the window.
    setAccessibleDescription(tr("Закрыть браузер: Alt+F4."));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(192, 192, 192));

    buildAddressBar();
    buildAnekdot();
    buildPanda();
    buildNotFound();

    m_timProgress = addTimer("timProgress", 1, &BrowserWindow::timProgressTick);
    m_timBoom = addTimer("timBoom", 30000, &BrowserWindow::timBoomTick);
    m_timBoom->start();

    // The load steps.
    m_cboAddress->setCurrentIndex(0);
    m_cmdOpen->setRuning(true);
    if (!m_context.state->softOwned(SoftItem::Antivirus)) {
        m_searchLine->hide();
        m_lblAntirvirus->hide();
    }
}

void BrowserWindow::buildAddressBar()
{
    auto* strip = new QLabel(QStringLiteral("Internet Explorer"), this);
    place(*strip, kTopControls[Heading], staticMetaObject.className());
    strip->setIndent(10);
    strip->setAutoFillBackground(true);
    setColour(strip, QPalette::Window, Qt::white);
    setColour(strip, QPalette::WindowText, QColor(0, 0, 128));
    strip->setFont(sansFont(14, true));

    place(*m_cboAddress, kTopControls[Address], staticMetaObject.className());
    m_cboAddress->setEditable(false);
    for (const char* address : kAddresses)
        m_cboAddress->addItem(QLatin1String(address));
    // On Linux Qt names a drop-down list by the entry it shows, and Orca 43 reads a list
    // that has the focus by the label it is the buddy of instead, without the entry: the
    // label says both. It is not on screen: the window shows none.
    auto* addressLabel = new QLabel(this);
    addressLabel->setObjectName(QStringLiteral("lblAddress"));
    addressLabel->setTextFormat(Qt::PlainText);
    addressLabel->setBuddy(m_cboAddress);
    addressLabel->hide();
    const auto tellEntry = [addressLabel](const QString& entry) { addressLabel->setText(tr("Адрес: %1").arg(entry)); };
    tellEntry(m_cboAddress->currentText());
    connect(m_cboAddress, &QComboBox::currentTextChanged, addressLabel, tellEntry);

    place(*m_cmdOpen, kTopControls[Open], staticMetaObject.className());
    connect(m_cmdOpen, &StyledButton::Click, this, &BrowserWindow::openAddress);
}

// Makes a hidden page filling kPage. The name must begin with "frm" and the page must be a direct
// child of the window, because openAddress() finds the pages to hide by just these two things.
QFrame* BrowserWindow::addPage(const char* name, const QColor& background)
{
    auto* page = new QFrame(this);
    page->setObjectName(QLatin1String(name));
    page->setFrameShape(QFrame::Box);
    page->setGeometry(kPage);
    page->setAutoFillBackground(true);
    setColour(page, QPalette::Window, background);
    page->hide();
    return page;
}

void BrowserWindow::buildAnekdot()
{
    m_frmAnekdot = addPage("frmAnekdot", kPaleOrange);
    auto* text = new QPlainTextEdit(tr(kJokes), m_frmAnekdot);
    place(*text, kJokesBox, staticMetaObject.className());
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColour(text, QPalette::Base, kPaleOrange);
    text->setFont(sansFont(10, false));
}

void BrowserWindow::buildPanda()
{
    m_frmPanda = addPage("frmPanda", kPaleOrange);
    QLabel* lines[std::size(kPandaLines)] = {};
    for (std::size_t i = 0; i < std::size(kPandaLines); ++i)
        lines[i] = addText(m_frmPanda, kPandaLines[i]);
    lines[PandaName]->setText(QStringLiteral("Panda Security"));
    m_searchLine = lines[Search];
    m_lblAntirvirus = lines[Antivirus];
    QFont underlined = m_lblAntirvirus->font();
    underlined.setUnderline(true);
    m_lblAntirvirus->setFont(underlined);
    m_lblAntirvirus->setCursor(Qt::PointingHandCursor);
    connect(new LabelClick(m_lblAntirvirus), &LabelClick::clicked, this, &BrowserWindow::installAntivirusUpdate);
}

void BrowserWindow::buildNotFound()
{
    m_frmNotFound = addPage("frmNotFound", Qt::white);
    addText(m_frmNotFound, kNotFoundLine);
    m_frmNotFound->show();
}

// The timer is made even when it is not connected, since the ticks test isActive() and must find a
// real timer when they are called by hand.
QTimer* BrowserWindow::addTimer(const char* name, int intervalMs, void (BrowserWindow::*tick)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    if (m_context.runTimers)
        connect(timer, &QTimer::timeout, this, tick);
    return timer;
}

// exec() runs an event loop of its own, so running timers keep firing while the message is up.
// Callers must expect the window to have changed when this returns.
void BrowserWindow::Msg(const QString& MessageText)
{
    auto* message = new MessageWindow(MessageText);
    message->exec();
}

// QDialog turns Escape into reject(), so an empty body makes the key do nothing. The close box and
// crash() arrive through closeEvent() instead.
void BrowserWindow::reject() {}

void BrowserWindow::closeEvent(QCloseEvent* event)
{
    // reject() is kept from closing the browser, so the modal display ends here.
    done(QDialog::Rejected);
    event->accept();
    // A dialog run by exec() is deleted only after its loop returns, so handlers still on the
    // stack find the object alive but closed. This flag is what tells them.
    m_closed = true;
}

void BrowserWindow::changeEvent(QEvent* event)
{
    // The browser comes back when its wait window closes; Orca reads the window and its
    // focus then, which would cut short a notice said before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_pageLoaded.isEmpty())
        QMetaObject::invokeMethod(this, &BrowserWindow::sayPageLoaded, Qt::QueuedConnection);
    QDialog::changeEvent(event);
}

void BrowserWindow::sayPageLoaded()
{
    if (m_pageLoaded.isEmpty() || !isActiveWindow())
        return;
    m_announcer->announce(std::exchange(m_pageLoaded, QString()));
}

bool BrowserWindow::closedMeanwhile(const QPointer<BrowserWindow>& window)
{
    // One read of the guard: a QPointer reads its count afresh at each use, null by the second for all g++ knows.
    const BrowserWindow* const open = window.data();
    return !open || open->m_closed;
}

void BrowserWindow::openAddress()
{
    // The open button lets pending events run before its click arrives; a crash among
    // them closes the window, and no page loads over the game window then.
    if (m_closed)
        return;
    const auto controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->objectName().startsWith(QLatin1String("frm")))
            control->hide();
    }
    // The new wait window's bar starts at the left edge of its track.
    m_wait = new ProgressWindow(this);
    m_timProgress->start();
    ++m_loads;
    m_wait->exec();
    --m_loads;

    QString title;
    switch (m_cboAddress->currentIndex()) {
    case 0:
        m_frmAnekdot->show();
        title = tr("Анекдот дня");
        break;
    case 1:
        m_frmPanda->show();
        title = QStringLiteral("Panda Security");
        break;
    default:
        m_frmNotFound->show();
        title = tr("Невозможно отобразить страницу. Сервер не найден.");
        break;
    }
    m_pageLoaded = tr("Страница загружена: %1").arg(title);
    QMetaObject::invokeMethod(this, &BrowserWindow::sayPageLoaded, Qt::QueuedConnection);
    if (m_crashPending && m_loads == 0) {
        m_crashPending = false;
        crash();
    }
}

void BrowserWindow::timProgressTick()
{
    if (!m_timProgress->isActive())
        return;
    m_timProgress->stop();
    // Another opening during the loop brings a wait window of its own into m_wait.
    const QPointer<ProgressWindow> wait = m_wait;
    if (!wait)
        return;
    wait->showOwnText(tr("Идет загрузка страницы..."));
    if (wait->growBar(*m_context.ticks, Connection::hasLan(*m_context.state) ? kFastStepTwips : kSlowStepTwips))
        wait->close();
    if (m_wait == wait)
        m_wait = nullptr;
}

void BrowserWindow::timBoomTick()
{
    // The crash stops the timer: its message stays up for as long as the player likes,
    // and one crash is one message.
    if (!m_timBoom->isActive())
        return;
    if (Money::drawWhole(*m_context.random, 4) != kCrash)
        return;
    // The timer is left running here, and further hits during the same load only set the flag
    // again, so however many there are, one crash follows.
    if (m_loads > 0) {
        m_crashPending = true;
        return;
    }
    crash();
}

void BrowserWindow::crash()
{
    m_timBoom->stop();
    Msg(tr("IE - программа завершила недопустимую операцию и будет закрыта."));
    close();
}

void BrowserWindow::installAntivirusUpdate()
{
    const QPointer<BrowserWindow> alive(this);
    PumpEvents();
    if (closedMeanwhile(alive))
        return;
    m_lblAntirvirus->hide();
    repaint();
    PumpEvents();
    if (closedMeanwhile(alive))
        return;
    Msg(tr("Обновление успешно установлено."));
}
