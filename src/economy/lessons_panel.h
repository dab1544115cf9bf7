#pragma once

#include "shell/panel.h"

// frmLessons: Обучение.
class LessonsPanel final : public Panel {
    Q_OBJECT

public:
    explicit LessonsPanel(GameWindow& game);
};
