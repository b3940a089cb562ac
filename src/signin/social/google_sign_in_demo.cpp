#include "signin/social/google_sign_in_demo.h"

#include "core/server/api.h"
#include "core/state/preference_keys.h"
#include "signin/login/login_controller.h"
#include "signin/social/social_account.h"

namespace signin {

GoogleSignInDemo::GoogleSignInDemo(Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
    Button_Google.onClick([this] { SignInWithGoogle(); });
}

void GoogleSignInDemo::SignInWithGoogle()
{
    if (!LoginController::instance->ageValidationSignIn.isOn())
        return popup("Check 18 years of age Checkmark is active ");
    SignIn();
}

void GoogleSignInDemo::onShow()
{
    await([this](auto done) { return device().google.resume(done); },
          std::bind_front(&GoogleSignInDemo::OnSignIns, this));
}

void GoogleSignInDemo::SignIn()
{
    const scene::Task inBrowser = await([this](auto done) { return device().google.signIn(done); },
                                        std::bind_front(&GoogleSignInDemo::OnSignIns, this));
    inBrowser.keep(loading().hold());

    // The browser never tells us that its tab was closed, so the back key abandons the wait.
    backKeyRuns([inBrowser] { inBrowser.end(); });
    inBrowser.keep(Hold([this] { backKeyRuns({}); }));
}

void GoogleSignInDemo::OnSignIns(const std::optional<device::GoogleAccount>& account)
{
    if (!account)
        return;
    SendDataForAuthentication(*account);
    // The account's name is the user's from now on, whatever the server answers.
    keepSocialName(account->name);
}

void GoogleSignInDemo::SendDataForAuthentication(const device::GoogleAccount& account)
{
    const SocialLoginRequest request{
        .email = account.email,
        .name = account.name,
        .fcm_token = preferences().text(ServerConfig::FCM_TOKEN),
        .login_type = "Google",
        .branch_install = preferences().text(PreferenceKeys::branch_install),
        .device_type = LoginController::instance->GetDeviceType(),
    };
    start(api::post<LoginResponse>(ServerConfig::KEY_SOCIAL_LOGIN, request)
              .withoutToken()
              .needingData()
              .holding(loading())
              .then([this](const auto& reply) {
                  const core::PlayerData& user = reply.data->User;
                  // The picture is kept only on the way to the main scene; profile completion goes without it.
                  keepSocialAccount(*reply.data, false);
                  if (user.team_name.isEmpty() && reply.data->IsExistInQuorlex)
                      return LoginController::instance->quorlex_Popup.show();
                  if (!user.team_name.isEmpty())
                      preferences().setText(PreferenceKeys::user_Image, user.Image);
                  LoginController::instance->enterAs(user);
              })
              .orElse([](const QString& message) {
                  qCritical().noquote() << "Google Login failed:" << message;
                  popup(message);
              }));
}

} // namespace signin
