#include "missions/hack_panel.h"

#include "controls/announcer.h"
#include "controls/button.h"
#include "controls/pump_events.h"
#include "missions/console_window.h"
#include "missions/mission_loader.h"
#include "shell/game_host.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

HackPanel::HackPanel(GameHost& game)
    : Panel(QStringLiteral("frmHack"), tr("Хакинг"), game),
      m_txtHackContract(new QPlainTextEdit),
      m_cmdHackContract(new Button),
      m_announcer(new Announcer(this))
{
    auto* frame = new QFrame(box());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    auto* inBox = new QVBoxLayout(box());
    inBox->setContentsMargins(10, 8, 10, 10);
    inBox->addWidget(frame);

    m_txtHackContract->setObjectName(QStringLiteral("txtHackContract"));
    m_txtHackContract->setReadOnly(true);
    m_txtHackContract->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtHackContract->setAccessibleName(tr("Контракт"));

    m_cmdHackContract->setObjectName(QStringLiteral("cmdHackContract"));
    m_cmdHackContract->setCaption(tr("Заключить контракт"));
    m_cmdHackContract->setFixedHeight(28);
    connect(m_cmdHackContract, &StyledButton::Click, this, &HackPanel::openConsole);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(6, 6, 6, 6);
    inFrame->setSpacing(6);
    inFrame->addWidget(m_txtHackContract);
    inFrame->addWidget(m_cmdHackContract);
}

void HackPanel::GetHack()
{
    GameContext& context = game().context();
    const HackLoad load = loadNextMission(context.state->lastMission(), context.folder, *context.random,
                                          *context.mission, PumpEvents);
    // The text is shown before the allDone test, so the loader's text also appears when no
    // contract is left. In that case the context keeps its previous mission.
    showContract(load.contractText);
    if (load.allDone) {
        disableContract();
        return;
    }
    *context.mission = load.mission;
}

void HackPanel::showContract(const QString& text)
{
    m_txtHackContract->setPlainText(text);
}

// Nothing in this panel turns the button on again.
void HackPanel::disableContract()
{
    m_cmdHackContract->setRuning(false);
}

void HackPanel::openConsole()
{
    // The console deletes itself when it closes.
    auto* console = new ConsoleWindow(game());
    bool ended = false;
    connect(console, &ConsoleWindow::visitEnded, this, [this, &ended] {
        ended = true;
        GetHack();
    });
    const QPointer<HackPanel> alive(this);
    console->exec();
    if (!alive)
        return;
    // Openbox does not always give the focus back to the window under a closed dialog.
    window()->activateWindow();
    // The contract now offered (the next one, the same one again, or the end of the
    // series) is announced by its first line, after the screen reader has read the game
    // window coming back.
    if (ended)
        m_announcer->announceWhenActive(m_txtHackContract->toPlainText().section(QLatin1Char('\n'), 0, 0));
}
