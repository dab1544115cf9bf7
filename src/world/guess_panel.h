#pragma once

#include "shell/panel.h"

class QLabel;

// frmPlus: Развлечения. Three number tiles, lblUgaday 1 to 3; a click on one plays a
// round of the guessing game and shows its outcome in the result line.
class GuessPanel final : public Panel {
    Q_OBJECT

public:
    explicit GuessPanel(GameHost& game);

private:
    void playRound(int index);

    QLabel* m_result;
};
