#pragma once

#include "controls/styled_button.h"

// The light button of the browser. Unlike the dark one, a click on its outer ring
// raises no Click.
class LightButton final : public StyledButton {
    Q_OBJECT

public:
    explicit LightButton(QWidget* parent = nullptr);
    void press() override;

protected:
    void clicked(bool onFace) override;
};
