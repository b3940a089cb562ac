#pragma once

#include "services/profile/update_password.h"
#include "wallet/kyc/photo/photo_slot.h"

namespace services {

struct UserInfo_App;

/// Changes the user's name, date of birth, gender, address and picture.
class EditProfile : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Image, player_Image)
    UI_CONTROL(wallet::PhotoSlot, uploadImage_btn)
    UI_CONTROL(ui::InputField, userName)
    UI_CONTROL(ui::InputField, city)
    UI_CONTROL(ui::InputField, pin_Code)
    /// Empty until there is a date; the view then shows its placeholder.
    UI_CONTROL(ui::Label, dob)
    UI_CONTROL(ui::Button, dob_btn)
    UI_CONTROL(ui::Choice, select_Gender)
    UI_CONTROL(ui::Label, team_Name)
    UI_CONTROL(ui::Label, email)
    UI_CONTROL(ui::Label, mobile)
    UI_CONTROL(ui::Label, state)
    UI_CONTROL(ui::Button, channge_password_object)
    UI_CONTROL(ui::Button, update_btn)
    UI_CONTROL(ui::Button, back_btn)

public:
    explicit EditProfile(core::Screen* parent);

signals:
    void saved();

private:
    void onShow() override;
    void onHide() override;

    void ShowUserDetails();
    void fillForm(const UserInfo_App& user);
    void UpdateProfile();
    void finish(const QString& message);

    int gender_Value = 1;
    UpdatePassword _updatePassword{this};
    core::KeptText _kept{*this, userName, city, pin_Code};
};

} // namespace services
