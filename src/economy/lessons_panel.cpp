/*
 * Builds the column of training buttons and carries a click through to a hire. The button's
 * caption and the player's state go to Jobs::train, which answers with nothing, a message or a new
 * job. For a job, beginHire, the paid wait in Work and endHire run in that order, and
 * Jobs::afterHire follows once the fee is paid.
 */
#include "economy/lessons_panel.h"

#include "controls/button.h"
#include "economy/paid_wait.h"
#include "shell/game_host.h"
#include "shell/player_state.h"

namespace {

// Tops run 18, 68, 118 and so on, which leaves 16 pixels between one button's bottom and the next
// one's top.
constexpr int kButtonWidth = 330;
constexpr int kButtonHeight = 34;
constexpr int kFirstTop = 18;
constexpr int kRowStep = 50;

}  // namespace

LessonsPanel::LessonsPanel(GameHost& game) : Panel(QStringLiteral("frmLessons"), tr("Обучение"), game)
{
    int top = kFirstTop;
    for (const Jobs::TrainingButton which : Jobs::kPanelOrder) {
        auto* button = new Button(box());
        button->setObjectName(Jobs::buttonName(which));
        button->setCaption(Jobs::caption(which));
        button->setGeometry((kBoxWidth - kButtonWidth) / 2, top, kButtonWidth, kButtonHeight);
        connect(button, &StyledButton::Click, this, [this, which, button] { train(which, *button); });
        top += kRowStep;
    }
}

void LessonsPanel::train(Jobs::TrainingButton which, const Button& button)
{
    const Jobs::TrainingOutcome outcome = Jobs::train(which, button.Caption(), game().state());
    switch (outcome.kind) {
    case Jobs::TrainingOutcome::Kind::Nothing:
        return;
    case Jobs::TrainingOutcome::Kind::Message:
        game().Msg(outcome.message);
        return;
    case Jobs::TrainingOutcome::Kind::Hire: {
        // The state outlives the window, which may be gone once the wait is over.
        PlayerState& state = game().state();
        // The new job shows before the wait, so a wage paid meanwhile is already its.
        state.beginHire(outcome.newJob);
        const PaidWaitEnd end = Work(outcome.message);
        // Runs for all three endings, so the beginHire above is matched even when the game was
        // left. It goes through state because the panel may be gone by then.
        state.endHire(end == PaidWaitEnd::Paid);
        if (end == PaidWaitEnd::Paid)
            Jobs::afterHire(which, state);
        return;
    }
    }
}

PaidWaitEnd LessonsPanel::Work(const QString& announcement)
{
    const Jobs::WorkTerms terms = Jobs::workTerms(announcement);
    const qint32 fee = terms.fee;
    // The check and the charge share the one fee read from the announcement, so the amount tested
    // is the amount taken.
    return payAfterWait(game(), *this, fee, MoneyCause::Fee, terms.shown,
                        [fee](const PlayerState& state) { return Jobs::moneyRefusal(QString::number(fee), state); });
}
