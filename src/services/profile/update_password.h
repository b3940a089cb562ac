#pragma once

#include "core/widgets/forms.h"

namespace services {

/// Changes the password of a user who knows the old one.
class UpdatePassword : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::InputField, old_password)
    UI_CONTROL(ui::InputField, password)
    UI_CONTROL(ui::InputField, confirm_Password)
    UI_CONTROL(ui::Toggle, old_eye_toggle)
    UI_CONTROL(ui::Toggle, Password_eye_toggle)
    UI_CONTROL(ui::Toggle, confirm_eye_toggle)
    UI_CONTROL(ui::Button, Button_NewPassword)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit UpdatePassword(core::Screen* parent);

private:
    void onHide() override;

    void NewPassword();

    core::KeptText _kept{*this, old_password, password, confirm_Password};
};

} // namespace services
