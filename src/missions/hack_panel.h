#pragma once

#include "shell/panel.h"

class Announcer;
class Button;
class QPlainTextEdit;

// frmHack: the next contract's title and briefing, and the button that takes it.
class HackPanel final : public Panel {
    Q_OBJECT

public:
    explicit HackPanel(GameHost& game);

    // Loads the contract after the last one passed and shows it.
    void GetHack();

    void showContract(const QString& text);
    // Once every contract is passed the button stops answering clicks.
    void disableContract();

private:
    void openConsole();

    QPlainTextEdit* m_txtHackContract;
    Button* m_cmdHackContract;
    Announcer* m_announcer;
};
