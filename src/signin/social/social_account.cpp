#include "signin/social/social_account.h"

#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "signin/login/login_controller.h"

namespace signin {

void keepSocialName(const QString& name)
{
    LoginController::game().user_Name = name;
    LoginController::instance->preferences().setText(PreferenceKeys::UserName, name);
}

void keepSocialAccount(const LoginResponseData& account, bool withPicture)
{
    LoginController::instance->keepAccount(account, core::LogInMode::Google, withPicture);
    LoginController::instance->preferences().setNumber(PreferenceKeys::isSocial, 1);
}

} // namespace signin
