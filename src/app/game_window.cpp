#include "app/game_window.h"

#include "app/award_picture.h"
#include "app/main_menu_panel.h"
#include "controls/announcer.h"
#include "controls/button.h"
#include "controls/centre_on_screen.h"
#include "controls/colours.h"
#include "controls/fonts.h"
#include "controls/placement.h"
#include "controls/plain_frame_accessible.h"
#include "controls/plain_tool_tip.h"
#include "controls/program_key.h"
#include "controls/value_label_accessible.h"
#include "desktop/desktop_panel.h"
#include "economy/bank_panel.h"
#include "economy/ladder.h"
#include "economy/lessons_panel.h"
#include "economy/shop_panel.h"
#include "missions/hack_panel.h"
#include "saves/game_lock.h"
#include "saves/game_session.h"
#include "saves/save_result.h"
#include "shell/dialog_tag.h"
#include "shell/game_folder.h"
#include "shell/journal.h"
#include "shell/journal_window.h"
#include "shell/message_window.h"
#include "shell/stored_text.h"
#include "world/guess_panel.h"
#include "world/pause.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <iterator>

namespace {

// The status frame Shape1, and the colours of its texts.
constexpr QRect kShape1(6, 10, 599, 97);
constexpr QColor kCaptionColour(192, 255, 192);
constexpr QColor kValueColour(128, 255, 128);
constexpr int kInnerWidth = 613;
constexpr int kInnerHeight = 434;
// Panels end this far above the bottom of the inner area.
constexpr int kPanelBottomGap = 5;

// The status area, left to right in its two rows: each caption, then the value it names
// (a caption with no value beside it names the award pictures).
constexpr int kFirstRow = 14;
constexpr int kSecondRow = 34;
constexpr int kTextHeight = 16;
constexpr Placement kStatusTexts[] = {
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Имя:"), {14, kFirstRow, 28, kTextHeight}},
    {"lName", nullptr, {42, kFirstRow, 96, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Работа:"), {144, kFirstRow, 44, kTextHeight}},
    {"lblWork", nullptr, {188, kFirstRow, 130, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Настроение:"), {322, kFirstRow, 70, kTextHeight}},
    {"lblPlus", nullptr, {392, kFirstRow, 86, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Награды и грамоты:"), {484, kFirstRow, 116, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Уровень:"), {14, kSecondRow, 50, kTextHeight}},
    {"lblLevel", nullptr, {64, kSecondRow, 116, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Денег в кармане:"), {186, kSecondRow, 96, kTextHeight}},
    {"lblMoney", nullptr, {282, kSecondRow, 74, kTextHeight}},
    {nullptr, QT_TRANSLATE_NOOP("GameWindow", "Сегодня:"), {362, kSecondRow, 50, kTextHeight}},
    {"lblDateTime", nullptr, {412, kSecondRow, 70, kTextHeight}},
};

// The award pictures under their caption; each one's caption is its tooltip.
constexpr int kAwardTop = 29;
constexpr Placement kAwards[] = {
    {"NagradaComp",
     QT_TRANSLATE_NOOP("GameWindow", "Лучший комп"),
     {510, kAwardTop, AwardPicture::kSide, AwardPicture::kSide}},
    {"NagradaSoft",
     QT_TRANSLATE_NOOP("GameWindow", "Лучшие проги"),
     {546, kAwardTop, AwardPicture::kSide, AwardPicture::kSide}},
};

// Two rows of navigation buttons inside the status frame: three above, four below.
constexpr int kUpperTop = 56;
constexpr int kLowerTop = 81;
constexpr int kUpperWidth = 186;
constexpr int kLowerWidth = 137;
constexpr int kNavigationHeight = 22;
enum Navigation { ToBank, ToShop, ToDesktop, ToLessons, ToPlus, ToHack, ToMainMenu };
constexpr Placement kNavigation[] = {
    {"cmdBank", QT_TRANSLATE_NOOP("GameWindow", "В банк"), {14, kUpperTop, kUpperWidth, kNavigationHeight}},
    {"cmdSoft",
     QT_TRANSLATE_NOOP("GameWindow", "В магазин софта и железа"),
     {213, kUpperTop, kUpperWidth, kNavigationHeight}},
    {"cmdDesktop", QT_TRANSLATE_NOOP("GameWindow", "Рабочий стол"), {412, kUpperTop, kUpperWidth, kNavigationHeight}},
    {"cmdLesson", QT_TRANSLATE_NOOP("GameWindow", "Обучиться"), {14, kLowerTop, kLowerWidth, kNavigationHeight}},
    {"cmdPlus", QT_TRANSLATE_NOOP("GameWindow", "Развлечения"), {163, kLowerTop, kLowerWidth, kNavigationHeight}},
    {"cmdHack", QT_TRANSLATE_NOOP("GameWindow", "Хакинг"), {312, kLowerTop, kLowerWidth, kNavigationHeight}},
    {"cmdMainMenu",
     QT_TRANSLATE_NOOP("GameWindow", "Главное меню KERNOVA"),
     {461, kLowerTop, kLowerWidth, kNavigationHeight}},
};

}  // namespace

GameWindow::GameWindow(GameContext& context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context)
{
    setObjectName(QStringLiteral("frmGame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("KERNOVA"));
    setFixedSize(kInnerWidth, kInnerHeight);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::black);
    setFont(windowFont());
    // Every plain frame of the game is in this window or in one it opens.
    PlainFrameAccessible::install();

    state().resetTexts();
    m_session = new GameSession(state(), *m_context.random, this);
    connect(m_session, &GameSession::message, this, &GameWindow::Msg);
    m_announcer = new Announcer(this);
    m_journal = new Journal(state(), this);
    // Ctrl+J, which no typing uses, also over the console and its dialogs.
    new ProgramKey(QKeySequence(Qt::CTRL | Qt::Key_J), this, [this] { openJournal(); });
    buildStatusArea();
    buildPanels();
    addStatusKeys();
    PlayerState* player = m_context.state;
    connect(player, &PlayerState::nameChanged, this, &GameWindow::showName);
    connect(player, &PlayerState::moneyChanged, this, &GameWindow::showMoney);
    connect(player, &PlayerState::moneyTipChanged, this, &GameWindow::showMoneyTip);
    connect(player, &PlayerState::levelChanged, this, &GameWindow::showLevel);
    connect(player, &PlayerState::jobChanged, this, &GameWindow::showJob);
    connect(player, &PlayerState::moodChanged, this, &GameWindow::showMood);
    connect(player, &PlayerState::dateChanged, this, &GameWindow::showDate);
    connect(player, &PlayerState::awardsChanged, this, &GameWindow::showAwards);
    // What the session tells is heard; the labels show it already.
    connect(m_session, &GameSession::moneyChanged, this, [this] { announceValue(m_lblMoney); });
    connect(m_session, &GameSession::levelChanged, this, [this] { announceValue(m_lblLevel); });
    connect(m_session, &GameSession::jobChanged, this, [this] { announceValue(m_lblWork); });
    connect(m_session, &GameSession::moodChanged, this, [this] { announceValue(m_lblPlus); });
    showName();
    showMoney();
    showMoneyTip();
    showLevel();
    showJob();
    showMood();
    showDate();
    showAwards();
    qApp->installEventFilter(this);
    loadStep();
    if (m_context.runTimers) {
        addTimer("timTime", 500, &GameWindow::timTimeTick);
        addTimer("timNagrada", 150, &GameWindow::timNagradaTick);
        addTimer("timVir", 60000, &GameWindow::timVirTick);
    }
}

GameWindow::~GameWindow()
{
    // Taken off before the members go, since eventFilter uses m_cheat and the state.
    qApp->removeEventFilter(this);
}

QLabel* GameWindow::addCaption(const Placement& where)
{
    auto* label = new QLabel(this);
    place(*label, where, staticMetaObject.className());
    setColour(label, QPalette::WindowText, kCaptionColour);
    return label;
}

QLabel* GameWindow::addValue(const Placement& where)
{
    auto* label = new QLabel(this);
    // The values are texts of the player (the game's name) and of the save file.
    label->setTextFormat(Qt::PlainText);
    PlainToolTip::install(label);
    place(*label, where, staticMetaObject.className());
    setColour(label, QPalette::WindowText, kValueColour);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void GameWindow::buildStatusArea()
{
    QLabel** const values[] = {&m_lName, &m_lblWork, &m_lblPlus, &m_lblLevel, &m_lblMoney, &m_lblDateTime};
    std::size_t next = 0;
    QLabel* caption = nullptr;
    for (const Placement& row : kStatusTexts) {
        if (row.objectName == nullptr) {
            caption = addCaption(row);
            continue;
        }
        QLabel* value = addValue(row);
        ValueLabelAccessible::describe(value, caption);
        *values[next++] = value;
    }

    m_computerAward = new AwardPicture(AwardPicture::Kind::Computer, this);
    m_programsAward = new AwardPicture(AwardPicture::Kind::Programs, this);
    QLabel* const awards[] = {m_computerAward, m_programsAward};
    for (std::size_t i = 0; i < std::size(awards); ++i) {
        awards[i]->setObjectName(QLatin1String(kAwards[i].objectName));
        awards[i]->setToolTip(tr(kAwards[i].caption));
        awards[i]->setGeometry(kAwards[i].geometry);
    }
}

Button* GameWindow::addNavigation(const Placement& where, Panel* panel)
{
    auto* button = new Button(this);
    place(*button, where, staticMetaObject.className());
    if (panel)
        connect(button, &StyledButton::Click, this, [this, panel] { navigate(panel); });
    return button;
}

void GameWindow::buildPanels()
{
    auto* bank = new BankPanel(*this);
    auto* shop = new ShopPanel(*this);
    auto* desktop = new DesktopPanel(*this);
    auto* lessons = new LessonsPanel(*this);
    auto* plus = new GuessPanel(*this);
    auto* hack = new HackPanel(*this);
    auto* mainMenu = new MainMenuPanel(*this);
    m_panels = {bank, shop, desktop, lessons, plus, hack, mainMenu};

    // The hack button opens its panel its own way.
    Panel* const targets[] = {bank, shop, desktop, lessons, plus, nullptr, mainMenu};
    Button* buttons[std::size(targets)] = {};
    for (std::size_t i = 0; i < std::size(targets); ++i)
        buttons[i] = addNavigation(kNavigation[i], targets[i]);
    buttons[ToShop]->setToolTip(tr("Большой выбор железа и софта за сравниетельно небольшие цены"));
    connect(buttons[ToHack], &StyledButton::Click, this, &GameWindow::navigateToHack);
    connect(mainMenu, &MainMenuPanel::saveClicked, this, &GameWindow::saveGame);
    connect(mainMenu, &MainMenuPanel::pauseClicked, this, [this](StyledButton* cmdPause) {
        Pause::togglePause(*cmdPause, *this, kShape1);
        // Orca 43 cannot speak the focused button's new name as Qt 6.4 sends it.
        announce(cmdPause->Caption());
    });
    connect(mainMenu, &MainMenuPanel::exitClicked, this, &GameWindow::leaveGame);
    connect(mainMenu, &MainMenuPanel::deleteClicked, this, &GameWindow::deleteGame);
    mainMenu->show();
}

// Alt and a digit read one status value aloud, in the order the status area shows them
// and the bank's balance last, while the focus stays where the player is.
void GameWindow::addStatusKeys()
{
    const QList<QLabel*> labels{
        m_lName, m_lblWork, m_lblPlus, m_lblLevel, m_lblMoney, m_lblDateTime, m_panels.bank->balance()};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel* label = labels[i];
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), this);
        connect(key, &QShortcut::activated, this,
                [this, label] { m_announcer->announce(ValueLabelAccessible::name(label)); });
    }
}

void GameWindow::loadStep()
{
    // The search covers the whole tree below the window, so it also reaches buttons inside panels.
    // A button made after this call would miss the setting.
    const auto buttons = findChildren<StyledButton*>();
    for (StyledButton* button : buttons)
        button->setRuning(true);
    // QRect::bottom() is the last row inside the frame, hence the 1; the 6 is the gap below it.
    // Here bottom is 106, so the panels start at 113 and are 434 - 5 - 113 = 316 high.
    const int top = kShape1.bottom() + 1 + 6;
    const QRect area(kShape1.left(), top, kShape1.width(), kInnerHeight - kPanelBottomGap - top);
    for (Panel* panel : panelList())
        panel->setGeometry(area);
}

// loadStep and panel() work from this list, so a new panel has to be added here to get its
// geometry and be found by name.
QList<Panel*> GameWindow::panelList() const
{
    return {m_panels.bank, m_panels.shop, m_panels.desktop, m_panels.lessons,
            m_panels.plus, m_panels.hack, m_panels.mainMenu};
}

void GameWindow::HideAllFrm()
{
    for (Panel* panel : panelList())
        panel->hide();
}

void GameWindow::navigate(Panel* panel)
{
    if (panel->isVisible())
        return;
    HideAllFrm();
    panel->show();
    // The focus stays on the button, so nothing else tells a screen reader's user that
    // the panel below changed.
    announce(panel->announcement());
}

void GameWindow::navigateToHack()
{
    HackPanel* hack = m_panels.hack;
    if (hack->isVisible())
        return;
    if (const Ladder::ContractRefusal refusal = Ladder::contractRefusal(state());
        refusal.kind != Ladder::ContractRefusal::Kind::None) {
        Msg(refusal.message);
        return;
    }
    HideAllFrm();
    hack->show();
    announce(hack->announcement());
    hack->GetHack();
}

void GameWindow::openJournal()
{
    if (!m_journalWindow)
        m_journalWindow = new JournalWindow(*m_journal, this);
    m_journalWindow->showOverModal();
}

// Returns at once, without waiting for the player to dismiss the message, so callers carry on and
// the timers keep ticking behind it.
void GameWindow::Msg(const QString& MessageText)
{
    auto* message = new MessageWindow(MessageText, this);
    message->showNonBlocking();
}

void GameWindow::OpenGame(const QString& path)
{
    centreOnScreen(this);
    show();
    m_session->open(path);
    m_opened = true;
}

void GameWindow::holdLock(std::shared_ptr<GameLock> lock)
{
    m_session->holdLock(std::move(lock));
}

void GameWindow::saveGame()
{
    const SaveResult result = m_session->save();
    Msg(result.isWritten() ? tr("Игра успешно сохранена.") : result.failure());
    if (result.isWritten() && m_context.noteFolder && isFirstNoteIn(m_context.folder))
        Msg(tr("Папка программы закрыта для записи, поэтому игры сохраняются в папке\n%1")
                .arg(QDir::toNativeSeparators(m_context.folder)));
}

void GameWindow::deleteGame()
{
    // The game leaves whether or not the file went: the start window's fresh list shows a save that stayed.
    static_cast<void>(m_session->deleteSave());
    leaveGame();
}

void GameWindow::showName()
{
    m_lName->setText(state().name());
    m_lName->setToolTip(state().name());
}

void GameWindow::showMoney()
{
    showValue(m_lblMoney, state().money());
}

void GameWindow::showMoneyTip()
{
    m_lblMoney->setToolTip(state().moneyTip());
}

void GameWindow::showLevel()
{
    showValue(m_lblLevel, shownText(state().level()));
}

void GameWindow::showJob()
{
    showValue(m_lblWork, shownText(state().job()));
}

void GameWindow::showMood()
{
    showValue(m_lblPlus, shownText(state().mood()));
}

void GameWindow::showValue(QLabel* label, const QString& text)
{
    // The text is set only when it changed: each new text is a change of the label's
    // accessible name on the bus.
    if (label->text() != text)
        label->setText(text);
}

void GameWindow::showDate()
{
    // The day changes every 48 seconds; the player asks for it with its key.
    if (m_lblDateTime->text() != state().dateShown())
        m_lblDateTime->setText(state().dateShown());
}

void GameWindow::showAwards()
{
    m_computerAward->setVisible(state().compAward());
    m_programsAward->setVisible(state().softAward());
}

void GameWindow::announce(const QString& text)
{
    // The opening of a game puts its values in place; that is no change to tell.
    if (!m_opened || text.isEmpty())
        return;
    for (const auto& pending : std::as_const(m_pending)) {
        if (pending.second == text)
            return;
    }
    m_pending.append({nullptr, text});
    // Orca drops notices that arrive with more than 50 events queued behind them, as
    // re-enabling a panel of buttons queues; said after the moment's events, the notice
    // comes last. What changed at once is said at once, so that one notice does not cut
    // the other short.
    if (m_pending.size() == 1)
        QMetaObject::invokeMethod(this, &GameWindow::sayPending, Qt::QueuedConnection);
}

void GameWindow::announceValue(const QLabel* label)
{
    // The panels show their own values too (the bank's balance), also as a game opens.
    if (!m_opened)
        return;
    // Ten days' wages at once (the money word) are one change of the money. The label is
    // read when it is said: the change may be told before the label shows it.
    for (const auto& pending : std::as_const(m_pending)) {
        if (pending.first == label)
            return;
    }
    m_pending.append({label, QString()});
    if (m_pending.size() == 1)
        QMetaObject::invokeMethod(this, &GameWindow::sayPending, Qt::QueuedConnection);
}

void GameWindow::sayPending()
{
    // A panel that a wait disabled comes back with the burst, which the arming of the
    // wait's message may come before: the notice waits for the panel.
    const QList<Panel*> panels = panelList();
    m_sayWhenEnabled = std::any_of(panels.cbegin(), panels.cend(),
                                   [](const Panel* panel) { return panel->isVisible() && !panel->isEnabled(); });
    if (m_sayWhenEnabled || m_pending.isEmpty())
        return;
    QString text;
    for (const auto& pending : std::as_const(m_pending)) {
        const QString part = pending.first ? ValueLabelAccessible::name(pending.first) : pending.second;
        if (!text.isEmpty()) {
            const QChar last = text.back();
            text += (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?'))
                        ? QStringLiteral(" ")
                        : QStringLiteral(". ");
        }
        text += part;
    }
    m_pending.clear();
    m_announcer->announce(text);
}

QTimer* GameWindow::addTimer(const char* name, int intervalMs, void (GameWindow::*tick)())
{
    // The timer is a direct child of the window, which is how unload finds it to stop it.
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, tick);
    timer->start();
    return timer;
}

void GameWindow::timTimeTick()
{
    m_session->clockTick();
}

void GameWindow::timNagradaTick()
{
    m_session->awardsTick();
    m_panels.desktop->showStartButtons();
}

void GameWindow::timVirTick()
{
    m_session->virusTick();
}

// The signal goes first, so the new start window is shown before this one closes. In the other
// order the program could be left without a window for a moment, and by default Qt quits when its
// last window closes. Nothing is saved here; progress since the last save is dropped.
void GameWindow::leaveGame()
{
    emit gameLeft();
    unload();
}

void GameWindow::unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_session->releaseLock();
    const auto timers = findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    for (QTimer* timer : timers)
        timer->stop();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != this && DialogTag::isMarked(window))
            DialogTag::closeByProgram(window);
    }
    close();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // There is no close box: the game is left through the main menu only.
    if (!m_unloading) {
        // Requests from the window system, such as Alt+F4, end here until unload has begun.
        event->ignore();
        return;
    }
    event->accept();
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(kShape1, QColor(112, 112, 112));
    QPen dotted(QColor(128, 255, 128));
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    // With a thin pen drawRect covers one pixel more than the rectangle's width and height, so it
    // is shrunk by one to keep the dotted line on the frame's own edge, columns 6 to 604.
    painter.drawRect(kShape1.adjusted(0, 0, -1, -1));
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && m_sayWhenEnabled && qobject_cast<Panel*>(watched)
        && static_cast<QWidget*>(watched)->isEnabled())
        QMetaObject::invokeMethod(this, &GameWindow::sayPending, Qt::QueuedConnection);
    // The window sees every character typed into it or its controls before they do,
    // and lets it through.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    // A key a control ignores travels on to its parents, and the filter sees it at each
    // of them; it is counted once, where it arrived first. Qt sends the window's keys to
    // the control it keeps as the window's focus, or to the window itself when there is
    // none, also at times when the application's focus widget is unset.
    QWidget* focus = focusWidget();
    if (watched != (focus ? focus : this))
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    for (const QChar c : text)
        m_session->typed(c);
    return false;
}
