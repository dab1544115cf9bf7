#include "window_renderings.h"

#include "app/game_flow.h"
#include "app/game_language.h"
#include "app/game_window.h"
#include "app/main_menu_panel.h"
#include "app/start_window.h"
#include "controls/hover_poll.h"
#include "controls/light_button.h"
#include "desktop/browser_window.h"
#include "desktop/desktop_panel.h"
#include "economy/bank_panel.h"
#include "economy/lessons_panel.h"
#include "economy/owned_items.h"
#include "economy/shop_panel.h"
#include "missions/console_interpreter.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "missions/hack_panel.h"
#include "missions/input_window.h"
#include "missions/mission_field_texts.h"
#include "shell/message_window.h"
#include "shell/panel.h"
#include "shell/progress_window.h"
#include "world/guess_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>

MissionState WindowRenderings::sampleMission()
{
    MissionState mission;
    mission.CurMission = 101;
    mission.Title = QStringLiteral("Узнать пароль");
    mission.Text = QStringLiteral(
        "Подключитесь к серверу Mail.Server и узнайте пароли для чтения и записи.\r\n"
        "Потом сообщите их заказчику.");
    // The English renderings carry an English sample, the first contract's own title.
    if (appliedLanguage() == Language::English) {
        mission.Title = missionField(mission.Title);
        mission.Text = QStringLiteral(
            "Connect to the Mail.Server server and find out the passwords for reading and "
            "writing.\r\nThen report them to the client.");
    }
    mission.Server = QStringLiteral("Mail.Server");
    mission.PasswordRead = QStringLiteral("mailread42");
    mission.PasswordWrite = QStringLiteral("mailwrite7");
    MissionFile config;
    config.Name = QStringLiteral("Server.cfg");
    config.Content = QStringLiteral("[Server]\\nPort=25\\nHost=mail.server");
    config.VisibleAtStart = 1;
    mission.ServerFiles = {config};
    mission.FileCount = 1;
    return mission;
}

WindowRenderings::WindowRenderings()
{
    // The context holds pointers to this object's own members, so whatever is written through it,
    // such as the mission in renderGame(), lands in those members.
    m_context.folder = m_games.path();
    m_context.state = &m_state;
    m_context.ticks = &m_ticks;
    m_context.random = &m_random;
    m_context.mission = &m_mission;
    m_context.runTimers = false;
    // The mouse is nowhere near the windows unless a rendering puts it on a button.
    HoverPoll::instance().setProbe([] { return nullptr; });

    StartWindow* start = GameFlow::showStart(m_context);
    m_windows << start;
    render(start, QStringLiteral("frmStart"));
    renderGame();
    renderBrowser();
    renderDialogs();
}

WindowRenderings::~WindowRenderings()
{
    HoverPoll::instance().setProbe({});
    // The dialogs belong to the game window and go with it.
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
        // One read of the guard: a QPointer reads its count afresh at each use, null by the second for all g++ knows.
        if (QWidget* const open = window.data(); open && !open->parentWidget())
            delete open;
    }
}

// Gives the first rendering of that name, or a default-constructed one when there is none.
WindowRenderings::Rendering WindowRenderings::find(const QString& name) const
{
    for (const Rendering& rendering : m_renderings) {
        if (rendering.name == name)
            return rendering;
    }
    return {};
}

void WindowRenderings::render(QWidget* window, const QString& name)
{
    // Lets the buttons take on the hover state that the current probe reports before the picture
    // is taken.
    HoverPoll::instance().poll();
    // Text boxes place their scroll bars once pending layout events have run.
    QCoreApplication::processEvents();
    m_renderings.append({name, window->grab().toImage(), window});
}

void WindowRenderings::renderHovered(QWidget* window, QWidget* under, const QString& name)
{
    // The probe captures a plain pointer, so it is replaced as soon as the picture is taken, and
    // the extra poll() lets the button drop its highlight before the next rendering.
    HoverPoll::instance().setProbe([under] { return under; });
    render(window, name);
    HoverPoll::instance().setProbe([] { return nullptr; });
    HoverPoll::instance().poll();
}

void WindowRenderings::renderGame()
{
    GameWindow* game = GameFlow::openGame(m_context, QDir(m_games.path()).filePath(QStringLiteral("Mazafaka.kns")));
    m_game = game;
    m_windows << game;
    *m_context.mission = sampleMission();
    const GameWindow::Panels& panels = game->panels();
    panels.hack->showContract(m_context.mission->Title.toUpper() + QStringLiteral("\r\n\r\n")
                              + m_context.mission->Text);
    // Each picture is named after its panel, for example frmGame-frmDesktop.
    const QList<Panel*> shown = {panels.mainMenu, panels.bank, panels.shop, panels.desktop,
                                 panels.lessons,  panels.plus, panels.hack};
    for (Panel* panel : shown) {
        // Hides the panel of the previous round, so that each picture holds a single panel.
        game->HideAllFrm();
        panel->show();
        render(game, QStringLiteral("frmGame-") + panel->objectName());
    }

    // The desktop with both start slots: the browser and the mail program over the modem.
    for (const int soft : {SoftItem::InternetExplorer, SoftItem::Dialer, SoftItem::OutlookExpress, SoftItem::Antivirus})
        m_state.setSoftOwned(soft, true);
    // Set only after the loop above, so its desktop picture is taken without these items. The tick
    // that follows makes the window take up the new possessions.
    m_state.setCompOwned(CompItem::Modem, true);
    game->timNagradaTick();
    game->HideAllFrm();
    panels.desktop->show();
    render(game, QStringLiteral("frmGame-frmDesktop-slots"));

    // The main menu with the mouse on the shop's navigation button.
    game->HideAllFrm();
    panels.mainMenu->show();
    renderHovered(game, game->findChild<QWidget*>(QStringLiteral("cmdSoft")), QStringLiteral("frmGame-hover"));
}

void WindowRenderings::renderBrowser()
{
    // The browser's own progress timer runs each load; its crash timer is too slow to
    // fire here.
    m_browserContext = m_context;
    // Changed in a copy, so that m_context keeps its timers off for the other windows. The copy
    // still points to the same state and mission, and as a member it outlives the browser.
    m_browserContext.runTimers = true;
    auto* browser = new BrowserWindow(m_browserContext, m_game);
    m_windows << browser;
    browser->show();
    render(browser, QStringLiteral("frmIE-frmNotFound"));
    auto* open = browser->findChild<LightButton*>(QStringLiteral("cmdOpen"));
    renderHovered(browser, open, QStringLiteral("frmIE-hover"));
    // The position in this list is also the entry chosen in the address box. The suffix on the
    // last name keeps it apart from frmIE-frmNotFound above; with equal names find() would return
    // only the first.
    const QStringList pages = {"frmAnekdot", "frmPanda", "frmNotFound-hackers"};
    for (int entry = 0; entry < pages.size(); ++entry) {
        browser->findChild<QComboBox*>(QStringLiteral("cboAddress"))->setCurrentIndex(entry);
        open->press();
        render(browser, QStringLiteral("frmIE-") + pages.at(entry));
    }
    // The browser stays for its controls to be looked at, without crashing meanwhile.
    browser->findChild<QTimer*>(QStringLiteral("timBoom"))->stop();
    browser->hide();
}

void WindowRenderings::renderDialogs()
{
    // A message long enough to need three lines.
    auto* message = new MessageWindow(
        QCoreApplication::translate("Viruses",
                                    "Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.")
            .arg(13),
        m_game);
    m_windows << message;
    message->show();
    render(message, QStringLiteral("frmMsg"));

    auto* progress = new ProgressWindow(m_game);
    m_windows << progress;
    progress->show();
    progress->setBarTwips(1201);
    render(progress, QStringLiteral("frmProgress"));

    auto* console = new ConsoleWindow(*m_game);
    m_windows << console;
    for (const QString& line :
         {QStringLiteral("dir"), QCoreApplication::translate("Console", "Сначала соединитесь с сервером"),
          QStringLiteral("connect mail.server"), QCoreApplication::translate("Console", "Соединение установлено"),
          QStringLiteral("Mail.Server>> HELLO")})
        console->Log(line);
    console->show();
    render(console, QStringLiteral("frmConsole"));

    auto* input = new InputWindow(console);
    m_windows << input;
    // A question long enough to need two lines.
    input->setPrompt(
        missionField(QStringLiteral("С какого времени начинают дежурить охранники в среду (например, \"05:15\")?")));
    input->show();
    render(input, QStringLiteral("frmInput"));

    auto* edit = new EditWindow(*m_context.mission, *m_context.ticks, console);
    m_windows << edit;
    edit->setWindowTitle(QStringLiteral("server.cfg"));
    edit->setFile(ConsoleInterpreter::toEditorText(m_context.mission->ServerFiles.at(0).Content), 0);
    edit->show();
    render(edit, QStringLiteral("frmEdit1File"));
}
