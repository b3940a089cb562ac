#include "signin/social/apple_sign_in_manager.h"

#include "core/server/api.h"
#include "core/state/preference_keys.h"
#include "signin/login/login_controller.h"
#include "signin/social/social_account.h"

namespace signin {

AppleSignInManager::AppleSignInManager(Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
    withapleBtn.visible = device().apple.supported();
    withapleBtn.onClick([this] { SignInWithApple(); });
}

void AppleSignInManager::SignInWithApple()
{
    const auto authorised = [this](const std::optional<device::AppleCredential>& credential, int errorCode) {
        if (!keepUserId(credential, errorCode))
            return;
        if (const auto& name = credential->fullName)
            keepSocialName((name->given + ' ' + name->family).trimmed());
        StartAppleLogin(credential->userId, credential->email);
    };
    await([this](auto done) { return device().apple.login(done); }, authorised).keep(loading().hold());
}

void AppleSignInManager::AttemptQuickLogin()
{
    await([this](auto done) { return device().apple.quickLogin(done); },
          std::bind_front(&AppleSignInManager::keepUserId, this));
}

bool AppleSignInManager::keepUserId(const std::optional<device::AppleCredential>& credential, int errorCode)
{
    if (credential)
        preferences().setText(PreferenceKeys::AppleUserId, credential->userId);
    else
        qWarning() << "Sign in with Apple failed:" << errorCode;
    return credential.has_value();
}

void AppleSignInManager::StartAppleLogin(const QString& ID, const QString& email)
{
    const device::Facts facts = device().system.facts();
    const AppleLoginRequest request{
        .Id = ID,
        .FcmToken = preferences().text(ServerConfig::FCM_TOKEN),
        .device_id = facts.id,
        .device_type = QString::number(LoginController::instance->GetDeviceType()),
        .device_model = facts.model,
        .email = email,
    };
    start(api::post<LoginResponse>(ServerConfig::KEY_APPLE_LOGIN, request)
              .withoutToken()
              .needingData()
              .holding(loading())
              .then([](const auto& reply) {
                  keepSocialAccount(*reply.data);
                  LoginController::instance->enterAs(reply.data->User);
              }));
}

} // namespace signin
