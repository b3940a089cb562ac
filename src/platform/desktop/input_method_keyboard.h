#pragma once

#include "platform/device/system.h"

namespace desktop {

/// The on-screen keyboard of the desktop's input method. Most desktops have none, and then it never covers anything.
class InputMethodKeyboard final : public device::Keyboard {
public:
    InputMethodKeyboard();

    void open() override;
    double coveredRatio() const override;
};

} // namespace desktop
