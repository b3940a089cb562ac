#pragma once

#include "services/profile/edit_profile.h"

namespace services {

struct UserInfoResponseData;

/// Who the user is and how far they have climbed, with the ways to edit, to verify and to sign out.
class ProfileInfo : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Image, player_Image)
    UI_CONTROL(ui::Label, userName)
    UI_CONTROL(ui::Label, teamName)
    /// These two can be tapped only while they ask for a verification.
    UI_CONTROL(ui::Button, mobileNumber)
    UI_CONTROL(ui::Button, email)
    UI_CONTROL(ui::Label, total_keys_won)
    UI_CONTROL(ui::Label, total_levels_won)
    UI_CONTROL(ui::Label, matches)
    UI_CONTROL(ui::Label, series)
    UI_CONTROL(ui::Label, levelText)
    /// The part of the ladder that is climbed.
    UI_PROPERTY(double, fillImage, 0)
    UI_CONTROL(ui::Button, btn_edit)
    UI_CONTROL(ui::Button, Button_Logout)
    UI_CONTROL(ui::Button, Button_Back)

public:
    explicit ProfileInfo(const core::Context& context);

    void UserInfo();

signals:
    void mobileVerificationRequested();
    void emailVerificationRequested();
    /// `GameManager::user_Image` may be a new picture.
    void profileSaved();
    void closed();

private:
    void onShow() override { UserInfo(); }

    void showProfile(const UserInfoResponseData& profile);
    void signOut();

    EditProfile editProfile{this};
};

} // namespace services
