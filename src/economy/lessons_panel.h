#pragma once

#include "economy/jobs.h"
#include "economy/paid_wait.h"
#include "shell/panel.h"

class Button;

// frmLessons: Обучение. Five buttons, one per job, top to bottom from the locksmith to
// the hacker for hire; a click asks Jobs::train with the button's current caption.
class LessonsPanel final : public Panel {
    Q_OBJECT

public:
    explicit LessonsPanel(GameHost& game);

    // The wait of a training step: the panel is disabled, the bar grows, the fee the
    // announcement names comes off the money as it reads then and the announcement is
    // shown (or, when the pocket no longer covers the fee, the money refusal), and the
    // panel is enabled again. After Left the panel must not be touched any more.
    PaidWaitEnd Work(const QString& announcement);

private:
    void train(Jobs::TrainingButton which, const Button& button);
};
