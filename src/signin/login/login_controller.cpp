#include "signin/login/login_controller.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "signin/login/login_rules.h"

namespace signin {
namespace {

constexpr auto PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";
/// How long the start waits for the key store before it says that it does not answer. A desktop's key store that
/// hangs gives up only after some 50 seconds.
constexpr auto keyStorePatience = 4s;

} // namespace

LoginController::LoginController(const core::Context& context)
    : Screen(context, core::Layer::Base)
    , google(this)
    , apple(this)
{
    if (!device().system.hasPermission(PostNotificationsPermission))
        device().system.requestPermission(PostNotificationsPermission);

    for (auto* field : {&IF_email_mobile_InputText, &IF_signUp_mobileText, &Forget_email_mobile_InputText})
        field->accept(ui::InputField::NoBlanks);
    core::makePassword(IF_password_Text, Password_eye_toggle);

    Button_Retry.onClick([this] { openGate(); });
    Button_SignIn.onClick([this] { SignIn(); });
    Button_SignUp.onClick([this] { SignUp(); });
    Button_Forgot_Password.onClick([this] { ForgotPassword(); });
    Button_OpenSignUp.onClick([this] { showOnly(signUpPanel); });
    Button_OpenSignIn.onClick([this] { showOnly(loginPanel); });
    Button_OpenForgotPassword.onClick([this] { showOnly(resetPasswordPanel); });
    btn_TandC.onClick([this] { WebvviewPage.Open("Terms & Conditions", termsContions); });
    backKeyRuns([this] {
        if (!resetPasswordPanel.visible())
            return;
        endTasks();
        showOnly(loginPanel);
    });

    showOnly(startPanel);
    google.show();
    apple.show();
}

void LoginController::SignIn()
{
    if (const auto refusal = signInRefusal(IF_email_mobile_InputText.text(), IF_password_Text.text()))
        return popup(*refusal);

    const bool onPhone = device().system.facts().platform != device::Platform::Desktop;
    const SigninEmailRequest request{
        .email = IF_email_mobile_InputText.text(),
        .password = IF_password_Text.text(),
        .fcm_token = onPhone ? preferences().text(ServerConfig::FCM_TOKEN) : context().settings.placeholderPushToken,
        .device_type = GetDeviceType(),
    };
    start(api::post<LoginResponse>(ServerConfig::KEY_LOGIN_EMAIL, request)
              .withoutToken()
              .needingData()
              .holding(loading())
              .then([this](const auto& reply) {
                  game().user_ID = reply.data->User.ID;
                  keepAccount(*reply.data, core::LogInMode::Email);
                  enterAs(reply.data->User);
              }));
}

void LoginController::SignUp()
{
    if (const auto refusal = signUpRefusal(IF_signUp_mobileText.text(), ageValidationSignUp.isOn()))
        return popup(*refusal);

    const SignupMobileRequest request{
        .mobile = IF_signUp_mobileText.text(),
        .fcm_token = preferences().text(ServerConfig::FCM_TOKEN),
        .branch_install = preferences().text(PreferenceKeys::branch_install),
    };
    start(api::post<LoginResponse>(ServerConfig::KEY_SIGNUP_MOBILE, request)
              .withoutToken()
              .needingData()
              .holding(loading())
              .then([this](const auto& reply) {
                  preferences().setNumber(PreferenceKeys::isSocial, 0);
                  game().SetLoginMode(core::LogInMode::Email);
                  askForOtp(reply.data->User.ID, core::OTP_Verify::register_);
              }));
}

void LoginController::ForgotPassword()
{
    const ForgotPasswordRequest request{Forget_email_mobile_InputText.text()};
    if (const auto refusal = forgotPasswordRefusal(request.email))
        return popup(*refusal);

    start(api::post<ForgotPasswordResponse>(ServerConfig::KEY_FORGOT_PASSWORD, request)
              .withoutToken()
              .needingData()
              .holding(loading())
              .then([this](const auto& reply) {
                  Forget_email_mobile_InputText.clear();
                  askForOtp(reply.data->user_id, core::OTP_Verify::forgetPassword);
              }));
}

int LoginController::GetDeviceType() const
{
    return device().system.facts().platform == device::Platform::IOS ? 1 : 0;
}

void LoginController::keepAccount(const LoginResponseData& account, core::LogInMode mode, bool withPicture)
{
    preferences().setNumber(PreferenceKeys::UserId, account.User.ID);
    if (withPicture)
        preferences().setText(PreferenceKeys::user_Image, account.User.Image);
    game().SetPlayerData(account.User);
    game().SetToken(account.Access);
    game().SetLoginMode(mode);
}

void LoginController::enterAs(const core::PlayerData& user)
{
    if (user.team_name.isEmpty())
        return setTeamNamePanel.show();
    preferences().setText(PreferenceKeys::team_name, user.team_name);
    context().scenes.load(core::SceneId::MainMenu);
}

void LoginController::returnToSignIn()
{
    Otp_Panel.hide();
    change_Password_Panel.hide();
    showOnly(loginPanel);
}

void LoginController::onShow()
{
    openGate();
}

void LoginController::openGate()
{
    _gate.end();
    Button_Retry.hide();
    startProblem.text = QString();
    const auto askServer = [this] {
        start(api::get<core::HomeResponse>(ServerConfig::KEY_HOME_REQUEST)
                  .holding(loading().holdClear())
                  .then([this](const auto& reply) {
                      termsContions = reply.data->SidebarLinks.terms_and_condition;
                      game().SetWebLink(reply.data->SidebarLinks);
                      startandPlay();
                  })
                  .finally([this] { Button_Retry.visible = !startPanel.busy(); }));
    };
    // The sign-in that the preferences name stays for when the key store answers, however long that takes.
    const scene::Task patience = after(keyStorePatience, [this] {
        startProblem.text = "The key store does not answer, so your sign-in cannot be read yet. Try again in a moment.";
        Button_Retry.show();
    });
    patience.keep(loading().holdClear());
    const auto whenTokenRead = [this](auto ready) { return device().credentials.whenReady(ready); };
    _gate = await(whenTokenRead, [this, askServer, patience] {
        // Failing at once, there is no key store, and a sign-in lasts for this run; failing after the wait, it is
        // one that did not answer.
        if (!device().credentials.answered() && !patience.running())
            return;
        patience.end();
        startProblem.text = QString();
        Button_Retry.hide();
        // What an interrupted sign-out or sign-in left behind is nobody's, and the start goes to the sign-in panel.
        game().dropDisownedToken();
        askServer();
    });
}

void LoginController::startandPlay()
{
    if (game().GetToken().isEmpty())
        return showOnly(loginPanel);
    if (!preferences().has(PreferenceKeys::team_name))
        return setTeamNamePanel.show();

    const scene::Task wait = after(2s, [this] { context().scenes.load(core::SceneId::MainMenu); });
    wait.keep(loading().holdClear());
    wait.keep(startPanel.hold());
}

void LoginController::showOnly(const ui::Control& panel)
{
    for (ui::Control* each : {&startPanel, &loginPanel, &signUpPanel, &resetPasswordPanel})
        each->visible = each == &panel;
}

void LoginController::askForOtp(int userId, core::OTP_Verify reason)
{
    game().user_ID = userId;
    preferences().setNumber(PreferenceKeys::UserId, userId);
    game().Verify_OTP = reason;
    Otp_Panel.show();
}

} // namespace signin
