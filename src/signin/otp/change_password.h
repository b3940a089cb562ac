#pragma once

#include "core/widgets/forms.h"

namespace signin {

/// Sets the new password of a user who forgot the old one.
class ChangePassword : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, password)
    UI_CONTROL(ui::InputField, confirm_Password)
    UI_CONTROL(ui::Toggle, Password_eye_toggle)
    UI_CONTROL(ui::Toggle, confirm_eye_toggle)
    UI_CONTROL(ui::Button, Button_NewPassword)
    UI_CONTROL(ui::Button, Button_Back)

public:
    explicit ChangePassword(core::Screen* parent);

    void NewPassword();

private:
    void onHide() override;

    core::KeptText _kept{*this, password, confirm_Password};
};

} // namespace signin
