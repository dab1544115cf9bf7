#pragma once

#include "shell/panel.h"

class Button;
class QLabel;
class QPixmap;
struct Placement;

// frmDesktop: Рабочий стол: запуск программ. Two start slots, the browser's and the
// mail program's, each an icon above a start button; both start hidden and are shown,
// never hidden again, once their program is owned and the player is online.
class DesktopPanel final : public Panel {
    Q_OBJECT

public:
    explicit DesktopPanel(GameHost& game);

    // Shows the slots that may show now; run by the awards timer. Works while the panel
    // itself is hidden: a slot counts as hidden only when it was hidden explicitly.
    void showStartButtons();

    // The heading, and on an empty desktop the hint that tells the player what comes
    // there.
    QString announcement() const override;

private:
    QLabel* addIcon(QPixmap (*draw)(), const Placement& where);
    Button* addStart(const Placement& where);
    void openBrowser();
    void openMail();

    QLabel* m_hint;
    QLabel* m_imgIE;
    Button* m_IEStart;
    QLabel* m_imgOutlook;
    Button* m_OutlookStart;
};
