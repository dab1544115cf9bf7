#include "economy/lessons_panel.h"

LessonsPanel::LessonsPanel(GameWindow& game) : Panel(QStringLiteral("frmLessons"), QStringLiteral("Обучение"), game) {}
