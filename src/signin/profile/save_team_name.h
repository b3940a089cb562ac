#pragma once

#include "core/util/rules.h"
#include "core/widgets/forms.h"

namespace signin {

/// Profile completion: what a signed-in user without a team name fills in before the main scene.
class SaveTeamName : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, IF_Name)
    UI_CONTROL(ui::InputField, IF_Set_Team_Name)
    UI_CONTROL(ui::InputField, IF_Refer_Code)
    UI_CONTROL(ui::InputField, IF_Password)
    UI_CONTROL(ui::InputField, IF_Confirm_Password)
    UI_CONTROL(ui::Toggle, Password_eye_toggle)
    UI_CONTROL(ui::Toggle, confirm_eye_toggle)
    /// Empty until there is a date; the view then shows its placeholder.
    UI_CONTROL(ui::Label, DOB_text)
    UI_CONTROL(ui::Button, Dob_BTn)
    UI_CONTROL(ui::Choice, state_Dropdown)
    UI_CONTROL(ui::Button, Button_SaveTeamName)
    UI_CONTROL(ui::Button, Button_Logout)

public:
    explicit SaveTeamName(core::Screen* parent);

    void SetTeamName();

private:
    void onShow() override;

    bool hasPassword() const;
    core::Refusal firstRefusal() const;
    void GetStateName();
    void Submit();

    bool _shownBefore = false;

    core::KeptText _kept{*this, IF_Name, IF_Set_Team_Name, IF_Refer_Code, IF_Password, IF_Confirm_Password};
};

} // namespace signin
