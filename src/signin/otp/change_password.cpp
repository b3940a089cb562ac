#include "signin/otp/change_password.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/rules.h"
#include "signin/login/login_controller.h"

namespace signin {
namespace {

void returnToSignIn()
{
    LoginController::instance->returnToSignIn();
}

} // namespace

ChangePassword::ChangePassword(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    core::makePassword(password, Password_eye_toggle);
    core::makePassword(confirm_Password, confirm_eye_toggle);
    Button_NewPassword.onClick([this] { NewPassword(); });
    backRuns(Button_Back, returnToSignIn);
}

void ChangePassword::NewPassword()
{
    if (const auto refusal = core::newPasswordRefusal(password.text(), confirm_Password.text()))
        return popup(*refusal);

    const ChangePasswordRequest request{game().user_ID, password.text(), confirm_Password.text()};
    start(api::post<core::ChangePasswordResponse>(ServerConfig::KEY_CHANGE_PASSWORD, request)
              .withoutToken()
              .holding(Button_NewPassword)
              .then([this](const auto& reply) { acknowledge(reply.message, returnToSignIn); }));
}

void ChangePassword::onHide()
{
    password.clear();
    confirm_Password.clear();
}

} // namespace signin
