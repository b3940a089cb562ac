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
    if (account)
        SendDataForAuthentication(*account);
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
              .then([name = account.name](const auto& reply) {
                  keepSocialName(name);
                  keepSocialAccount(*reply.data);
                  if (reply.data->User.team_name.isEmpty() && reply.data->IsExistInQuorlex)
                      LoginController::instance->quorlex_Popup.show();
                  else
                      LoginController::instance->enterAs(reply.data->User);
              })
              .orElse([](const QString& message) {
                  qCritical().noquote() << "Google Login failed:" << message;
                  popup(message);
              }));
}

} // namespace signin
