#pragma once

#include "core/screen.h"

namespace services {

/// Turns the tap sound and the home music on and off.
class Setting : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Toggle, Tap_Sound)
    UI_CONTROL(ui::Toggle, Home_Sound)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Setting(core::Screen* parent);

private:
    void onShow() override;
};

} // namespace services
