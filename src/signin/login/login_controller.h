#pragma once

#include "core/widgets/forms.h"
#include "core/widgets/open_url_screen.h"
#include "signin/otp/change_password.h"
#include "signin/otp/otp_panel.h"
#include "signin/profile/quorlex.h"
#include "signin/profile/save_team_name.h"
#include "signin/records.h"
#include "signin/social/apple_sign_in_manager.h"
#include "signin/social/google_sign_in_demo.h"

namespace signin {

/// The sign-in scene: the start-up gate, the three forms, and the routes between the scene's panels.
class LoginController : public core::Screen, public scene::Single<LoginController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

    UI_CONTROL(ui::Control, startPanel)
    UI_CONTROL(ui::Button, Button_Retry)
    /// Why the start offers to try again, when it is not the server's message in the popup.
    UI_CONTROL(ui::Label, startProblem)

    UI_CONTROL(ui::Control, loginPanel)
    UI_CONTROL(ui::InputField, IF_email_mobile_InputText)
    UI_CONTROL(ui::InputField, IF_password_Text)
    UI_CONTROL(ui::Toggle, Password_eye_toggle)
    UI_CONTROL(ui::Toggle, ageValidationSignIn)
    UI_CONTROL(ui::Button, Button_SignIn)
    UI_CONTROL(ui::Button, Button_OpenForgotPassword)
    UI_CONTROL(ui::Button, Button_OpenSignUp)
    UI_CONTROL(ui::Button, btn_TandC)

    UI_CONTROL(ui::Control, signUpPanel)
    UI_CONTROL(ui::InputField, IF_signUp_mobileText)
    UI_CONTROL(ui::Toggle, ageValidationSignUp)
    UI_CONTROL(ui::Button, Button_SignUp)
    UI_CONTROL(ui::Button, Button_OpenSignIn)

    UI_CONTROL(ui::Control, resetPasswordPanel)
    UI_CONTROL(ui::InputField, Forget_email_mobile_InputText)
    UI_CONTROL(ui::Button, Button_Forgot_Password)

    UI_MEMBER(signin::GoogleSignInDemo, google)
    UI_MEMBER(signin::AppleSignInManager, apple)

public:
    explicit LoginController(const core::Context& context);

    void SignIn();
    void SignUp();
    void ForgotPassword();

    /// 1 on iOS, 0 anywhere else.
    int GetDeviceType() const;

    /// Stores the account of a sign-in reply, with its picture address unless `withPicture` is false.
    void keepAccount(const LoginResponseData& account, core::LogInMode mode, bool withPicture = true);
    /// Goes on to the main scene, or to profile completion when the user has no team name yet.
    void enterAs(const core::PlayerData& user);
    /// Closes whatever lies over the forms and shows the sign-in panel.
    void returnToSignIn();

    OtpPanel Otp_Panel{this};
    ChangePassword change_Password_Panel{this};
    SaveTeamName setTeamNamePanel{this};
    Quorlex quorlex_Popup{this};

private:
    void onShow() override;

    void openGate();
    void startandPlay();
    void showOnly(const ui::Control& panel);
    void askForOtp(int userId, core::OTP_Verify reason);

    QString termsContions;
    scene::Task _gate;
    core::OpenURLScreen WebvviewPage{this};
    core::KeptText _kept{*this, IF_email_mobile_InputText, IF_password_Text, IF_signUp_mobileText,
                         Forget_email_mobile_InputText};
};

} // namespace signin
