#pragma once

#include "shell/panel.h"

#include <array>

class QLabel;

// frmPlus: Развлечения. Three number tiles, lblUgaday 1 to 3; a click on one plays a
// round of the guessing game and shows its outcome in the result line.
class GuessPanel final : public Panel {
    Q_OBJECT

public:
    explicit GuessPanel(GameWindow& game);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lblUgadayClick(int index);

    std::array<QLabel*, 3> m_lblUgaday{};
    QLabel* m_result;
};
