#pragma once

#include "core/screen.h"

namespace core {

/// A two-button dialog that its owner fills and wires. The back key does what `cancle_btn` does.
class PoupPanel : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, titile)
    UI_CONTROL(ui::Label, mesage)
    UI_CONTROL(ui::Button, accept_btn)
    UI_CONTROL(ui::Button, cancle_btn)

public:
    explicit PoupPanel(core::Screen* parent);
};

} // namespace core
