#pragma once

#include "controls/styled_button.h"

// The dark button of every window but the browser.
class Button final : public StyledButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    void press() override;

protected:
    void clicked(bool onFace) override;
};
